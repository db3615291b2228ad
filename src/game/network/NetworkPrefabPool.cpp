#include "game/network/NetworkPrefabPool.h"

#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/replication/NetworkEntity.h"
#include "game/network/NetworkIds.h"

namespace vx::game {

DefaultPrefabPool::DefaultPrefabPool() : m_root(GameObject::Create("NetworkPrefabPoolRoot")) {
    m_root->KeepAcrossScenes();
    m_root->SetActive(false);
}

Ref<GameObject> DefaultPrefabPool::LoadPrefab(int templateId) {
    if (templateId < 1 || templateId > Count(NetworkTemplateIds::NAMES)) return {};
    return Content::FindTemplate(NetworkTemplateIds::NAMES[templateId - 1]);
}

GameObject& DefaultPrefabPool::Instantiate(int templateId, Vec3 position, Quat rotation) {
    const Ref<GameObject> prefab = LoadPrefab(templateId);
    if (!prefab) Fail("there is no template with the network id {}", templateId);

    Ref<GameObject> object = TakeIdle(prefab->Name());
    if (object) {
        // Placed first, so that it is enabled where it belongs.
        object->SetPose(position, rotation);
        object->SetParent(nullptr, Keep::WorldPose);
    } else {
        object = vx::Instantiate(*prefab, position, rotation);
    }
    object->GetComponent<NetworkEntity>()->SetEnabled(true);
    return *object;
}

Ref<GameObject> DefaultPrefabPool::TakeIdle(const std::string& name) {
    std::deque<Ref<GameObject>>& idle = m_idle[name];
    while (!idle.empty()) {
        const Ref<GameObject> oldest = idle.front();
        idle.pop_front();
        if (oldest && !oldest->IsBeingDestroyed()) return oldest;
    }
    return {};
}

void DefaultPrefabPool::Destroy(GameObject& object) {
    object.GetComponent<NetworkEntity>()->SetEnabled(false);
    object.SetParent(m_root, Keep::WorldPose);
    m_idle[object.Name()].push_back(object);
}

void DefaultPrefabPool::Dispose() {
    if (m_root) m_root->Destroy();
    m_idle.clear();
}

void NetworkPrefabPool::Awake() {
    Object().KeepAcrossScenes();
    m_prefabPool.emplace();
}

} // namespace vx::game
