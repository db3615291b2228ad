#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "game/combat/modifiers/IModifierProvider.h"

namespace vx::game {

// The kind of an actor, which picks its loot table.
enum class EnemyType { EasyEnemy, MediumEnemy, HardEnemy, Chest, Boss, Neutral, AdventureCoinHolderLarge };

// In content: {"MaxHP": 60, "Speed": 3}, which changes or adds to the rows that the table has already.
struct StatTable : std::vector<StringFloatKeyValueData> {
    using vector::vector;
};

// The kind and the base statistics of one type of actor. Chances and rates are percentages; "CriticalHitDamage" is a
// fraction.
class ActorData : public Asset {
public:
    static void Describe(TypeBuilder<ActorData>& type);

    EnemyType Kind() const { return m_type; }
    const StatTable& ModifierBaseValues() const { return m_modifierBaseValues; }

private:
    std::string m_actorDescription;
    EnemyType m_type = EnemyType::EasyEnemy;
    StatTable m_modifierBaseValues{
        {"MaxHP", 100},
        {"AttackRate", 1},
        {"Heal", 0},
        {"ProjectileArmourRate", 0},
        {"CriticalHitChance", 0},
        {"CriticalHitDamage", 0.5f},
        {"DodgeChance", 0},
        {"HealthGainDamage", 0},
        {"HealthBoostPercentage", 0},
        {"Speed", 5},
        {"XpEarnedPerHit", 0.1f},
        {"LootDrop", 0},
        {"PowerMagic", 0},
        {"RecoverMagic", 1},
        {"CollisionDamage", 0},
        {"XpEarnedPerKill", 0.25f},
        {"KnockbackModifier", 1},
    };
};

// Lends an actor its stat table.
class ActorDataController : public Component, public IModifierProvider {
public:
    static void Describe(TypeBuilder<ActorDataController>& type);

    const ActorData& Data() const { return *m_actorData; }
    void SetData(ActorData& data) { m_actorData = data; }
    std::span<const StringFloatKeyValueData> ModifierBaseValues() const override { return Data().ModifierBaseValues(); }
    std::span<const SharedModifier> FloatModifiers() const override { return {}; }

private:
    Ref<ActorData> m_actorData;
};

// Marks an object with a kind of enemy.
class EnemyController : public Component {
public:
    static void Describe(TypeBuilder<EnemyController>& type);

    EnemyType m_type = EnemyType::EasyEnemy;
};

} // namespace vx::game
