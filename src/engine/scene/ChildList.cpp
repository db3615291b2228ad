#include "engine/scene/ChildList.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace vx {

ChildList::ChildList() = default;
ChildList::~ChildList() = default;

GameObject& ChildList::At(int index) const {
    if (m_gaps > m_leadingGaps) CloseGaps();
    if (index < 0 || index >= Count()) Fail("there is no child {} of {}", index, Count());
    return *m_slots[index + m_leadingGaps];
}

int ChildList::IndexOf(const GameObject& child) const {
    if (m_gaps > m_leadingGaps) CloseGaps();
    return child.m_slot - m_leadingGaps;
}

void ChildList::Append(std::unique_ptr<GameObject> child) {
    child->m_slot = static_cast<int>(m_slots.size());
    m_slots.push_back(std::move(child));
}

std::unique_ptr<GameObject> ChildList::Take(GameObject& child) {
    const auto slot = static_cast<std::size_t>(child.m_slot);
    if (slot >= m_slots.size() || m_slots[slot].get() != &child) Fail("{} is not in its parent's list", child.Path());
    std::unique_ptr<GameObject> taken = std::move(m_slots[slot]);
    ++m_gaps;
    if (static_cast<int>(slot) == m_leadingGaps) {
        while (m_leadingGaps < static_cast<int>(m_slots.size()) && !m_slots[m_leadingGaps]) ++m_leadingGaps;
    }
    while (!m_slots.empty() && !m_slots.back()) {
        m_slots.pop_back();
        --m_gaps;
    }
    m_leadingGaps = std::min(m_leadingGaps, m_gaps);
    // Closing up costs as much as the children that are left, so it waits until there are as many gaps.
    if (m_gaps > Count()) CloseGaps();
    return taken;
}

std::vector<std::unique_ptr<GameObject>> ChildList::TakeAll() {
    CloseGaps();
    return std::exchange(m_slots, {});
}

void ChildList::CloseGaps() const {
    if (m_gaps == 0) return;
    std::erase(m_slots, nullptr);
    for (std::size_t slot = 0; slot < m_slots.size(); ++slot) m_slots[slot]->m_slot = static_cast<int>(slot);
    m_gaps = m_leadingGaps = 0;
}

} // namespace vx
