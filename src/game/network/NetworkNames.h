/*
 * Turns events and states into names and readable text without a second list of fields to
 * maintain. VisitFields runs an event's Fields with a visitor that passes name and value to a
 * callback; ToString builds a log line from that, and Of collects the names alone. States have no
 * Fields, so Of reads their registered properties instead.
 */
#pragma once

// The names of events' fields and states' properties, for logs and tools. They all come from the field lists.

#include "engine/base/Log.h"
#include "engine/replication/NetworkEntity.h"

namespace vx::game {
namespace detail {

template <class Action> struct FieldVisitor {
    const FieldVisitor& operator()(std::string_view name, const auto& value) const {
        action(name, value);
        // Returning the visitor lets Fields chain its calls, as in field("Key", key)("Type",
        // type).
        return *this;
    }

    Action action;
};

// Takes the event by value because Fields is not const, while ToString holds a const event.
template <class E, class Action> void VisitFields(E event, Action action) {
    const FieldVisitor<Action> visitor{action};
    event.Fields(visitor);
}

std::string FieldText(const auto& value) { return fmt::format("{}", value); }
inline std::string FieldText(const Vec3& v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }
inline std::string FieldText(const Quat& q) { return fmt::format("({}, {}, {}, {})", q.x, q.y, q.z, q.w); }
inline std::string FieldText(const Color& c) { return fmt::format("RGBA({}, {}, {}, {})", c.r, c.g, c.b, c.a); }
// A reference to nothing prints as empty text, as in "ActorEntity=".
inline std::string FieldText(const Ref<NetworkEntity>& entity) { return entity ? entity->Object().Name() : ""; }

} // namespace detail

// "[LootEvent Key=Coins Type=1]"
template <Packable E> std::string ToString(const E& event) {
    std::string text = "[" + TypeName(typeid(E));
    detail::VisitFields(event, [&](std::string_view name, const auto& value) {
        text += fmt::format(" {}={}", name, detail::FieldText(value));
    });
    return text + "]";
}

namespace NetworkPropertyPaths {

// Of an event or a state, in order. An array counts once.
template <class T> std::vector<std::string_view> Of() {
    std::vector<std::string_view> names;
    T described;
    if constexpr (std::derived_from<T, EntityState>) {
        // The elements of an array repeat its name, and AddUnique lets it in once.
        for (const StateProperty* property : described.Properties()) AddUnique(names, property->Name());
    } else {
        detail::VisitFields(described, [&](std::string_view name, const auto&) { names.push_back(name); });
    }
    return names;
}

inline std::string Combine(std::string_view a, std::string_view b) { return fmt::format("{}.{}", a, b); }
inline std::string Combine(std::string_view a, std::string_view b, std::string_view c) {
    return Combine(Combine(a, b), c);
}

} // namespace NetworkPropertyPaths
} // namespace vx::game
