/*
 * Defines how game code reads an actor's statistics: by string key, or through a named getter that
 * passes its fixed key to GetValue. An implementation supplies the two GetValue forms and takes
 * providers in and out. The getters hold no state, so what they return is as fresh as the
 * implementation's GetValue.
 */
#pragma once

#include <string_view>

namespace vx::game {

class IModifierProvider;

// An actor's statistics. Percentages run from 0 to 100, and a higher AttackRate is a slower attack.
class IActorDataModifier {
public:
    virtual ~IActorDataModifier() = default;

    // The key's base value (0 when it has none) after all of its modifiers.
    virtual float GetValue(std::string_view key) const = 0;
    // Runs the caller's base value through the key's modifiers in place of the stored one.
    virtual float GetValue(std::string_view key, float baseValue) const = 0;
    virtual void AddModiferData(const IModifierProvider& provider) = 0;
    // Undoes AddModiferData for the same provider, whose keys and modifiers should not have
    // changed in between.
    virtual void RemoveModiferData(const IModifierProvider& provider) = 0;

    // The strings below must match the keys in the modifier data letter for letter. A mismatch
    // raises no error here; the statistic just reads as if nothing had been registered for it.
    float AttackDamage() const { return GetValue("AttackDamage"); }
    float StartingHP() const { return GetValue("StartingHP"); }
    float Heal() const { return GetValue("Heal"); }
    float MaxHP() const { return GetValue("MaxHP"); }
    float RestoreHP() const { return GetValue("RestoreHP"); }
    float CriticalHitChance() const { return GetValue("CriticalHitChance"); }
    float CriticalHitDamage() const { return GetValue("CriticalHitDamage"); }
    float DodgeChance() const { return GetValue("DodgeChance"); }
    float Speed() const { return GetValue("Speed"); }
    float AttackRate() const { return GetValue("AttackRate"); }
    float LootDrop() const { return GetValue("LootDrop"); }
    float XpEarnedPerHit() const { return GetValue("XpEarnedPerHit"); }
    float XpEarnedPerKill() const { return GetValue("XpEarnedPerKill"); }
    float PowerMagic() const { return GetValue("PowerMagic"); }
    float RecoverMagic() const { return GetValue("RecoverMagic"); }
    float ProjectileArmourRate() const { return GetValue("ProjectileArmourRate"); }
    float CollisionDamage() const { return GetValue("CollisionDamage"); }
    float HealthGainDamage() const { return GetValue("HealthGainDamage"); }
    float KnockbackModifier() const { return GetValue("KnockbackModifier"); }
};

} // namespace vx::game
