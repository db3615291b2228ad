/*
 * Carries a weapon from the actor's hands through the blackboard to its use on a target. The
 * attaching leaf files the weapon there, and the moving and attacking leaves fetch it and fail
 * when it or the first target is absent. An attack then runs on the weapon's events, with its
 * outcome held in a status that evaluation reads.
 */
#include "game/behaviour/ai/WeaponLeaves.h"

#include "engine/base/Describe.h"
#include "game/actors/ActorController.h"
#include "game/behaviour/ai/AiBehaviourTreeController.h"
#include "game/combat/weapons/WeaponControllerBase.h"

namespace vx::game {

void AttachWeaponAiBehaviourTreeNode::Describe(TypeBuilder<AttachWeaponAiBehaviourTreeNode>& type) {
    type.Field("m_weapon", &AttachWeaponAiBehaviourTreeNode::m_weapon)
        .Field("m_detach", &AttachWeaponAiBehaviourTreeNode::m_detach);
}

BehaviourReturnStatus AttachWeaponAiBehaviourTreeNode::OnEnterBehaviour() {
    m_weapon = WeaponOr(m_weapon);
    // Runs for both settings. Before arming, it clears what an earlier entry left, so that
    // handlers do not pile up when the tree repeats this leaf.
    Disarm();
    if (m_detach) return Success;

    m_weapon->Attach(Actor());
    Actor().Destroyed.Add(this, &AttachWeaponAiBehaviourTreeNode::Disarm);
    Blackboard().Register(Ref<IWeapon>(m_weapon), AiBehaviourTreeController::WEAPON_KEY);
    return Success;
}

void AttachWeaponAiBehaviourTreeNode::Disarm() {
    Blackboard().Unregister<Ref<IWeapon>>(AiBehaviourTreeController::WEAPON_KEY);
    Actor().Destroyed.RemoveAll(this);
    if (m_weapon) m_weapon->Detach();
}

BehaviourReturnStatus MoveToTargetAiBehaviourTreeNode::OnEvaluate() {
    const Ref<ActorController> target = FirstTarget();
    const Ref<IWeapon> weapon = BlackboardWeapon();
    if (!target || !weapon) {
        // Without this the actor would walk on to the goal set by an earlier evaluation.
        Actor().StopMovement();
        return Failure;
    }

    const GameObject& goal = target->Object();
    const float distance = DistanceTo(goal.Position());
    if (weapon->CanHit(*target)) {
        Actor().StopMovement();
        return Report(Success, "Distance to {} is {}.  Stopped because of optimal distance", goal.Name(), distance);
    }
    // Repeated in each evaluation, since the target may have moved.
    MoveTo(goal.Position());
    return Report(Running, "Distance to {} is {}", goal.Name(), distance);
}

BehaviourReturnStatus AttackTargetAiBehaviourTreeNode::OnEnterBehaviour() {
    m_target = FirstTarget();
    if (!m_target) return Report(Failure, "No Target");
    const Ref<IWeapon> weapon = BlackboardWeapon();
    if (!weapon) return Report(Failure, "No Weapon");
    if (!weapon->CanHit(*m_target))
        return Report(Success, "Wanted to attack{} but weapon cannot hit", m_target->Object().Name());

    m_weapon = weapon;
    m_weapon->SetTarget(m_target);
    m_weapon->Fired.Add(this, &AttackTargetAiBehaviourTreeNode::OnFired);
    m_weapon->Detached.Add(this, [this] { Finish(Failure); });
    // Set before evaluating, because the field may still hold the last attack's result.
    m_status = Report(Running, "Attacking {}", m_target->Object().Name());
    return OnEvaluate();
}

BehaviourReturnStatus AttackTargetAiBehaviourTreeNode::OnEvaluate() {
    // Tested ahead of the status: a dead target means success even if the weapon was detached in
    // the meantime.
    if (!m_target || !m_target->IsAlive()) return Success;
    Actor().Object().SetRotation(RotationTowards(*m_target));
    if (m_status != Running) return m_status;
    if (!m_weapon) return Failure;

    // A request is ignored while an attack is under way, and a stun cuts the animation short: so keep asking.
    m_weapon->FireRequest();
    // Read after the request, so a shot that fires within it is reported at once.
    return m_status;
}

void AttackTargetAiBehaviourTreeNode::OnFired() {
    if (!m_weapon) return;
    // A trigger animation ends the attack with its first shot. Other weapons attack on until the
    // target is out of reach.
    if (m_weapon->AnimationIsTrigger() || !m_target) {
        Finish(Success);
    } else if (!m_weapon->CanHit(*m_target)) {
        Finish(Report(Success, "Was attacking {} but weapon can no longer hit", m_target->Object().Name()));
    }
}

void AttackTargetAiBehaviourTreeNode::Finish(Status status) {
    m_status = status;
    CeaseFire();
}

void AttackTargetAiBehaviourTreeNode::CeaseFire() {
    // Emptying the field first makes a second call harmless, as when Finish is followed by leaving
    // the leaf. The local reference serves for the rest.
    const Ref<IWeapon> weapon = std::exchange(m_weapon, {});
    if (!weapon) return;
    weapon->Fired.RemoveAll(this);
    weapon->Detached.RemoveAll(this);
    if (!weapon->AnimationIsTrigger()) weapon->CancelFireRequest();
}

void FireWeaponAiBehaviourTreeNode::Describe(TypeBuilder<FireWeaponAiBehaviourTreeNode>& type) {
    type.Field("m_weapon", &FireWeaponAiBehaviourTreeNode::m_weapon);
}

BehaviourReturnStatus FireWeaponAiBehaviourTreeNode::OnEnterBehaviour() {
    WeaponControllerBase& weapon = WeaponOr(m_weapon);
    // Drops the target of any earlier attack, so that this shot has none.
    weapon.SetTarget(nullptr);
    weapon.FireRequest();
    return Report(Success, "Fired weapon");
}

BehaviourReturnStatus CancelFiringAiBehaviourTreeNode::OnEnterBehaviour() {
    if (const Ref<IWeapon>& weapon = Actor().Weapon()) weapon->CancelFireRequest();
    return Success;
}

} // namespace vx::game
