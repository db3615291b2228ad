// The receiving side of everything that changes an actor's hit points or throws it off its feet.

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "game/actors/ActorController.h"
#include "game/combat/buffs/StatusEffectController.h"
#include "game/combat/damage/ActorShieldController.h"
#include "game/combat/damage/DamageComponent.h"
#include "game/core/audio/AudioData.h"
#include "game/core/blocks/VectorFormat.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/network/ReplicatedEventListener.h"
#include "game/ui/actorhud/FloatingTextBuilder.h"

namespace vx::game {
namespace {

// Numbers that spring off the victim and fall back.
void Toss(FloatingTextBuilder& text) {
    text.AngleRange(90).Speed(250).RotateZ(false).Gravity(FloatingTextBuilder::DEFAULT_GRAVITY);
}

std::string Whole(float value) { return fmt::format("{:.0f}", std::round(value)); }
} // namespace

float ActorController::Health() const { return IsAttached() ? m_state->hitPoints.Get() : 0; }
float ActorController::MaxHealth() const { return IsAttached() ? m_state->hitPointsMax.Get() : 0; }
bool ActorController::IsStunned() const { return m_stunTime > Time::Now(); }

void ActorController::SetMaxHealth(float maximum) {
    if (IsOwner()) m_state->hitPointsMax = maximum;
}

void ActorController::Damage(float amount) {
    if (amount < 0) Heal(amount);
    if (amount > 0 && IsAttached()) m_entity->Send(DamageEvent{.value = amount});
}

void ActorController::Heal(float amount) {
    if (!IsAlive()) return;
    if (Health() < MaxHealth()) {
        m_entity->Send(
            DamageEvent{.value = amount + amount * ActorDataModifier().Heal() / 100, .actorEntity = m_entity});
        PlaySound(&ActorAudioData::HpIncreaseAudioClip);
    } else {
        QueueText("MAX", HEAL_TEXT_COLOR, FloatingTextQueue::Immediate);
        PlaySound(&ActorAudioData::HpMaxAudioClip);
    }
}

void ActorController::Kill() {
    // Starting hit points can lie above the maximum.
    if (IsAttached()) m_entity->Send(DamageEvent{.value = std::max(MaxHealth(), Health()), .actorEntity = m_entity});
}

void ActorController::GiveHitPoints(float amount) {
    if (IsOwner() && IsAlive()) m_state->hitPoints += std::min(amount, MissingHitPoints());
}

void ActorController::ReceiveDamage(const DamageEvent& event) {
    m_skin.Flash();
    if (!IsOwner() || !IsAlive()) return;

    float damage = event.value;
    if (damage > 0) {
        if (IsSpared(event)) return;
        if (event.actorEntity) {
            RememberAttacker(event.actorEntity->GetComponent<ActorController>());
            m_lastAttackerPosition = event.actorPosition;
            m_lastAttackTime = Time::Now();
        }
    }

    float criticalBonus = 0;
    if (event.criticalHitChance > Random::Range(0, 100)) {
        criticalBonus = damage * event.criticalHitMultiplier;
        QueueText("CRITICAL HIT", Color{}, FloatingTextQueue::Delayed);
    }
    // Capped after the roll, so that a critical heal cannot lift anyone over the maximum either.
    damage = std::max(damage + criticalBonus, -MissingHitPoints());
    ShowDamageNumbers(damage, event.modifierValue + criticalBonus);

    if (event.knockbackForce != 0) {
        Knockback(Normalized(event.direction) * event.knockbackForce, event.stunTime);
    } else if (event.stunTime != 0) {
        Stun(event.stunTime);
    }
    m_state->hitPoints += -damage;
}

// This is the one place that decides whether a hurt counts. A player who cannot see the fight, as while a run is
// being restored under the clouds, is not hurt; giving up is still allowed.
bool ActorController::IsSpared(const DamageEvent& event) const {
    const auto shield = GetComponent<ActorInvincibilityShieldController>();
    if (shield && shield->Enabled()) return true;
    const bool isOwnDoing = event.actorEntity == m_entity;
    return m_player && !isOwnDoing && GetService<UserInterfaceService>().IsScreenCovered();
}

void ActorController::ShowDamageNumbers(float damage, float bonus) {
    if (damage < 0) QueueText(Whole(-damage), HEAL_TEXT_COLOR, FloatingTextQueue::Immediate);
    if (damage > 0) Toss(QueueText(Whole(damage), DAMAGE_TEXT_COLOR, FloatingTextQueue::Immediate));
    if (bonus > 0) Toss(QueueText("+" + Whole(bonus), BONUS_TEXT_COLOR, FloatingTextQueue::Immediate));
}

// An attacker is forgotten when it dies, as its object will come back as someone else.
void ActorController::RememberAttacker(ActorController* attacker) {
    if (m_lastAttacker) m_lastAttacker->Killed.Remove(this, &ActorController::ForgetAttacker);
    m_lastAttacker = attacker;
    if (attacker) attacker->Killed.Add(this, &ActorController::ForgetAttacker);
}

void ActorController::OnHitPointsChanged() {
    const float previous = m_currentHitPoints;
    if (Health() < previous) {
        m_skin.Flash();
        PlayEffect(&ActorAudioData::HitAudioClip, m_hitVfx);
    } else if (Health() > previous && previous > 0) { // the first value to reach another peer is no heal
        PlayEffect(&ActorAudioData::HpIncreaseAudioClip, m_healVfx);
    }
    HitPointsChanged(Health(), previous, MaxHealth());
    m_currentHitPoints = Health();
}

void ActorController::OnHitPointsMaxChanged() { HitPointsChanged(Health(), m_currentHitPoints, MaxHealth()); }

void ActorController::Stun(float seconds) {
    if (!IsOwner() || !IsAlive()) return;
    if (IsStunned()) {
        m_stunTime += seconds;
        Log("{} was stunned for {} seconds more.  Total stun time {}", Object().Name(), seconds, m_stunTime);
        return;
    }
    if (m_thinking) SetEnableThinking(false);
    Log("{} became stunned for {} seconds", Object().Name(), seconds);
    m_stunTime = Time::Now() + seconds;
    QueueText("STUNNED", Color{}, FloatingTextQueue::Delayed);
    Stunned(*this);
}

void ActorController::Knockback(Vec3 force, float stunTime) {
    force *= ActorDataModifier().KnockbackModifier();
    if (force != Vec3()) {
        Log("{} was knocked back with force of {} and stun time of {}", Object().Name(), force, stunTime);
        ChangeVelocity(force);
    }
    if (stunTime > 0) Stun(stunTime);
}

void ActorController::Charge(float /*seconds*/, Vec3 force) {
    Log("{} charged with force of {}", Object().Name(), force);
    ChangeVelocity(force);
}

void ActorController::ChangeVelocity(Vec3 change) {
    if (!IsOwner() || !IsAlive()) return;
    SetEnableThinking(false);
    m_rigidbody->AddVelocity(change);
    m_framesVelocityApproximatelyZero = 0;
}

void ActorController::OnCollisionStay(const Collision& collision) {
    const auto collidee = collision.other.GetComponent<ActorController>();
    if (!collidee || !IsAttached()) return;
    for (const auto& [point, effect] : m_statusEffects) effect->CollisionEnter(*this, *collidee, *effect);
    // Several peers may see the same touch; only one of them reports it.
    if (const auto damage = collidee->GetComponent<DamageComponent>(); damage && collidee->IsOwner()) {
        damage->OnDamage(Object(), collision.normal, collidee, collidee->Object().Position());
    }
}

} // namespace vx::game
