#pragma once

#include "engine/base/Multicast.h"
#include "game/combat/modifiers/IModifierProvider.h"

namespace vx::game {

// One entry of a bundle: what it does to one statistic at level 0, 1, 2 and so on.
struct ModifierData {
    static void Describe(TypeBuilder<ModifierData>& type);

    std::string m_modifierKey;
    std::string m_name;
    ModifierType m_modifierType = ModifierType::Addition;
    std::vector<float> m_modifiersAtLevel;
};

// A named bundle of modifiers with a level, such as a buff or the bonus of an item. Its modifiers are built once and
// changed in place, so a new level needs no new registration. A copy builds modifiers of its own.
class ModifierDataBlob final : public Tracked, public IModifierProvider {
public:
    static void Describe(TypeBuilder<ModifierDataBlob>& type);

    ModifierDataBlob() = default;
    ModifierDataBlob(const ModifierDataBlob& other);
    ModifierDataBlob& operator=(const ModifierDataBlob& other);

    const std::string& Key() const { return m_key; }
    const std::vector<ModifierData>& RawData() const { return m_modifierData; }
    std::span<const StringFloatKeyValueData> ModifierBaseValues() const override { return m_baseValues; }
    std::span<const SharedModifier> FloatModifiers() const override;

    int Level() const { return m_level; }
    void SetLevel(int level); // clamped to the levels that there are
    int MaxLevel() const;     // how many there are
    bool IsMaxLevel() const { return m_level == LastLevel(); }

    Multicast<> LevelChanged;

private:
    int LastLevel() const { return std::max(0, MaxLevel() - 1); }
    float ValueOf(const ModifierData& entry) const;

    std::string m_key;
    std::vector<StringFloatKeyValueData> m_baseValues;
    std::vector<ModifierData> m_modifierData;
    int m_level = 0;
    mutable std::vector<SharedModifier> m_modifiers; // one for each entry that has values, built on first use
};

} // namespace vx::game
