/*
 * Small helpers for lists and other ranges, which search from front to back and keep the order of
 * what stays.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

namespace vx {

template <class Range, class Value> bool Contains(const Range& range, const Value& value) {
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

// Signed, so that HasIndex can compare it with a negative index without a wrap to a huge unsigned
// number.
template <class Range> int Count(const Range& range) { return static_cast<int>(std::size(range)); }

template <class Range> bool HasIndex(const Range& range, int index) { return index >= 0 && index < Count(range); }

// Returns whether the value was new.
template <class T, class Value> bool AddUnique(std::vector<T>& list, const Value& value) {
    if (Contains(list, value)) return false;
    list.push_back(value);
    return true;
}

// Drops the references whose targets are gone.
template <class T> void EraseEmpty(std::vector<T>& list) {
    std::erase_if(list, [](const T& ref) { return !ref; });
}

} // namespace vx
