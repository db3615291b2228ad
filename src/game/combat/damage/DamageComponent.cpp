/*
 * Decides whether a touch counts as a hit and turns a hit into a DamageEvent for the victim.
 * DamageComponent sorts out teams, missing parts and dodges, then passes itself to the victim's
 * IActorDamagable. ActorDamageableController applies the victim's armour and the damager's
 * statistics. The victim's health is only read here; the damage itself goes out as an event on its
 * entity.
 */
#include "game/combat/damage/DamageComponent.h"

#include "engine/base/Describe.h"
#include "engine/scene/Random.h"
#include "game/combat/GoodNews.h"
#include "game/network/ReplicatedEventListener.h"
#include "game/ui/menus/PausePopups.h"

namespace vx::game {
namespace {

// The reward for a killing blow.
void GainLife(ActorController& killer) {
    const IActorDataModifier& stats = killer.ActorDataModifier();
    if (!killer.IsAlive() || stats.HealthGainDamage() <= 0) return;
    // The gain is a percentage of the killer's own full health: 200 at a rate of 5 gives 10.
    const float gain = stats.MaxHP() * stats.HealthGainDamage() / 100;
    killer.GiveHitPoints(gain);
    ShowGoodNews(killer, StatisticText(gain)); // 2.04, not the 2.0400002 that the product comes to
}

} // namespace

void DamageComponent::Describe(TypeBuilder<DamageComponent>& type) {
    type.Field("m_damage", &DamageComponent::m_damage).Field("m_knockbackForce", &DamageComponent::m_knockbackForce);
}

void DamageComponent::OnDisable() {
    // A pooled object may be used again by another shooter, so a boost must not outlast this use.
    m_multiplier = 1;
    m_playerMagicPower = false;
}

DamageResponse DamageComponent::OnDamage(GameObject& touched, Vec3 normal, ActorController* damager,
                                         Vec3 damagerPosition) {
    const Ref<ActorController> victim = touched.GetComponent<ActorController>();
    if (!damager || !victim || !victim->IsAttached()) return DamageResponse::HitNonActor;
    // Teammates get an answer of their own, so the caller can tell them from a wall or another
    // thing that is no actor.
    if (victim->TeamIndex() == damager->TeamIndex()) return DamageResponse::Ignore;
    const Ref<IActorDamagable> damagable = touched.GetComponent<IActorDamagable>();
    if (!damagable) return DamageResponse::HitNonActor;

    // The comparison is strict and the draw starts at 0, so a chance of 0 never dodges.
    if (victim->ActorDataModifier().DodgeChance() > Random::Range(0, 100)) {
        ShowGoodNews(*victim, "Dodge");
        return DamageResponse::Dodge;
    }
    damagable->OnDamage(*this, *victim, *damager, damagerPosition, normal);
    return DamageResponse::Hit;
}

void ActorDamageableController::OnDamage(const IActorDamage& damage, ActorController& victim, ActorController& damager,
                                         Vec3 damagerPosition, Vec3 direction) {
    float base = damage.Damage();
    // Armour is a percentage and cuts only positive damage: 40 against a rate of 25 leaves 30. A
    // rate of 100 or more leaves 0, and the next line then ends the call with no event.
    if (base > 0) base = std::max(base - base * victim.ActorDataModifier().ProjectileArmourRate() / 100, 0.0f);
    if (base == 0) return;

    const IActorDataModifier& stats = damager.ActorDataModifier();
    // Positive damage grows through the AttackDamage statistic and negative damage through
    // PowerMagic: a base of -20 with a PowerMagic of 50 becomes -30.
    const float value = base > 0 ? stats.GetValue("AttackDamage", base) : base + base * stats.PowerMagic() / 100;
    if (victim.Health() - value <= 0) GainLife(damager);

    // The critical hit chance and multiplier are passed on without a roll here. modifierValue is
    // the part that the damager's statistics added: a value of 36 from a base of 30 gives 6, and
    // negative damage gives 0.
    victim.Entity().Send(DamageEvent{.value = value * damage.Multiplier(),
                                     .actorEntity = damager.Entity(),
                                     .criticalHitChance = stats.CriticalHitChance(),
                                     .criticalHitMultiplier = stats.CriticalHitDamage(),
                                     .knockbackForce = damage.KnockbackForce(),
                                     .direction = direction,
                                     .modifierValue = base > 0 ? value - base : 0,
                                     .actorPosition = damagerPosition});
}

} // namespace vx::game
