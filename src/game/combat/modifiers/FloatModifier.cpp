/*
 * Folds a chain of shared modifiers over a base value in order, and makes the single modifiers
 * that go into it.
 */
#include "game/combat/modifiers/FloatModifier.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace vx::game {

float CompositeFloatModifier::Value() const {
    float sum = 0;
    for (const SharedModifier& modifier : m_modifiers) sum += modifier->Value();
    return sum;
}

void CompositeFloatModifier::SetValue(float) { Fail("not implemented"); }

// Order matters: 100 with an addition of 10 and then 50 percent gives 165, but with the percentage
// first it gives 160.
float CompositeFloatModifier::ModifyBaseValue(float baseValue) const {
    for (const SharedModifier& modifier : m_modifiers) baseValue = modifier->ModifyBaseValue(baseValue);
    return baseValue;
}

void CompositeFloatModifier::Remove(const SharedModifier& modifier) {
    // Compares pointers, so an equal modifier made separately is not removed.
    if (const auto found = std::ranges::find(m_modifiers, modifier); found != m_modifiers.end())
        m_modifiers.erase(found);
}

SharedModifier MakeModifier(ModifierType type, std::string key, float value) {
    if (type == ModifierType::Multiply) return std::make_shared<FloatMultiplyModifier>(std::move(key), value);
    return std::make_shared<FloatAdditionModifier>(std::move(key), value);
}

} // namespace vx::game
