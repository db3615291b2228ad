#pragma once

#include "engine/scene/World.h"

namespace vx {

// The world's enabled components of one kind, in the order in which they were enabled.
template <class T> class Roster : public System {
public:
    static const std::vector<Ref<T>>& All() { return World::Get<Roster>().m_members; }
    static void Add(T& member) { World::Get<Roster>().m_members.emplace_back(member); }
    static void Remove(T& member) { std::erase(World::Get<Roster>().m_members, &member); }

private:
    std::vector<Ref<T>> m_members;
};

} // namespace vx
