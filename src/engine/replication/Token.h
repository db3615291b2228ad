#pragma once

#include "engine/replication/Wire.h"

#include <memory>

namespace vx {

// The small record that goes with a connection, a session, or the creation or destruction of an entity. Any plain
// struct with a field list converts to one, which holds an unchangeable copy of it; `{}` is no token.
class Token {
public:
    Token() = default;
    template <Packable T> Token(T value) : m_held(std::make_shared<Holder<T>>(std::move(value))) {}

    explicit operator bool() const { return m_held != nullptr; }
    // `void` for no token.
    const std::type_info& Type() const { return m_held ? m_held->Type() : typeid(void); }
    // Null when there is no token or it is of another class.
    template <class T> const T* As() const {
        return Type() == typeid(T) ? &static_cast<const Holder<T>&>(*m_held).value : nullptr;
    }

private:
    friend class Protocol;

    struct Held {
        virtual ~Held() = default;
        virtual const std::type_info& Type() const = 0;
        virtual void Pack(Wire& wire) = 0;
    };
    template <class T> struct Holder final : Held {
        explicit Holder(T held) : value(std::move(held)) {}
        const std::type_info& Type() const override { return typeid(T); }
        void Pack(Wire& wire) override { value.Fields(wire); }

        T value;
    };

    std::shared_ptr<Held> m_held;
};

} // namespace vx
