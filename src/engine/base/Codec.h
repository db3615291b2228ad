/*
 * Maps C++ types to the code that reads, saves and remaps them, chosen at compile time by
 * specialisation. Containers call ReadValue, WriteValue and RemapValue for their elements, so
 * nested types such as a list of optional references work without a codec of their own. A class
 * with a Describe goes through its TypeInfo, whose fields come back to these codecs.
 */
#pragma once

// How each kind of value is read from JSON. To teach content a new kind, specialise Codec with Read, and with Write if
// records hold it and Remap if it holds references.

#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Type.h"

#include <array>
#include <map>
#include <optional>

namespace vx {

// Any class with a Describe: an object of its fields.
template <class V> struct Codec {
    // Stops an unsupported field type with a readable message.
    static_assert(
        requires { &V::Describe; }, "a field's type needs a static Describe or a Codec");
    static void Read(V& value, const Node& node, Reader& reader) { TypeOf<V>().Read(&value, node, reader); }
    static Json Write(const V& value) { return TypeOf<V>().Write(&value); }
    static void Remap(V& value, const Twins& twins) { TypeOf<V>().Remap(&value, twins); }
};

// The value starts out value-initialised, so V needs a default constructor.
template <class V> V ReadValue(const Node& node, Reader& reader) {
    V value{};
    Codec<V>::Read(value, node, reader);
    return value;
}

template <class V> Json WriteValue(const V& value) {
    if constexpr (requires { Codec<V>::Write(value); }) {
        return Codec<V>::Write(value);
    } else {
        // A kind without Write, such as a curve or an optional, still compiles as a field and
        // fails only when something tries to save it.
        Fail("a {} cannot be saved", TypeName(typeid(V)));
    }
}

template <class V> void RemapValue(V& value, const Twins& twins) {
    // Kinds without Remap are left as they are.
    if constexpr (requires { Codec<V>::Remap(value, twins); }) Codec<V>::Remap(value, twins);
}

// Only declared here; Codec.cpp holds the bodies and instantiates them for the types below.
template <class V> struct PlainCodec {
    static void Read(V& value, const Node& node, Reader& reader);
    static Json Write(const V& value);
};
template <> struct Codec<bool> : PlainCodec<bool> {};
template <> struct Codec<float> : PlainCodec<float> {};
template <> struct Codec<double> : PlainCodec<double> {};
template <> struct Codec<std::string> : PlainCodec<std::string> {};
// [x, y, z], one number for all axes, or {"x": ..} as records write them.
template <> struct Codec<Vec2> : PlainCodec<Vec2> {};
template <> struct Codec<Vec3> : PlainCodec<Vec3> {};
template <> struct Codec<Vec4> : PlainCodec<Vec4> {};
// Euler angles in degrees.
template <> struct Codec<Quat> : PlainCodec<Quat> {};
// "#rrggbb", "#rrggbbaa" or [r, g, b, a].
template <> struct Codec<Color> : PlainCodec<Color> {};

// Kept as written, for its owner to interpret.
template <> struct Codec<Node> {
    static void Read(Node& value, const Node& node, Reader&) { value = node; }
};

template <std::integral V> struct Codec<V> {
    static void Read(V& value, const Node& node, Reader&) {
        // Tested at full width before the cast, which would otherwise wrap: 300 read into 8
        // unsigned bits would become 44. The full specialisation for bool takes precedence over
        // this one.
        if (!std::in_range<V>(node.Integer())) node.Fail("the number is out of range");
        value = static_cast<V>(node.Integer());
    }
    static Json Write(V value) { return static_cast<std::int64_t>(value); }
};

// By name or by number; saved as the number.
template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(E& value, const Node& node, Reader& reader) {
        // A number passes through the integer codec first, so one too large for int fails there
        // instead of wrapping onto a known enumerator.
        const auto known = node.IsText() ? EnumFromName<E>(node.Text()) : EnumFromInt<E>(ReadValue<int>(node, reader));
        if (!known) node.Fail("not a value of " + TypeName(typeid(E)));
        value = *known;
    }
    static Json Write(E value) { return static_cast<int>(value); }
};

