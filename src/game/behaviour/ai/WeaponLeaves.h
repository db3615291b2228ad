#pragma once

// The leaves that take up a weapon, close in with it and use it.

#include "game/behaviour/ai/AiBehaviourTreeNode.h"

namespace vx::game {

// Arms the actor and puts the weapon on the blackboard, or disarms it. A tree needs this in every cycle that attacks.
class AttachWeaponAiBehaviourTreeNode final : public AiBehaviourTreeNode {
public:
    static void Describe(TypeBuilder<AttachWeaponAiBehaviourTreeNode>& type);

private:
    Status OnEnterBehaviour() override;
    void Disarm();

    Ref<WeaponControllerBase> m_weapon;
    bool m_detach = false;
};

// Walks towards the first target until the blackboard's weapon can hit it.
class MoveToTargetAiBehaviourTreeNode final : public AiBehaviourTreeNode {
    Status OnEvaluate() override;
};

// Faces the first target and attacks it: once with a weapon whose animation is a trigger, and otherwise for as long as
// the weapon can hit.
class AttackTargetAiBehaviourTreeNode final : public AiBehaviourTreeNode {
    Status OnEnterBehaviour() override;
    Status OnEvaluate() override;
    void OnLeaveBehaviour() override { CeaseFire(); }
    void OnReset() override { CeaseFire(); }
    void OnFired();
    void Finish(Status status);
    void CeaseFire();

    Ref<ActorController> m_target;
    Ref<IWeapon> m_weapon;
    Status m_status = Running;
};

// Attacks at nothing in particular, and does not wait for the shot.
class FireWeaponAiBehaviourTreeNode final : public AiBehaviourTreeNode {
public:
    static void Describe(TypeBuilder<FireWeaponAiBehaviourTreeNode>& type);

private:
    Status OnEnterBehaviour() override;

    Ref<WeaponControllerBase> m_weapon;
};

class CancelFiringAiBehaviourTreeNode final : public AiBehaviourTreeNode {
    Status OnEnterBehaviour() override;
};

} // namespace vx::game
