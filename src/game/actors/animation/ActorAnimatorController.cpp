/*
 * Translates what happens to an actor into animator parameters, and animator states back into
 * actor behaviour. A weapon's FireRequest sets Attack; entering that state fits its speed to the
 * weapon, and the clip's event then calls FireWeapon. AttachToActor makes the subscriptions and
 * DetachFromActor undoes them, so the two must be changed together. On death, the coroutine waits
 * until the Die state has been left.
 */
#include "game/actors/animation/ActorAnimatorController.h"

#include "engine/base/Describe.h"
#include "engine/scene/Time.h"
#include "game/actors/ActorController.h"
#include "game/actors/animation/AnimationRelays.h"
#include "game/combat/specials/ISpecialMove.h"
#include "game/combat/weapons/IWeapon.h"

namespace vx::game {
namespace {

// These hash the layer and state name together and are compared with fullPathHash, so renaming a
// state or its layer in the graph breaks the match without an error.
constexpr int ATTACK_STATE = AnimatorHash("Base Layer.Attack");
constexpr int DIE_STATE = AnimatorHash("Base Layer.Die");
constexpr std::pair<int, std::string_view> LOGGED_STATES[] = {
    {AnimatorHash("Base Layer.Moving"), "Move"},
    {AnimatorHash("Base Layer.Hit"), "Take Damage"},
    {AnimatorHash("Base Layer.Stun"), "Stun"},
    {DIE_STATE, "Die"},
    {ATTACK_STATE, "Attack"},
};

// A graph that never leaves its Die state must not keep a corpse for ever.
constexpr float LONGEST_DEATH_SECONDS = 5;

} // namespace

void ActorAnimatorController::Describe(TypeBuilder<ActorAnimatorController>& type) {
    type.Field("m_overrideAnimators", &ActorAnimatorController::m_overrideAnimators)
        .Method("FireWeapon", &ActorAnimatorController::FireWeapon)
        .Method("FireSpecial", &ActorAnimatorController::FireSpecial)
        .Method("SetTrigger", &ActorAnimatorController::SetTrigger);
}

void ActorAnimatorController::AttachToActor(ActorController& actor) {
    // Attaching again without a detach would double the subscriptions and save a weapon's
    // overrides as the authored ones.
    DetachFromActor();
    m_actor = actor;
    m_animator = actor.Animator();
    // Saved before BindWeapon can replace them, so that DetachFromActor can put them back.
    m_authoredOverrides = m_animator->overrides;
    m_moving = m_isAttacking = false;
    m_alive = true;

    // WeaponAttached tells only of later weapons, so one that is already there is bound by hand.
    if (actor.Weapon()) BindWeapon(*actor.Weapon());
    actor.WeaponAttached.Add(this, &ActorAnimatorController::BindWeapon);
    actor.WeaponDetached.Add(this, &ActorAnimatorController::UnbindWeapon);
    actor.AttachmentAdded.Add(this, &ActorAnimatorController::OnAttachmentAdded);
    actor.HitPointsChanged.Add(this, &ActorAnimatorController::OnHitPointsChanged);
    actor.KilledOnServer.Add(this, [this] { SetTrigger("Die"); });
    for (const auto& behaviour : m_animator->Behaviours<DefaultAnimationBehaviour>()) {
        behaviour->AnimatorStateEnter.Add(this, &ActorAnimatorController::OnStateEnter);
        behaviour->AnimatorStateUpdate.Add(this, [this](const AnimatorStateInfo& state) {
            // Updates of the Attack state are left out of the log; its enter and exit are still
            // written.
            if (state.fullPathHash != ATTACK_STATE) LogState("Update", state);
        });
        behaviour->AnimatorStateExit.Add(this, &ActorAnimatorController::OnStateExit);
    }
}

void ActorAnimatorController::DetachFromActor() {
    if (!m_actor) return;
    for (const auto& behaviour : m_animator->Behaviours<DefaultAnimationBehaviour>()) {
        behaviour->AnimatorStateEnter.RemoveAll(this);
        behaviour->AnimatorStateUpdate.RemoveAll(this);
        behaviour->AnimatorStateExit.RemoveAll(this);
    }
    // The weapon keeps its own list of listeners, so it is released separately, while m_actor is
    // still set.
    if (m_actor->Weapon()) UnbindWeapon(*m_actor->Weapon());
    m_actor->WeaponAttached.RemoveAll(this);
    m_actor->WeaponDetached.RemoveAll(this);
    m_actor->AttachmentAdded.RemoveAll(this);
    m_actor->HitPointsChanged.RemoveAll(this);
    m_actor->KilledOnServer.RemoveAll(this);
    m_animator->overrides = m_authoredOverrides;
    m_animator = nullptr;
    m_actor = nullptr;
}

bool ActorAnimatorController::IsOwner() const { return m_actor && m_actor->IsOwner(); }

void ActorAnimatorController::Update() {
    if (!IsOwner()) return;
    const bool moving = m_actor->Movement() && m_actor->Movement()->IsMoving();
    // The exchange stores the new value and compares the old one, so the parameter is written only
    // on a change. Setting off also ends a held attack.
    if (std::exchange(m_moving, moving) != moving) {
        SetBool("Moving", moving);
        if (moving && m_isAttacking) CancelHeldAttack();
    }
    // "Stun" is fed by the replicated state, on the owner too.
}

void ActorAnimatorController::SetAnimation(bool isTrigger, const std::string& id, bool value) {
    isTrigger ? SetTrigger(id) : SetBool(id, value);
}

void ActorAnimatorController::BindWeapon(IWeapon& weapon) {
    UseClipsFor(weapon.AnimationName());
    // The same weapon can be bound more than once, on attaching and again through WeaponAttached;
    // one request must still give one attack.
    weapon.FireRequest.AddUnique(this, &ActorAnimatorController::OnFireRequest);
    weapon.CancelFireRequest.AddUnique(this, &ActorAnimatorController::CancelHeldAttack);
}

void ActorAnimatorController::UnbindWeapon(IWeapon& weapon) {
    weapon.FireRequest.RemoveAll(this);
    weapon.CancelFireRequest.RemoveAll(this);
}

void ActorAnimatorController::OnFireRequest() {
    // m_isAttacking is true from entering the Attack state until leaving it, so requests made
    // during an attack are dropped, not queued.
    if (!IsOwner() || m_isAttacking || !m_actor->Weapon()) return;
    SetAnimation(m_actor->Weapon()->AnimationIsTrigger(), "Attack", true);
}

void ActorAnimatorController::CancelHeldAttack() {
    // An attack started by a trigger runs to its end by itself; only one held by a bool has
    // something to reset.
    if (IsOwner() && m_actor->Weapon() && !m_actor->Weapon()->AnimationIsTrigger()) SetBool("Attack", false);
}

// One run of the clip takes one period of the weapon, whatever the clip's own length.
void ActorAnimatorController::MatchAttackSpeed(float clipSeconds) {
    if (!IsOwner() || !m_actor->Weapon()) return;
    // RateOfFire is used as seconds per shot, and the modifier multiplies it, so a smaller one
    // attacks faster. A clip of 1 s with a period of 0.5 s plays at speed 2; a modifier of 0.5
    // cuts the period to 0.25 s and gives speed 4. A modifier of zero or less is ignored.
    float period = m_actor->Weapon()->RateOfFire();
    if (const float attackRate = m_actor->ActorDataModifier().AttackRate(); attackRate > 0) period *= attackRate;
    // A period of zero passes through as speed 0 and avoids the division.
    SetFloat("AttackSpeed", period > 0 ? clipSeconds / period : period);
}

void ActorAnimatorController::FireWeapon() {
    // The weapon is checked again because it may have been detached since the clip began.
    if (IsOwner() && m_actor->Weapon()) m_actor->Weapon()->Fire();
}

void ActorAnimatorController::FireSpecial() {
    if (IsOwner() && m_actor->SpecialMove()) m_actor->SpecialMove()->UseSpecial();
}

void ActorAnimatorController::OnAttachmentAdded(GameObject& attachment) {
    // Only the clips change here; fire requests are bound through WeaponAttached.
    if (const auto weapon = attachment.GetComponent<IWeapon>()) UseClipsFor(weapon->AnimationName());
}

void ActorAnimatorController::UseClipsFor(const std::string& animationName) {
    // An actor without any override sets keeps its clips quietly. If there are sets but none for
    // this name, a warning is logged and the current overrides stay.
    if (m_overrideAnimators.empty()) return;
    const auto overrides = m_overrideAnimators.find(animationName);
    if (overrides == m_overrideAnimators.end()) {
        return LogWarning("Animation override controller not found {}", animationName);
    }
    m_animator->overrides = overrides->second;
}

void ActorAnimatorController::OnHitPointsChanged(float current, float previous, float) {
    // Healing does not count as a hit, and the IsAlive test keeps the fatal blow from setting Hit
    // as well as Die.
    if (IsOwner() && current < previous && m_actor->IsAlive()) SetTrigger("Hit");
}

void ActorAnimatorController::OnStateEnter(const AnimatorStateInfo& state) {
    LogState("Enter", state);
    if (state.fullPathHash != ATTACK_STATE) return;
    m_isAttacking = true;
    // The speed is worked out on each entry, so a new weapon or modifier takes effect with the
    // next attack.
    MatchAttackSpeed(state.length);
}

void ActorAnimatorController::OnStateExit(const AnimatorStateInfo& state) {
    LogState("Exit", state);
    // This ends the wait in OnActorDeathCoroutine.
    if (state.fullPathHash == DIE_STATE) m_alive = false;
    if (state.fullPathHash == ATTACK_STATE) m_isAttacking = false;
}

void ActorAnimatorController::LogState(std::string_view step, const AnimatorStateInfo& state) const {
    for (const auto& [hash, name] : LOGGED_STATES) {
        if (hash == state.fullPathHash) m_actor->Log("{} {}", step, name);
    }
}

Routine ActorAnimatorController::OnActorDeathCoroutine(Ref<ActorController>) {
    const double deadline = Time::Now() + LONGEST_DEATH_SECONDS;
    // Without a Die state m_alive would never turn false, and the wait would last until the
    // deadline.
    if (!m_animator->graph->FindState("Die")) co_return;
    while (m_alive && Time::Now() < deadline) co_await EndOfFrame();
}

} // namespace vx::game
