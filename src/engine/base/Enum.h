#pragma once

// The names of an `enum class`, taken from the compiler so that no second list can fall out of step. Works for values
// from -2 to 61.

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace vx {
namespace detail {

inline constexpr int FIRST_ENUM_VALUE = -2;
inline constexpr int ENUM_VALUE_COUNT = 64;

// The signature ends in "= Scope::Name]" for an enumerator and in "= (Scope)7]" for any other value.
template <auto VALUE> constexpr std::string_view EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text = text.substr(0, text.find_first_of(";]", text.find("VALUE = ")));
    const std::size_t separator = text.find_last_of(":)");
    return text[separator] == ':' ? text.substr(separator + 1) : std::string_view{};
}

template <class E>
inline constexpr auto ENUM_NAMES = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array{EnumeratorName<static_cast<E>(I + FIRST_ENUM_VALUE)>()...};
}(std::make_integer_sequence<int, ENUM_VALUE_COUNT>{});

} // namespace detail

// Empty for a value that is no enumerator.
template <class E> constexpr std::string_view EnumName(E value) {
    const long long index = static_cast<long long>(value) - detail::FIRST_ENUM_VALUE;
    return index >= 0 && index < detail::ENUM_VALUE_COUNT ? detail::ENUM_NAMES<E>[index] : std::string_view{};
}

template <class E> constexpr std::optional<E> EnumFromInt(int number) {
    const auto value = static_cast<E>(number);
    if (static_cast<int>(value) != number || EnumName(value).empty()) return std::nullopt;
    return value;
}

template <class E> constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (int i = 0; i < detail::ENUM_VALUE_COUNT && !name.empty(); ++i) {
        if (detail::ENUM_NAMES<E>[i] == name) return static_cast<E>(i + detail::FIRST_ENUM_VALUE);
    }
    return std::nullopt;
}

} // namespace vx
