#pragma once

#include "engine/base/Multicast.h"

#include <fmt/core.h>

namespace vx::game {

// A value that tells its listeners when it changes.
template <class T> class ObservableValue {
public:
    explicit ObservableValue(T value = {}) : m_value(std::move(value)) {}

    const T& Value() const { return m_value; }
    operator const T&() const { return m_value; }
    std::string ToString() const { return fmt::format("{}", m_value); }

    void SetValue(T value) {
        if (value == m_value) return;
        Changed(value, m_value);
        m_value = std::move(value);
    }

    // The new value and the old one. Value() still gives the old one during the call.
    Multicast<T, T> Changed;

private:
    T m_value;
};

} // namespace vx::game
