#pragma once

#include "engine/replication/Wire.h"

#include <variant>

namespace vx {

// Who hears an event on an entity. No entity ever has a controller.
enum class EntityTargets {
    Everyone = 1,
    EveryoneExceptOwner = 3,
    EveryoneExceptController = 5,
    OnlyController = 7,
    OnlyOwner = 9,
    OnlySelf = 11,
    EveryoneExceptOwnerAndController = 13,
    OnlyControllerAndOwner = 15,
};

// Who hears an event that belongs to no entity.
enum class GlobalTargets {
    Everyone = 2,
    Others = 4,
    OnlyServer = 6,
    AllClients = 8,
    OneConnection = 10,
    OnlySelf = 12
};

// Whom an event goes to. On the wire it is the number of either kind, which the odd and the even numbers tell apart.
using EventTargets = std::variant<EntityTargets, GlobalTargets>;

// What the sender would settle for. Every event arrives, once and in order, whichever it is marked with: a lost end of
// match or pickup would strand a peer.
enum class Reliability { Unreliable = 0, ReliableOrdered = 2 };

// An event of any type, for the length of the call that sends it.
class OutgoingEvent {
public:
    template <Packable E>
    explicit OutgoingEvent(E& event)
        : m_type(typeid(E)),
          m_event(&event),
          m_write([](void* fields, Wire& wire) { static_cast<E*>(fields)->Fields(wire); }) {}

    const std::type_info& Type() const { return m_type; }
    void Write(Wire& wire) const { m_write(m_event, wire); }

private:
    const std::type_info& m_type;
    void* m_event;
    void (*m_write)(void*, Wire&);
};

} // namespace vx
