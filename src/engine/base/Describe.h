#pragma once

// Included by the source file of every class that declares fields or methods:
//
//     void Turret::Describe(TypeBuilder<Turret>& type) {
//         type.Base<Weapon>().Field("m_range", &Turret::m_range).Method("Fire", &Turret::Fire);
//     }
//
// A class that adds nothing needs no Describe of its own: it inherits its base's.

#include "engine/base/Codec.h"

namespace vx {
namespace detail {

template <class T, class V> class MemberField final : public Field {
public:
    MemberField(std::string_view fieldName, V T::*member) : Field(fieldName), m_member(member) {}

    void Read(void* owner, const Node& node, Reader& reader) const override {
        // Read aside, so that a value that turns out to be unusable leaves the field as it was.
        V value = Of(owner);
        Codec<V>::Read(value, node, reader);
        Of(owner) = std::move(value);
    }
    Json Write(const void* owner) const override { return WriteValue(Of(owner)); }
    void Copy(void* owner, const void* original) const override { Of(owner) = Of(original); }
    void Remap(void* owner, const Twins& twins) const override { RemapValue(Of(owner), twins); }
    void* Address(void* owner, const std::type_info& valueType) const override {
        return valueType == typeid(V) ? &Of(owner) : nullptr;
    }

private:
    V& Of(void* owner) const { return static_cast<T*>(owner)->*m_member; }
    const V& Of(const void* owner) const { return static_cast<const T*>(owner)->*m_member; }

    V T::*m_member;
};

// An argument waits for its call by value; an object or component waits as a Ref.
template <class A, class Bare = std::remove_cvref_t<A>>
using StoredArgument = std::conditional_t<std::is_polymorphic_v<Bare>, Ref<Bare>, Bare>;

template <class T, class Function, class... A> class MemberMethod final : public Method {
public:
    MemberMethod(std::string_view methodName, Function function) : Method(methodName), m_function(function) {}

    bool TakesArgument() const override { return sizeof...(A) > 0; }
    std::any ReadArgument([[maybe_unused]] const Node& node, [[maybe_unused]] Reader& reader) const override {
        return std::any(ReadValue<StoredArgument<A>>(node, reader)...);
    }
    void RemapArgument([[maybe_unused]] std::any& argument, [[maybe_unused]] const Twins& twins) const override {
        (RemapValue(std::any_cast<StoredArgument<A>&>(argument), twins), ...);
    }
    void Call(void* owner, [[maybe_unused]] const std::any& argument) const override {
        (static_cast<T*>(owner)->*m_function)(Unpack<A>(argument)...);
    }

private:
    template <class Parameter> static decltype(auto) Unpack(const std::any& argument) {
        const auto& stored = std::any_cast<const StoredArgument<Parameter>&>(argument);
        if constexpr (std::is_polymorphic_v<std::remove_cvref_t<Parameter>>) {
            return *stored;
        } else {
            return stored;
        }
    }

    Function m_function;
};

} // namespace detail

template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& type) : m_type(type) {}

    // Takes over the fields and methods of a base class.
    template <class B> TypeBuilder& Base() {
        m_type.base = &TypeOf<B>();
        m_type.toBase = [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); };
        return *this;
    }

    template <class V, class Owner> TypeBuilder& Field(std::string_view name, V Owner::*member) {
        m_type.fields.emplace_back(new detail::MemberField<T, V>(name, member));
        return *this;
    }

    // A method that event lists and clip events may call, with one argument at most.
    template <class R, class Owner, class... A> TypeBuilder& Method(std::string_view name, R (Owner::*method)(A...)) {
        static_assert(sizeof...(A) <= 1);
        m_type.methods.emplace_back(new detail::MemberMethod<T, decltype(method), A...>(name, method));
        return *this;
    }

    void Apply(void (*describe)(TypeBuilder&)) { describe(*this); }
    template <class B> void Apply(void (*)(TypeBuilder<B>&)) { Base<B>(); }

private:
    TypeInfo& m_type;
};

template <class T> const TypeInfo& TypeOf() {
    static const TypeInfo INFO = [] {
        TypeInfo type(typeid(T));
        if constexpr (std::is_base_of_v<Described, T> && std::is_default_constructible_v<T>) {
            type.create = [] { return std::unique_ptr<Described>(new T()); };
        }
        if constexpr (requires { &T::Describe; }) TypeBuilder<T>(type).Apply(&T::Describe);
        return type;
    }();
    return INFO;
}

} // namespace vx
