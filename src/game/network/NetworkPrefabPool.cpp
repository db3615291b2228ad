/*
 * Creates networked objects by template id and takes them back for reuse, switching the entity
 * component on when an object leaves the pool and off before it returns.
 */
#include "game/network/NetworkPrefabPool.h"

#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/replication/NetworkEntity.h"
#include "game/network/NetworkIds.h"

namespace vx::game {

Ref<GameObject> DefaultPrefabPool::LoadPrefab(int templateId) {
    if (templateId < 1 || templateId > Count(NetworkTemplateIds::NAMES)) return {};
    // Ids count from 1 and the array from 0: id 10 gives NAMES[9], Consumable_Heal.
    return Content::FindTemplate(NetworkTemplateIds::NAMES[templateId - 1]);
}

GameObject& DefaultPrefabPool::Instantiate(int templateId, Vec3 position, Quat rotation) {
    const Ref<GameObject> prefab = LoadPrefab(templateId);
    // LoadPrefab gives an empty reference for an id out of range.
    if (!prefab) Fail("there is no template with the network id {}", templateId);

    GameObject& object = m_objects.Instantiate(*prefab, position, rotation);
    object.GetComponent<NetworkEntity>()->SetEnabled(true);
    return object;
}

void DefaultPrefabPool::Destroy(GameObject& object) {
    object.GetComponent<NetworkEntity>()->SetEnabled(false);
    m_objects.Adopt(object);
}

} // namespace vx::game
