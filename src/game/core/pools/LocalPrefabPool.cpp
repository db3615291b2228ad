#include "game/core/pools/LocalPrefabPool.h"

#include "engine/base/Log.h"
#include "engine/ui/UiRect.h"

namespace vx::game {
namespace {

// A piece of the interface belongs where its anchors put it, however its last parent was placed or scaled.
Keep PoseToKeep(const GameObject& instance) {
    return instance.GetComponent<UiRect>() ? Keep::LocalPose : Keep::WorldPose;
}

} // namespace

GameObject& LocalPrefabPool::Instantiate(const GameObject& prefab, GameObject* parent) {
    const Ref<GameObject> instance = TakeFree(prefab);
    if (!instance) return vx::Instantiate(prefab, parent);
    instance->SetParent(parent, PoseToKeep(*instance));
    return *instance;
}

GameObject& LocalPrefabPool::Instantiate(const GameObject& prefab, Vec3 position, Quat rotation) {
    const Ref<GameObject> instance = TakeFree(prefab);
    if (!instance) return vx::Instantiate(prefab, position, rotation);
    // Placed first, so that it is not enabled where it was last used.
    instance->SetPose(position, rotation);
    instance->SetParent(nullptr, Keep::WorldPose);
    return *instance;
}

void LocalPrefabPool::Destroy(GameObject& instance) {
    if (m_free.contains(instance.Name())) return Adopt(instance);
    // Out of sight all the same, but never handed out.
    instance.SetParent(&Root(), PoseToKeep(instance));
    Fail("{} did not come from {}", instance.Name(), m_name);
}

void LocalPrefabPool::Adopt(GameObject& object) {
    if (m_root && object.Parent() == m_root) return;
    object.SetParent(&Root(), PoseToKeep(object));
    m_free[object.Name()].emplace_back(object);
}

void LocalPrefabPool::Reset() {
    if (m_root) m_root->Destroy();
    m_root = nullptr;
    // The names stay known, as whatever is still out may yet come back.
    for (auto& [name, free] : m_free) free.clear();
}

GameObject& LocalPrefabPool::InstantiateInPlace(const GameObject& prefab, GameObject& parent) {
    const Ref<GameObject> instance = TakeFree(prefab);
    if (!instance) return vx::Instantiate(prefab, &parent);
    instance->SetLocalPosition(prefab.LocalPosition());
    instance->SetLocalRotation(prefab.LocalRotation());
    instance->SetLocalScale(prefab.LocalScale());
    instance->SetParent(&parent, Keep::LocalPose);
    return *instance;
}

Ref<GameObject> LocalPrefabPool::TakeFree(const GameObject& prefab) {
    std::deque<Ref<GameObject>>& free = m_free[prefab.Name()];
    while (!free.empty()) {
        Ref<GameObject> instance = free.front();
        free.pop_front();
        if (instance && !instance->IsBeingDestroyed()) return instance;
    }
    return {};
}

GameObject& LocalPrefabPool::Root() {
    if (!m_root) {
        m_root = GameObject::Create(m_name);
        m_root->KeepAcrossScenes();
        m_root->SetActive(false);
    }
    return *m_root;
}

} // namespace vx::game
