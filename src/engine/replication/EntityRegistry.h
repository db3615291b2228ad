#pragma once

#include "engine/base/GappedList.h"
#include "engine/replication/NetworkEntity.h"
#include "engine/replication/NetworkListener.h"
#include "engine/replication/Protocol.h"

namespace vx {

// An entity's id is its owner, followed by that owner's count of the entities it has made.
constexpr EntityId MakeEntityId(PeerId owner, std::uint32_t serial) { return EntityId{owner} << 32 | serial; }
constexpr PeerId OwnerOf(EntityId id) { return static_cast<PeerId>(id >> 32); }
constexpr std::uint32_t SerialOf(EntityId id) { return static_cast<std::uint32_t>(id); }

// The entities that are attached on this peer, and the order in which game code hears of their coming and going.
// Game code may create and destroy entities in any callback, so across one an entity is held by its id.
class EntityRegistry {
public:
    static constexpr int SCENE_ENTITY = 0; // in place of a template id

    struct Entry {
        Ref<NetworkEntity> entity;
        EntityState* state; // the entity's own
        const Protocol::StateType* stateType;
        int templateId;
        Bytes attachToken;                  // as it first travelled, for those who join later
        std::size_t place = 0;              // in the order of coming
        std::vector<std::size_t> simulated; // the places of its behaviours among the simulated, or NOT_SIMULATED
    };

    EntityRegistry(const Protocol& protocol, IPrefabPool& pool) : m_protocol(protocol), m_pool(pool) {}

    Entry* Find(EntityId id);
    // Oldest first.
    std::vector<EntityId> Ids() const;
    bool Has(EntityId id) const { return m_entries.contains(id); }
    int Count() const { return static_cast<int>(m_entries.size()); }
    int CountOwnedBy(PeerId owner) const;

    // Gives the entity its id and a cleared state. Nobody is told before Attach.
    Entry& Add(NetworkEntity& entity, EntityId id, bool isOwner, int templateId, Token attachToken);
    void Attach(EntityId id);
    // Returns the entity, which is still in its place; empty when it had already gone or is on its way.
    Ref<NetworkEntity> Detach(EntityId id, Token detachToken);
    // Detaches, and gives the object back to the pool or takes it out of the scene.
    void Destroy(EntityId id, Token detachToken);
    bool IsDetaching(EntityId id) const { return Contains(m_detaching, id); }

    std::vector<Ref<Component>> ListenersOf(EntityId id);
    void SimulateOwned();

    // Visits the entities that are attached now and still are when their turn comes.
    template <class Visitor> void ForEach(Visitor&& visit) {
        m_order.ForEachPresent([&](Placed placed) {
            if (placed.entry->entity) visit(placed.id, *placed.entry);
        });
    }

private:
    // One entity in the order of coming, or the gap that it left.
    struct Placed {
        explicit operator bool() const { return entry != nullptr; }

        EntityId id = 0;
        Entry* entry = nullptr;
    };

    // One behaviour of an owned entity, in the order of coming, or the gap that it left. The owner's step visits these
    // alone, so that it does not look up every entity and every one of its behaviours to call only a few.
    struct Simulated {
        explicit operator bool() const { return entry != nullptr; }

        Ref<EntityBehaviour> behaviour;
        Entry* entry = nullptr;
        std::size_t index = 0; // in its entry's list
    };
    static constexpr std::size_t NOT_SIMULATED = SIZE_MAX;

    static void CollectBehaviours(NetworkEntity& entity);
    void AddSimulated(Entry& entry);
    void CallBehaviours(EntityId id, void (EntityBehaviour::*callback)());
    void Forget(EntityId id);

    const Protocol& m_protocol;
    Ref<IPrefabPool> m_pool;
    std::unordered_map<EntityId, Entry> m_entries; // whose places never move
    struct Renumber {
        void operator()(Placed& placed, std::size_t place) const { placed.entry->place = place; }
    };
    GappedList<Placed, Renumber> m_order;
    struct RenumberSimulated {
        void operator()(Simulated& simulated, std::size_t place) const {
            simulated.entry->simulated[simulated.index] = place;
        }
    };
    GappedList<Simulated, RenumberSimulated> m_simulated;
    std::vector<EntityId> m_detaching;
};

} // namespace vx
