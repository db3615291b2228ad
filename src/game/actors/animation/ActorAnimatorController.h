#pragma once

#include "engine/animation/Animator.h"
#include "game/actors/ActorInterfaces.h"

namespace vx::game {

class IWeapon;

// Keeps an actor's animator in step with the actor. The owner sets the parameters, which replicate; the attack runs at
// the weapon's rate, and its clip's FireWeapon event is what fires the shot.
//
// The graph has the states Moving, Hit, Die, Stun and Attack, each with a DefaultAnimationBehaviour, and the parameters
// Moving and Stun (bools), Hit and Die (triggers), Attack (either) and AttackSpeed. It leaves Die when that is over.
class ActorAnimatorController : public Component, public IActorAttachable, public IActorDeathCoroutine {
public:
    static void Describe(TypeBuilder<ActorAnimatorController>& type);

    void AttachToActor(ActorController& actor) override;
    void DetachFromActor() override;
    Routine OnActorDeathCoroutine(Ref<ActorController> actor) override;

    // Clip events
    void FireWeapon();
    void FireSpecial();

    void SetFloat(const std::string& id, float value) { m_animator->SetFloat(id, value); }
    void SetTrigger(const std::string& id) { m_animator->SetTrigger(id); }
    void SetBool(const std::string& id, bool value) { m_animator->SetBool(id, value); }
    void SetAnimation(bool isTrigger, const std::string& id, bool value);

private:
    void Update() override;
    bool IsOwner() const;

    void BindWeapon(IWeapon& weapon);
    void UnbindWeapon(IWeapon& weapon);
    void OnFireRequest();
    void CancelHeldAttack();
    void MatchAttackSpeed(float clipSeconds);
    void OnAttachmentAdded(GameObject& attachment);
    void UseClipsFor(const std::string& animationName);
    void OnHitPointsChanged(float current, float previous, float maximum);
    void OnStateEnter(const AnimatorStateInfo& state);
    void OnStateExit(const AnimatorStateInfo& state);
    void LogState(std::string_view step, const AnimatorStateInfo& state) const;

    std::map<std::string, Ref<AnimationOverrides>> m_overrideAnimators; // by the weapon's animation name

    Ref<ActorController> m_actor;
    Ref<Animator> m_animator;
    Ref<AnimationOverrides> m_authoredOverrides;
    bool m_moving = false;
    bool m_isAttacking = false;
    bool m_alive = true; // until the Die state has been left
};

} // namespace vx::game
