/*
 * Stores base values in a map and modifiers in one chain for each key, and turns the modifiers to
 * and from JSON. A read finds the chain and folds the base value through it, or returns the base
 * value untouched when there is no chain. Modifiers are shared pointers, so a value changed by
 * their maker shows at the next read.
 */
#include "game/combat/modifiers/ModifierController.h"

#include "engine/base/Record.h"

namespace vx::game {
namespace {

// The field names given here are the JSON keys, so renaming one breaks text that is already
// written.
struct ModifierDataValue {
    static void Describe(TypeBuilder<ModifierDataValue>& type) {
        type.Field("Key", &ModifierDataValue::key)
            .Field("Value", &ModifierDataValue::value)
            .Field("Type", &ModifierDataValue::type);
    }

    std::string key;
    float value = 0;
    ModifierType type = ModifierType::Multiply;
};

struct ModifierList {
    static void Describe(TypeBuilder<ModifierList>& type) { type.Field("m_modifierDataValues", &ModifierList::values); }

    std::vector<ModifierDataValue> values;
};

// A linear search, which lets the chains stay in order of arrival. The pointer is good until a
// chain is added or the list is cleared.
auto* FindChain(auto& chains, std::string_view key) {
    const auto found = std::ranges::find(chains, key, &CompositeFloatModifier::Key);
    return found == chains.end() ? nullptr : &*found;
}

} // namespace

ModifierController ModifierController::FromJson(std::string_view json) {
    ModifierList list;
    // Empty text is a normal case and gives no warning.
    if (!json.empty() && !vx::FromJson(json, list)) LogWarning("Ignoring a modifier list that cannot be read");

    ModifierController controller;
    for (const auto& [key, value, type] : list.values) {
        // One NaN or infinity would spoil every later result of its chain.
        if (!std::isfinite(value)) continue;
        // Any type but Addition is read as a percentage. MakeModifier on its own would turn such a
        // type into an addition.
        const bool adds = type == ModifierType::Addition;
        controller.RegisterModifier(key, MakeModifier(adds ? type : ModifierType::Multiply, key, value));
    }
    return controller;
}

std::string ModifierController::ToJson() const {
    ModifierList list;
    for (const CompositeFloatModifier& chain : m_chains) {
        // Written in chain order, because reading registers in the same order and the result
        // depends on it.
        for (const SharedModifier& modifier : chain.Modifiers()) {
            list.values.push_back({chain.Key(), modifier->Value(), modifier->Type()});
        }
    }
    return vx::ToJson(list);
}

float ModifierController::ModifyBaseValue(std::string_view key, float baseValue) const {
    const CompositeFloatModifier* chain = FindChain(m_chains, key);
    return chain ? chain->ModifyBaseValue(baseValue) : baseValue;
}

void ModifierController::RegisterModifier(std::string_view key, SharedModifier modifier) {
    CompositeFloatModifier* chain = FindChain(m_chains, key);
    if (!chain) chain = &m_chains.emplace_back(std::string(key));
    chain->Add(std::move(modifier));
}

void ModifierController::UnregisterModifier(std::string_view key, const SharedModifier& modifier) {
    // An emptied chain stays in the list and returns its base value unchanged.
    if (CompositeFloatModifier* chain = FindChain(m_chains, key)) chain->Remove(modifier);
}

float ModifierController::GetBaseValue(std::string_view key) const {
    const auto found = m_baseValues.find(key);
    if (found == m_baseValues.end()) Fail("\"{}\" has no base value", key);
    return found->second;
}

void ModifierController::RegisterBaseValue(const StringFloatKeyValueData& data) {
    if (!m_baseValues.emplace(data.m_key, data.m_value).second) Fail("\"{}\" already has a base value", data.m_key);
}

// Base values are left out, so a key that both sides define does not throw.
void ModifierController::Merge(const ModifierController& other) {
    // From a copy, so that `other` may be this very controller.
    for (const CompositeFloatModifier& chain : std::vector(other.m_chains)) {
        for (const SharedModifier& modifier : chain.Modifiers()) RegisterModifier(chain.Key(), modifier);
    }
}

void ModifierController::Clear() {
    m_chains.clear();
    m_baseValues.clear();
}

} // namespace vx::game
