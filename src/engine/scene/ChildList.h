#pragma once

#include <memory>
#include <vector>

namespace vx {

class GameObject;

// The children of an object, or the roots of a world, in order. Taking one out leaves a gap that is closed up later,
// all at once, so that a long list such as a pool's does not shift at every removal. Gaps at the front, where a pool
// takes its oldest, need no closing to be counted past.
class ChildList {
public:
    ChildList();
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;
    ~ChildList();

    int Count() const { return static_cast<int>(m_slots.size()) - m_gaps; }
    bool IsEmpty() const { return Count() == 0; }
    GameObject& At(int index) const;
    int IndexOf(const GameObject& child) const;

    void Append(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> Take(GameObject& child);
    std::vector<std::unique_ptr<GameObject>> TakeAll();

    // Visits the children in order. The list must not change meanwhile.
    class Iterator {
    public:
        using Slot = std::unique_ptr<GameObject>;

        Iterator(const Slot* at, const Slot* end) : m_at(at), m_end(end) { SkipGaps(); }
        GameObject& operator*() const { return **m_at; }
        Iterator& operator++() {
            ++m_at;
            SkipGaps();
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_at == other.m_at; }

    private:
        void SkipGaps() {
            while (m_at != m_end && !*m_at) ++m_at;
        }

        const Slot* m_at;
        const Slot* m_end;
    };
    Iterator begin() const { return {m_slots.data(), m_slots.data() + m_slots.size()}; }
    Iterator end() const { return {m_slots.data() + m_slots.size(), m_slots.data() + m_slots.size()}; }

private:
    void CloseGaps() const;

    mutable std::vector<std::unique_ptr<GameObject>> m_slots;
    mutable int m_gaps = 0;
    mutable int m_leadingGaps = 0;
};

} // namespace vx
