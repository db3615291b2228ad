#pragma once

#include "engine/content/Asset.h"
#include "engine/replication/Token.h"
#include "engine/scene/Component.h"
#include "game/core/blocks/GameObjectExtensions.h"

namespace vx::game {

class GameService;

// Creates a template at its spawn point, by default on the host only, and keeps what it made until that goes. An
// automatic spawner spawns when it is enabled, and takes its instances back when it is disabled.
class GameObjectSpawnerController : public Component, public IGameObjectProxy {
public:
    static void Describe(TypeBuilder<GameObjectSpawnerController>& type);

    // Empty on a peer that leaves the spawning to the host.
    virtual Ref<GameObject> Spawn();
    void ManualSpawn() { Spawn(); }
    Ref<GameObject> SpawnAtTransform(GameObject& spawnPoint);
    void Destroy();

    virtual Ref<GameObject> Prefab() const { return m_prefab; }
    virtual void SetPrefab(Ref<GameObject> prefab) { m_prefab = std::move(prefab); }
    GameObject& SpawnTransform() const { return m_transform ? *m_transform : Object(); }
    void SetSpawnTransform(GameObject& spawnPoint) { m_transform = spawnPoint; }
    // Oldest first.
    const std::vector<Ref<GameObject>>& Instances() const { return m_instances; }
    Ref<GameObject> ProxiedObject() const override { return m_instances.empty() ? Ref<GameObject>() : m_instances[0]; }
    void RemoveInstance(GameObject& instance) { std::erase(m_instances, &instance); }

    Multicast<GameObject&> Spawned;

protected:
    virtual Token AttachToken() const { return {}; }
    virtual Token DetachToken() const { return {}; }
    virtual void OnSpawn(GameObject& instance) { Spawned(instance); }
    virtual bool ShouldDoIt() const;
    void ForgetInstances() { m_instances.clear(); }

    void OnEnable() override;
    void OnDisable() override;

    ServiceRef<GameService> m_gameService;
    bool m_auto = false;

private:
    Ref<GameObject> m_prefab;
    Ref<GameObject> m_transform;
    bool m_serverOnly = true;
    bool m_dontAutoDestroy = false;
    std::vector<Ref<GameObject>> m_instances;
};

// Puts a local copy of a template in its own place, when an event list says so.
class InstantiateGameObjectController : public Component {
public:
    static void Describe(TypeBuilder<InstantiateGameObjectController>& type);

    void InstantiatePrefabInstance();

private:
    ServiceRef<GameService> m_gameService;
    Ref<GameObject> m_prefab;
};

} // namespace vx::game
