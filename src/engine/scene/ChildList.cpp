/*
 * Keeps an owning, ordered list of objects, each of which remembers its slot so that it can be
 * found without a search. Slots count gaps and indices do not.
 */
#include "engine/scene/ChildList.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace vx {

// Defined here because destroying the children needs the complete GameObject, which the header
// only declares.
ChildList::ChildList() = default;
ChildList::~ChildList() = default;

void ChildList::Renumber::operator()(std::unique_ptr<GameObject>& child, std::size_t slot) const {
    child->m_slot = static_cast<int>(slot);
}

GameObject& ChildList::At(int index) const {
    if (index < 0 || index >= Count()) Fail("there is no child {} of {}", index, Count());
    return *m_children.At(index);
}

int ChildList::IndexOf(const GameObject& child) const { return static_cast<int>(m_children.IndexOf(child.m_slot)); }

void ChildList::Append(std::unique_ptr<GameObject> child) { m_children.Add(std::move(child)); }

std::unique_ptr<GameObject> ChildList::Take(GameObject& child) {
    // A negative slot turns into a huge number and fails the size check. The pointer comparison
    // catches a child of another list.
    const auto slot = static_cast<std::size_t>(child.m_slot);
    if (slot >= m_children.Size() || m_children[slot].get() != &child)
        Fail("{} is not in its parent's list", child.Path());
    return m_children.Take(slot);
}

std::vector<std::unique_ptr<GameObject>> ChildList::TakeAll() { return m_children.TakeAll(); }

} // namespace vx
