/*
 * Turns a bundle's level tables into shared modifiers and keeps their values at the current level.
 * FloatModifiers builds them on first use, and SetLevel then writes new values into the same
 * objects, so chains that hold them follow without registering again. Both walk the entries in the
 * same order and skip those without values; that pairing must stay.
 */
#include "game/combat/modifiers/ModifierDataBlob.h"

#include "engine/base/Collections.h"
#include "engine/base/Describe.h"

namespace vx::game {

void StringFloatKeyValueData::Describe(TypeBuilder<StringFloatKeyValueData>& type) {
    type.Field("m_key", &StringFloatKeyValueData::m_key).Field("m_value", &StringFloatKeyValueData::m_value);
}

void ModifierData::Describe(TypeBuilder<ModifierData>& type) {
    type.Field("m_modifierKey", &ModifierData::m_modifierKey)
        .Field("m_name", &ModifierData::m_name)
        .Field("m_modifierType", &ModifierData::m_modifierType)
        .Field("m_modifiersAtLevel", &ModifierData::m_modifiersAtLevel);
}

void ModifierDataBlob::Describe(TypeBuilder<ModifierDataBlob>& type) {
    type.Field("m_key", &ModifierDataBlob::m_key)
        .Field("m_baseValues", &ModifierDataBlob::m_baseValues)
        .Field("m_modifierData", &ModifierDataBlob::m_modifierData)
        .Field("m_level", &ModifierDataBlob::m_level);
}

ModifierDataBlob::ModifierDataBlob(const ModifierDataBlob& other) : Tracked(other) { *this = other; }

ModifierDataBlob& ModifierDataBlob::operator=(const ModifierDataBlob& other) {
    m_key = other.m_key;
    m_baseValues = other.m_baseValues;
    m_modifierData = other.m_modifierData;
    m_level = other.m_level;
    // Dropping the built modifiers makes the next FloatModifiers call build new ones from the
    // copied data. Chains that hold the old ones keep them, and later level changes do not reach
    // those.
    m_modifiers.clear();
    return *this;
}

std::span<const SharedModifier> ModifierDataBlob::FloatModifiers() const {
    if (!m_modifiers.empty()) return m_modifiers;
    for (const ModifierData& entry : m_modifierData) {
        if (entry.m_modifiersAtLevel.empty()) continue;
        m_modifiers.push_back(MakeModifier(entry.m_modifierType, entry.m_modifierKey, ValueOf(entry)));
    }
    return m_modifiers;
}

void ModifierDataBlob::SetLevel(int level) {
    // With a longest table of 3 values the levels are 0 to 2, so a request for 7 gives 2.
    m_level = std::clamp(level, 0, LastLevel());
    // Builds the modifiers if this is their first use, so there is one for each entry that the
    // loop takes.
    auto modifier = FloatModifiers().begin();
    for (const ModifierData& entry : m_modifierData) {
        if (!entry.m_modifiersAtLevel.empty()) (*modifier++)->SetValue(ValueOf(entry));
    }
    // Raised last, so listeners that read statistics see the new values.
    LevelChanged();
}

int ModifierDataBlob::MaxLevel() const {
    int longest = 0;
    for (const ModifierData& entry : m_modifierData) longest = std::max(longest, Count(entry.m_modifiersAtLevel));
    return longest;
}

// An entry with fewer levels than its bundle keeps its last value.
float ModifierDataBlob::ValueOf(const ModifierData& entry) const {
    // The values 5 and 10 at level 4 give 10. The table must not be empty, which both callers
    // check.
    return entry.m_modifiersAtLevel[std::clamp(m_level, 0, Count(entry.m_modifiersAtLevel) - 1)];
}

} // namespace vx::game
