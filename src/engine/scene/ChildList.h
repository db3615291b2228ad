#pragma once

#include "engine/base/GappedList.h"

#include <memory>
#include <vector>

namespace vx {

class GameObject;

// The children of an object, or the roots of a world, in order. Taking one out leaves a gap, so that a long list such
// as a pool's does not shift at every removal.
class ChildList {
    struct Renumber {
        void operator()(std::unique_ptr<GameObject>& child, std::size_t slot) const;
    };

public:
    ChildList();
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;
    ~ChildList();

    int Count() const { return static_cast<int>(m_children.Count()); }
    bool IsEmpty() const { return m_children.IsEmpty(); }
    GameObject& At(int index) const;
    int IndexOf(const GameObject& child) const;

    void Append(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> Take(GameObject& child);
    std::vector<std::unique_ptr<GameObject>> TakeAll();

    // Visits the children in order. The list must not change meanwhile.
    class Iterator {
    public:
        using Slots = GappedList<std::unique_ptr<GameObject>, Renumber>::Iterator;

        explicit Iterator(Slots at) : m_at(at) {}
        GameObject& operator*() const { return **m_at; }
        Iterator& operator++() {
            ++m_at;
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_at == other.m_at; }

    private:
        Slots m_at;
    };
    Iterator begin() const { return Iterator(m_children.begin()); }
    Iterator end() const { return Iterator(m_children.end()); }

private:
    GappedList<std::unique_ptr<GameObject>, Renumber> m_children;
};

} // namespace vx
