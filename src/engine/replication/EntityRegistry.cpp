/*
 * Keeps the attached entities by id, along with two ordered lists that point into the same
 * entries: one of all entities, one of the owned behaviours that simulate. Add registers an entity
 * silently, Attach then tells its behaviours and the listeners, and Detach tells them again before
 * the entry goes. Since any callback may create or destroy entities, entries are looked up anew by
 * id and not kept across calls.
 */
#include "engine/replication/EntityRegistry.h"

#include "engine/replication/Network.h"

namespace vx {

// Null also for an entry whose entity is gone but which has not been forgotten yet; Has and Count
// still include such an entry.
EntityRegistry::Entry* EntityRegistry::Find(EntityId id) {
    const auto found = m_entries.find(id);
    return found != m_entries.end() && found->second.entity ? &found->second : nullptr;
}

std::vector<EntityId> EntityRegistry::Ids() const {
    std::vector<EntityId> ids;
    ids.reserve(m_entries.size());
    for (const Placed& placed : m_order) ids.push_back(placed.id);
    return ids;
}

int EntityRegistry::CountOwnedBy(PeerId owner) const {
    int count = 0;
    // The owner is the upper half of the id: 3 << 32 | 7 is the entity with serial 7 of peer 3.
    for (const Placed& placed : m_order) count += OwnerOf(placed.id) == owner;
    return count;
}

EntityRegistry::Entry& EntityRegistry::Add(NetworkEntity& entity, EntityId id, bool isOwner, int templateId,
                                           Token attachToken) {
    const Protocol::StateType& stateType = m_protocol.StateNamed(entity.StateName());
    if (!entity.m_state) entity.m_state = stateType.create();
    entity.m_state->Reset();
    entity.m_id = id;
    entity.m_isOwner = isOwner;
    entity.m_attachToken = std::move(attachToken);
    entity.m_detachToken = {};
    CollectBehaviours(entity);

    // An earlier entry under this id has to leave both lists first, or its old places would go on
    // pointing at the entry that is reused.
    Forget(id);
    Entry& entry = m_entries[id] = {entity, entity.m_state.get(), &stateType, templateId, {}};
    m_order.Add({id, &entry});
    if (isOwner) AddSimulated(entry);
    return entry;
}

void EntityRegistry::AddSimulated(Entry& entry) {
    for (const Ref<EntityBehaviour>& behaviour : entry.entity->m_behaviours) {
        if (!behaviour->m_simulates) continue;
        // The slot has to exist before the list adds the behaviour, because RenumberSimulated
        // writes the place into it.
        entry.simulated.push_back(NOT_SIMULATED);
        m_simulated.Add({behaviour, &entry, entry.simulated.size() - 1});
    }
}

void EntityRegistry::CollectBehaviours(NetworkEntity& entity) {
    entity.m_behaviours = entity.GetComponentsInChildren<EntityBehaviour>();
    // An entity nested below this one keeps its own behaviours: each belongs to the nearest entity
    // above it.
    std::erase_if(entity.m_behaviours, [&](const Ref<EntityBehaviour>& behaviour) {
        return behaviour->GetComponentInParent<NetworkEntity>() != &entity;
    });
    for (const Ref<EntityBehaviour>& behaviour : entity.m_behaviours) behaviour->m_entity = entity;
}

void EntityRegistry::CallBehaviours(EntityId id, void (EntityBehaviour::*callback)()) {
    const Entry* const entry = Find(id);
    if (!entry) return;
    const Ref<NetworkEntity> entity = entry->entity;
    // Each round checks anew that the entity exists under the same id, so the calls stop once a
    // callback detaches it. The index holds up even if the list of behaviours changes.
    for (std::size_t i = 0; entity && entity->m_id == id && i < entity->m_behaviours.size(); ++i) {
        if (EntityBehaviour* const behaviour = entity->m_behaviours[i])
            Guarded(*behaviour, [&] { (behaviour->*callback)(); });
    }
}

void EntityRegistry::Attach(EntityId id) {
    // Every behaviour is initialized before the first one hears that it is attached.
    CallBehaviours(id, &EntityBehaviour::Initialized);
    CallBehaviours(id, &EntityBehaviour::Attached);
    Network::Notify([&](NetworkListener& listener) {
        if (const Entry* const entry = Find(id)) listener.EntityAttached(*entry->entity);
    });
}

Ref<NetworkEntity> EntityRegistry::Detach(EntityId id, Token detachToken) {
    if (IsDetaching(id)) return {};
    Ref<NetworkEntity> entity;
    if (const Entry* const entry = Find(id)) {
        entity = entry->entity;
        entity->m_detachToken = std::move(detachToken);
        // While the id stands here, a callback that detaches the same entity gets nothing back.
        // Nested detaches of others push and pop in pairs, so the last element is this id again
        // afterwards.
        m_detaching.push_back(id);
        CallBehaviours(id, &EntityBehaviour::Detached);
        Network::Notify([&](NetworkListener& listener) { listener.EntityDetached(*entity); });
        m_detaching.pop_back();
        entity->m_state->Mute();
        // The id is cleared after the callbacks, which may still need it to find the entity.
        entity->m_id = 0;
    }
    Forget(id);
    return entity;
}

void EntityRegistry::Forget(EntityId id) {
    const auto found = m_entries.find(id);
    if (found == m_entries.end()) return;
    // Both lists hold pointers to the entry, so its places are given up before it is erased.
    m_order.Take(found->second.place);
    for (const std::size_t place : found->second.simulated) {
        if (place != NOT_SIMULATED) m_simulated.Take(place);
    }
    m_entries.erase(found);
}

void EntityRegistry::Destroy(EntityId id, Token detachToken) {
    const Entry* const entry = Find(id);
    // Decided before Detach, which erases the entry and its template id.
    const bool isPooled = entry && entry->templateId != SCENE_ENTITY && m_pool;
    const Ref<NetworkEntity> entity = Detach(id, std::move(detachToken));
    if (!entity || entity->Object().IsBeingDestroyed()) return;
    if (isPooled) return m_pool->Destroy(entity->Object());
    entity->Object().SetActive(false);
    entity->Object().Destroy();
}

std::vector<Ref<Component>> EntityRegistry::ListenersOf(EntityId id) {
    const Entry* const entry = Find(id);
    if (!entry) return {};
    return {entry->entity->m_behaviours.begin(), entry->entity->m_behaviours.end()};
}

void EntityRegistry::SimulateOwned() {
    m_simulated.ForEachPresent([this](const Simulated& simulated) {
        EntityBehaviour* const behaviour = simulated.behaviour;
        if (!behaviour) return;
        // A behaviour that has stopped simulating gives up its place on its next turn, and returns
        // to the list only when its entity is added again. Marking the slot keeps Forget from
        // taking the place a second time. One that is merely disabled keeps its place.
        if (!behaviour->m_simulates) {
            std::size_t& place = simulated.entry->simulated[simulated.index];
            m_simulated.Take(std::exchange(place, NOT_SIMULATED));
            return;
        }
        if (behaviour->IsActiveAndEnabled()) Guarded(*behaviour, [&] { behaviour->SimulateOwner(); });
    });
}

} // namespace vx
