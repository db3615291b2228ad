#pragma once

#include "engine/replication/NetworkListener.h"

#include <deque>

namespace vx::game {

// Recycles the objects of entities, by name and oldest first. An idle one waits under an inactive root that outlives
// scenes; nothing about it is reset.
class DefaultPrefabPool final : public Tracked, public IPrefabPool {
public:
    DefaultPrefabPool();

    Ref<GameObject> LoadPrefab(int templateId) override;
    GameObject& Instantiate(int templateId, Vec3 position, Quat rotation) override;
    void Destroy(GameObject& object) override;
    // Destroys every idle object.
    void Dispose();

private:
    Ref<GameObject> TakeIdle(const std::string& name);

    Ref<GameObject> m_root;
    std::map<std::string, std::deque<Ref<GameObject>>> m_idle;
};

// Holds the pool for as long as networking runs.
class NetworkPrefabPool final : public Component {
public:
    DefaultPrefabPool& PrefabPool() { return m_prefabPool.value(); }

private:
    void Awake() override;
    void OnDestroy() override { m_prefabPool->Dispose(); }

    std::optional<DefaultPrefabPool> m_prefabPool;
};

} // namespace vx::game
