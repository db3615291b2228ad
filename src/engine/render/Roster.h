#pragma once

#include "engine/scene/World.h"

#include <list>
#include <unordered_map>

namespace vx {

// The world's enabled components of one kind, in the order in which they were enabled. Leaving costs the same however
// many there are, since every shot and spark comes and goes.
template <class T> class Roster : public System {
public:
    using Members = std::list<Ref<T>>;

    static const Members& All() { return World::Get<Roster>().m_members; }

    static void Add(T& member) {
        Roster& roster = World::Get<Roster>();
        roster.m_places[&member] = roster.m_members.emplace(roster.m_members.end(), member);
    }

    static void Remove(T& member) {
        Roster& roster = World::Get<Roster>();
        if (const auto place = roster.m_places.extract(&member)) roster.m_members.erase(place.mapped());
    }

private:
    Members m_members;
    std::unordered_map<const T*, typename Members::iterator> m_places;
};

} // namespace vx
