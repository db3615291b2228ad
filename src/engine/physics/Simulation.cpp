#include "engine/physics/Simulation.h"

#include "engine/scene/Time.h"

namespace vx {
namespace {

bool IsScenery(const Proxy& proxy) { return !proxy.trigger && !proxy.body && proxy.solid.radius == 0; }
const RigidBody* BodyOf(const Proxy* proxy) { return proxy->body; }

} // namespace

Simulation::Simulation() { World::On(Phase::Physics).Add(this, &Simulation::Step); }

void Simulation::Step() {
    m_tree.Balance();
    MoveBodies();
    FindTriggerContacts();
    m_contacts.Report();
}

void Simulation::MoveBodies() {
    // Addresses only group these by body; nothing happens in their order.
    std::vector<Proxy*> solids;
    for (const auto& proxy : m_tree.Proxies()) {
        if (proxy->HasFreeBody() && !proxy->trigger && proxy->IsDetectable()) solids.push_back(proxy.get());
    }
    std::ranges::stable_sort(solids, {}, BodyOf);

    for (const Ref<RigidBody>& body : m_bodies) {
        if (body->IsKinematic()) continue;
        m_mover.Move(*body, std::ranges::equal_range(solids, body.Get(), {}, BodyOf), *m_settings, Time::Delta());
        m_tree.Refresh();
    }
}

void Simulation::FindTriggerContacts() {
    for (const auto& trigger : m_tree.Proxies()) {
        if (!trigger->trigger) continue;
        const CastFilter filter{m_settings->LayersTouching(trigger->layer), Triggers::Include};
        for (Proxy* other : m_tree.Within(trigger->bounds, filter)) {
            if (IsScenery(*other) || !ContactTracker::MayTouch(*trigger, *other)) continue;
            if (Overlaps(trigger->solid, other->solid)) m_contacts.Add(*trigger, *other);
        }
    }
}

} // namespace vx
