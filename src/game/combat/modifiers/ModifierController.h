#pragma once

#include "game/combat/modifiers/IModifierProvider.h"

#include <map>

namespace vx::game {

// The stat engine: for each key a base value, and a chain of modifiers that apply in the order of their registration.
// Nothing is cached; every read folds the chain again.
class ModifierController {
public:
    // Reads what ToJson wrote. Text that is not that gives no modifiers.
    static ModifierController FromJson(std::string_view json);
    // The modifiers without the base values, compact: how talents travel in an actor's attach token.
    std::string ToJson() const;

    float ModifyBaseValue(std::string_view key, float baseValue) const;
    void RegisterModifier(std::string_view key, SharedModifier modifier);
    void UnregisterModifier(std::string_view key, const SharedModifier& modifier);

    bool HasBaseValue(std::string_view key) const { return m_baseValues.contains(key); }
    float GetBaseValue(std::string_view key) const;              // throws when there is none
    void RegisterBaseValue(const StringFloatKeyValueData& data); // throws when there is one already
    void UnRegisterBaseValue(const std::string& key) { m_baseValues.erase(key); }

    // Appends the other's modifiers, which the two then share.
    void Merge(const ModifierController& other);
    void Clear();

private:
    std::vector<CompositeFloatModifier> m_chains; // in the order in which their keys first came
    std::map<std::string, float, std::less<>> m_baseValues;
};

} // namespace vx::game
