/*
 * Runs a world's physics in the physics phase, in an order that its steps rely on. Gaps left by
 * removed bodies are closed first, because moving dereferences every entry in the list. The search
 * for trigger contacts follows the moves, so it tests bodies where they have ended up. Reporting
 * comes last, once the step's contacts have been gathered.
 */
#include "engine/physics/Simulation.h"

#include "engine/scene/Time.h"

#include <numeric>

namespace vx {
namespace {

bool IsScenery(const Proxy& proxy) { return !proxy.trigger && !proxy.body && proxy.solid.radius == 0; }
bool IsMovedSolid(const Proxy& proxy) { return proxy.HasFreeBody() && !proxy.trigger && proxy.IsDetectable(); }

} // namespace

Simulation::Simulation() { World::On(Phase::Physics).Add(this, &Simulation::Step); }

void Simulation::Add(RigidBody& body) {
    body.m_place = static_cast<int>(m_bodies.size());
    m_bodies.emplace_back(body);
}

// Leaves a gap rather than shifting every later body.
void Simulation::Remove(RigidBody& body) {
    // A body outside the list has place -1, so removing it twice does nothing and counts no second
    // gap.
    if (body.m_place < 0) return;
    m_bodies[body.m_place] = nullptr;
    body.m_place = -1;
    ++m_gaps;
}

void Simulation::Step() {
    m_tree.Balance();
    CloseGaps();
    MoveBodies();
    FindTriggerContacts();
    m_contacts.Report();
}

void Simulation::CloseGaps() {
    if (std::exchange(m_gaps, 0) == 0) return;
    EraseEmpty(m_bodies);
    for (std::size_t place = 0; place < m_bodies.size(); ++place) m_bodies[place]->m_place = static_cast<int>(place);
}

void Simulation::MoveBodies() {
    GatherSolids();
    for (std::size_t place = 0; place < m_bodies.size(); ++place) {
        RigidBody& body = *m_bodies[place];
        if (body.IsKinematic()) continue;
        const std::span solids(m_solids.begin() + m_firstSolid[place], m_solids.begin() + m_firstSolid[place + 1]);
        m_mover.Move(body, solids, *m_settings, Time::Delta());
        // Done inside the loop, so that the tree is refreshed before the next body moves through
        // it.
        m_tree.Refresh();
    }
}

// Finds each body's solids in one look through the colliders, then files them: no sorting, and each body's stay
// oldest first.
void Simulation::GatherSolids() {
    m_found.clear();
    for (const auto& proxy : m_tree.Proxies()) {
        if (!IsMovedSolid(*proxy)) continue;
        const int place = proxy->body->m_place;
        // The place is checked before it is used as an index, since a body that is not enabled has
        // -1.
        if (place >= 0 && m_bodies[place] == proxy->body.Get()) m_found.emplace_back(place, proxy.get());
    }
    // Counting one slot further on lets the running sum yield offsets. Bodies with 2, 0 and 1
    // solids give 0, 2, 0, 1 and then 0, 2, 2, 3, so the last one's solids run from 2 up to 3.
    m_firstSolid.assign(m_bodies.size() + 1, 0);
    for (const auto& [place, proxy] : m_found) ++m_firstSolid[place + 1];
    std::partial_sum(m_firstSolid.begin(), m_firstSolid.end(), m_firstSolid.begin());
    m_solids.resize(m_found.size());
    // A copy advances while filing, because MoveBodies still needs the untouched offsets.
    std::vector<std::size_t> next(m_firstSolid.begin(), m_firstSolid.end() - 1);
    for (const auto& [place, proxy] : m_found) m_solids[next[place]++] = proxy;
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
