#pragma once

#include "engine/base/Log.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace vx {

// A list in order of adding whose removals leave gaps, so that taking one out of a long list does not shift every later
// item. Each item knows its place, which the list keeps up to date by calling `Renumber{}(item, place)`. An item is a
// pointer, a Ref or anything else that tests false when empty; an empty slot is a gap.
//
// Closing up costs as much as the items that are left, so it waits until the gaps outnumber them, and never happens
// while a visit is under way. Gaps at the front, where a pool takes its oldest, and at the end need no closing to count
// items by their rank; while there are others, ranks are counted over them. What would leave a visit or an iteration
// reading the wrong slots throws instead.
template <class T, class Renumber> class GappedList {
public:
    // Places, gaps included.
    std::size_t Size() const { return m_slots.size(); }
    std::size_t Count() const { return m_slots.size() - m_gaps; }
    bool IsEmpty() const { return Count() == 0; }
    // The item at a place, or a gap.
    const T& operator[](std::size_t place) const { return m_slots[place]; }

    // The item of that rank among the items, and the rank of the item at a place.
    const T& At(std::size_t index) const {
        if (index >= Count()) Fail("there is no item {} of {}", index, Count());
        if (!HasInnerGaps()) return m_slots[index + m_leadingGaps];
        std::size_t place = m_leadingGaps;
        for (std::size_t passed = 0;; ++place) {
            if (m_slots[place] && passed++ == index) return m_slots[place];
        }
    }
    std::size_t IndexOf(std::size_t place) const {
        if (place >= m_slots.size() || !m_slots[place]) Fail("there is no item at place {}", place);
        if (!HasInnerGaps()) return place - m_leadingGaps;
        return static_cast<std::size_t>(std::count_if(m_slots.begin() + static_cast<std::ptrdiff_t>(m_leadingGaps),
                                                      m_slots.begin() + static_cast<std::ptrdiff_t>(place),
                                                      [](const T& item) { return static_cast<bool>(item); }));
    }

    void Add(T item) {
        Renumber{}(item, m_slots.size());
        m_slots.push_back(std::move(item));
        ++m_changes;
    }

    // Leaves a gap, which a visit under way steps over.
    T Take(std::size_t place) {
        T taken = std::exchange(m_slots[place], T{});
        ++m_gaps;
        ++m_changes;
        if (place == m_leadingGaps) {
            while (m_leadingGaps < m_slots.size() && !m_slots[m_leadingGaps]) ++m_leadingGaps;
        }
        if (m_visitors == 0) {
            while (!m_slots.empty() && !m_slots.back()) {
                m_slots.pop_back();
                --m_gaps;
            }
            m_leadingGaps = std::min(m_leadingGaps, m_gaps);
        }
        CloseUpIfSparse();
        return taken;
    }

    // Empties the list; the items keep their old places. Not while a visit is under way.
    std::vector<T> TakeAll() {
        RequireNoVisit("emptied");
        std::vector<T> all = std::exchange(m_slots, {});
        std::erase_if(all, [](const T& item) { return !item; });
        m_gaps = m_leadingGaps = 0;
        ++m_changes;
        return all;
    }
    void Clear() {
        RequireNoVisit("emptied");
        m_slots.clear();
        m_gaps = m_leadingGaps = 0;
        ++m_changes;
    }

    // Drops every gap, in order. Not while a visit is under way.
    void CloseUp() {
        RequireNoVisit("closed up");
        if (m_gaps == 0) return;
        std::erase_if(m_slots, [](const T& item) { return !item; });
        for (std::size_t place = 0; place < m_slots.size(); ++place) Renumber{}(m_slots[place], place);
        m_gaps = m_leadingGaps = 0;
        ++m_changes;
    }

    // Visits the items in order, also those added meanwhile, and not those taken out before their turn. The visitor
    // may add and take out items; as adding may move the slots, it copies what it needs from its item before it adds.
    template <class Visitor> void ForEach(Visitor&& visit) {
        Visit(visit, [this] { return m_slots.size(); });
    }
    // The same, but only the items that were there when the visit began.
    template <class Visitor> void ForEachPresent(Visitor&& visit) {
        Visit(visit, [end = m_slots.size()] { return end; });
    }

    // Steps over the gaps. The list must not change meanwhile: the step after a change throws.
    class Iterator {
    public:
        Iterator(const GappedList& list, std::size_t place)
            : m_list(&list),
              m_changes(list.m_changes),
              m_at(list.m_slots.data() + place),
              m_end(list.m_slots.data() + list.m_slots.size()) {
            SkipGaps();
        }
        const T& operator*() const { return *m_at; }
        Iterator& operator++() {
            if (m_list->m_changes != m_changes) Fail("a list changed while it was iterated");
            ++m_at;
            SkipGaps();
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_at == other.m_at; }

    private:
        void SkipGaps() {
            while (m_at != m_end && !*m_at) ++m_at;
        }

        const GappedList* m_list;
        std::size_t m_changes;
        const T* m_at;
        const T* m_end;
    };
    Iterator begin() const { return {*this, m_leadingGaps}; }
    Iterator end() const { return {*this, m_slots.size()}; }

private:
    bool HasInnerGaps() const { return m_gaps > m_leadingGaps; }
    void RequireNoVisit(std::string_view change) const {
        if (m_visitors > 0) Fail("a list cannot be {} while it is visited", change);
    }
    // Waits while a visit is under way.
    void CloseUpIfSparse() {
        if (m_gaps > Count() && m_visitors == 0) CloseUp();
    }

    template <class Visitor, class End> void Visit(Visitor& visit, End end) {
        if (m_slots.empty()) return;
        ++m_visitors;
        struct Leaving {
            ~Leaving() {
                if (--list.m_visitors == 0) list.CloseUpIfSparse();
            }
            GappedList& list;
        } leaving{*this};
        for (std::size_t place = 0; place < end(); ++place) {
            if (m_slots[place]) visit(m_slots[place]);
        }
    }

    std::vector<T> m_slots;
    std::size_t m_gaps = 0;
    std::size_t m_leadingGaps = 0;
    std::size_t m_changes = 0; // what iterators check
    int m_visitors = 0;
};

} // namespace vx
