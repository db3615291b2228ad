#pragma once

#include "engine/base/Type.h"
#include "game/combat/modifiers/FloatModifier.h"

#include <span>

namespace vx::game {

// A row of a stat table.
struct StringFloatKeyValueData {
    static void Describe(TypeBuilder<StringFloatKeyValueData>& type);
    bool operator==(const StringFloatKeyValueData&) const = default;

    std::string m_key;
    float m_value = 0;
};

// Something that lends base values and modifiers to an actor's statistics.
class IModifierProvider {
public:
    virtual ~IModifierProvider() = default;

    virtual std::span<const StringFloatKeyValueData> ModifierBaseValues() const = 0;
    virtual std::span<const SharedModifier> FloatModifiers() const = 0;
};

} // namespace vx::game