template <class V> struct Codec<std::vector<V>> {
    static void Read(std::vector<V>& list, const Node& node, Reader& reader) {
        // What is read replaces the list rather than adding to its defaults. If an item fails, the
        // list is left half filled, which is why MemberField reads into a copy.
        list.clear();
        for (const Node& item : node.Items()) list.push_back(ReadValue<V>(item, reader));
    }
    static Json Write(const std::vector<V>& list) {
        Json json = Json::List();
        for (const V& item : list) json.Add(WriteValue(item));
        return json;
    }
    static void Remap(std::vector<V>& list, const Twins& twins) {
        // Numbers and enumerators hold no references. The test also spares vector<bool>, whose
        // elements cannot bind to V&.
        if constexpr (std::is_class_v<V>) {
            for (V& item : list) RemapValue(item, twins);
        }
    }
};

template <class V> struct Codec<std::optional<V>> {
    static void Read(std::optional<V>& value, const Node& node, Reader& reader) {
        // An explicit null empties the value, even where it had a default.
        value = node.IsNull() ? std::nullopt : std::optional(ReadValue<V>(node, reader));
    }
    static void Remap(std::optional<V>& value, const Twins& twins) {
        if (value) RemapValue(*value, twins);
    }
};

// An object whose keys are texts or the names of enumerators.
template <class K, class V, class Less> struct Codec<std::map<K, V, Less>> {
    // Entries given replace the whole map. Keys that Less holds equal share one entry, and the
    // value read last stays.
    static void Read(std::map<K, V, Less>& map, const Node& node, Reader& reader) {
        map.clear();
        for (const auto& [name, value] : node.Members()) {
            if constexpr (std::is_enum_v<K>) {
                const auto key = EnumFromName<K>(name);
                if (!key) value.Fail("not a value of " + TypeName(typeid(K)));
                map[*key] = ReadValue<V>(value, reader);
            } else {
                map[K(name)] = ReadValue<V>(value, reader);
            }
        }
    }
    static void Remap(std::map<K, V, Less>& map, const Twins& twins) {
        for (auto& entry : map) RemapValue(entry.second, twins);
    }
};

template <class V> struct Codec<Keyframes<V>> {
    static void Read(Keyframes<V>& curve, const Node& node, Reader& reader) {
        curve.keys.clear();
        // A lone value becomes one key at time 0, so "pitch": 440 is a constant curve. A list is
        // always taken for [time, value] pairs, so a constant vector has to be written as an
        // object or a single number.
        if (!node.IsList()) return curve.keys.push_back({0, ReadValue<V>(node, reader)});
        for (const Node& key : node.Items()) {
            const auto pair = key.Items(2);
            const auto time = ReadValue<float>(pair[0], reader);
            // Equal times pass, so two keys may share a moment; an empty list leaves a curve
            // without keys.
            if (!curve.keys.empty() && time < curve.keys.back().time) key.Fail("times must rise");
            curve.keys.push_back({time, ReadValue<V>(pair[1], reader)});
        }
    }
};

// docs/content.md lists the forms of a reference.
template <class T> struct Codec<Ref<T>> {
    static void Read(Ref<T>& ref, const Node& node, Reader& reader) {
        // The lambda lets the reader test a candidate against T without knowing T. The inline type
        // stays null unless T is an asset, and const is dropped because TypeOf describes the bare
        // class.
        Wanted wanted{typeid(T), [](Tracked& found) { return dynamic_cast<T*>(&found) != nullptr; }, nullptr};
        if constexpr (requires { typename T::IsAsset; }) wanted.inlineType = &TypeOf<std::remove_const_t<T>>;
        ref = node.IsNull() ? nullptr : dynamic_cast<T*>(&reader.Resolve(node, wanted));
    }
    static void Remap(Ref<T>& ref, const Twins& twins) {
        // Points a copied reference at the twin of its target. A target that is not among the
        // twins was not copied along, so the reference keeps it.
        if (const auto twin = twins.find(ref.Whole()); twin != twins.end()) ref = dynamic_cast<T*>(twin->second);
    }
};

} // namespace vx
