#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>

namespace vx::game {

// A sum that stops at the ends of the range. For everything that the player can hoard.
constexpr int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

// Arithmetic on amounts of any type: integers wrap around, and what is no number gives its default value.
namespace ValueMath {

template <class T, class Operation> T Apply(const T& a, const T& b, Operation operation) {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(operation(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b)));
    } else if constexpr (std::is_floating_point_v<T>) {
        return operation(a, b);
    } else {
        return T{};
    }
}

template <class T> T Add(const T& a, const T& b) { return Apply(a, b, std::plus()); }
template <class T> T Subtract(const T& a, const T& b) { return Apply(a, b, std::minus()); }

} // namespace ValueMath
} // namespace vx::game
