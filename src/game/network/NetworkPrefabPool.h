#pragma once

#include "engine/replication/NetworkListener.h"
#include "game/core/pools/LocalPrefabPool.h"

namespace vx::game {

// Recycles the objects of entities, as the local pool does the others. An idle one has its entity switched off.
class DefaultPrefabPool final : public Tracked, public IPrefabPool {
public:
    Ref<GameObject> LoadPrefab(int templateId) override;
    GameObject& Instantiate(int templateId, Vec3 position, Quat rotation) override;
    void Destroy(GameObject& object) override;
    // Destroys every idle object.
    void Dispose() { m_objects.Reset(); }

private:
    LocalPrefabPool m_objects{"NetworkPrefabPoolRoot"};
};

// Holds the pool for as long as networking runs.
class NetworkPrefabPool final : public Component {
public:
    DefaultPrefabPool& PrefabPool() { return m_prefabPool; }

private:
    void Awake() override { Object().KeepAcrossScenes(); }
    void OnDestroy() override { m_prefabPool.Dispose(); }

    DefaultPrefabPool m_prefabPool;
};

} // namespace vx::game
