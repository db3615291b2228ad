#pragma once

#include "engine/replication/EntityState.h"
#include "engine/replication/Event.h"
#include "engine/replication/Token.h"
#include "engine/scene/Component.h"

namespace vx {

class EntityBehaviour;

// Unique within a session and never reused; 0 is no entity.
using EntityId = std::uint64_t;

// Makes its object exist on every peer. The peer that creates it owns it: only that one writes its state and destroys
// it. An entity that is part of a scene belongs to the host. In content it names its state type, unless the protocol's
// default will do:
//
//     "NetworkEntity": { "state": "ActorState" }
class NetworkEntity final : public Component {
public:
    static void Describe(TypeBuilder<NetworkEntity>& type);

    // True from before its behaviours' Attached until after their Detached.
    bool IsAttached() const { return m_id != 0; }
    // False while it is not attached.
    bool IsOwner() const { return IsAttached() && m_isOwner; }
    EntityId Id() const { return m_id; }
    const std::string& StateName() const { return m_stateName; }

    // Null when there is none of that class. The detach token is there while the entity detaches.
    template <class T> const T* AttachToken() const { return m_attachToken.As<T>(); }
    template <class T> const T* DetachToken() const { return m_detachToken.As<T>(); }

    // Null when its state is of another type or it has never attached. After a detach the last values stay readable.
    template <class S> S* FindState() const { return dynamic_cast<S*>(m_state.get()); }
    template <class S> S& State() const {
        S* const state = FindState<S>();
        if (!state) FailForState(typeid(S));
        return *state;
    }

    // Queues an event for this entity's listeners; it is never delivered inside the call. Throws unless attached.
    //
    //     entity.Send(HealEvent{.value = 25});
    template <Packable E>
    void Send(E event, EntityTargets targets = EntityTargets::Everyone, Reliability = Reliability::Unreliable) const {
        Queue(OutgoingEvent(event), targets);
    }

private:
    friend class EntityRegistry;

    void OnDestroy() override;
    void Queue(const OutgoingEvent& event, EntityTargets targets) const;
    [[noreturn]] void FailForState(const std::type_info& wanted) const;

    std::string m_stateName;
    EntityId m_id = 0;
    bool m_isOwner = false;
    Token m_attachToken;
    Token m_detachToken;
    std::unique_ptr<EntityState> m_state;
    std::vector<Ref<EntityBehaviour>> m_behaviours;
};

// A component on an entity's object, or below it, that follows the entity's life on the network.
class EntityBehaviour : public Component {
public:
    // Empty on an object that has none, such as a display copy.
    Ref<NetworkEntity> Entity() const { return m_entity ? m_entity : GetComponentInParent<NetworkEntity>(); }
    bool IsAttached() const { return m_entity && m_entity->IsAttached(); }
    bool IsOwner() const { return m_entity && m_entity->IsOwner(); }

protected:
    // On every peer, each time the object is used for an entity, whether or not the component is enabled. All of the
    // entity's behaviours are initialised before the first is attached.
    virtual void Initialized() {}
    virtual void Attached() {}
    virtual void Detached() {}
    // On the owner, in every fixed step, while the component is enabled. One that does not override it leaves the
    // owner's list after the first call.
    virtual void SimulateOwner() { m_simulates = false; }

private:
    friend class EntityRegistry;
    Ref<NetworkEntity> m_entity;
    bool m_simulates = true;
};

// An entity behaviour that works with a state of type S.
template <class S> class ReplicatedBehaviour : public EntityBehaviour {
public:
    S& State() const { return Entity()->template State<S>(); }
};

} // namespace vx
