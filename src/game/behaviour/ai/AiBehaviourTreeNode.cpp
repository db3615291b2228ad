/*
 * Ties a node to one tree and one actor, and gives the leaves their common means of reading
 * targets and weapons from the blackboard, looking for enemies, measuring distance and steering.
 * Reset has to come before any of them, because Tree() and Actor() dereference what it stores.
 * Blackboard lookups answer with null when the entry is missing, so callers test the result.
 */
#include "game/behaviour/ai/AiBehaviourTreeNode.h"

#include "game/actors/ActorController.h"
#include "game/behaviour/ai/AiBehaviourTreeController.h"
#include "game/combat/weapons/WeaponControllerBase.h"
#include "game/flow/GameService.h"

namespace vx::game {

void AiBehaviourTreeNode::Reset(AiBehaviourTreeController& tree, ActorController& actor) {
    m_tree = tree;
    m_actor = actor;
    // Comes last, so that an OnReset that uses Actor() or Tree(), as the patrol and the animation
    // leaves do, finds them set.
    ResetNode();
}

DependencyInjectionContext& AiBehaviourTreeNode::Blackboard() const { return Tree().Context(); }

ActorList* AiBehaviourTreeNode::Targets() const {
    return Blackboard().Resolve<ActorList>(AiBehaviourTreeController::TARGETS_KEY);
}

Ref<ActorController> AiBehaviourTreeNode::FirstTarget() const {
    const ActorList* targets = Targets();
    const Ref<ActorController> first = targets && !targets->empty() ? targets->front() : nullptr;
    // A dead head gives null even while later entries live; the list is not searched further.
    return first && first->IsAlive() ? first : nullptr;
}

Ref<IWeapon> AiBehaviourTreeNode::BlackboardWeapon() const {
    const Ref<IWeapon>* weapon = Blackboard().Resolve<Ref<IWeapon>>(AiBehaviourTreeController::WEAPON_KEY);
    return weapon ? *weapon : nullptr;
}

WeaponControllerBase& AiBehaviourTreeNode::WeaponOr(const Ref<WeaponControllerBase>& configured) const {
    // The fallback is dereferenced at once, so a node left without a weapon needs an actor that
    // carries one.
    return configured ? *configured : *Actor().GetComponentInChildren<WeaponControllerBase>();
}

Ref<ActorController> AiBehaviourTreeNode::VisibleEnemy() const {
    const ActorList enemies = GetService<GameService>().TargetActors(Actor(), false);
    return enemies.empty() ? nullptr : enemies.front();
}

float AiBehaviourTreeNode::DistanceTo(Vec3 position) const { return Distance(Actor().Object().Position(), position); }

void AiBehaviourTreeNode::MoveTo(Vec3 destination) const {
    if (const Ref<IActorMovement>& movement = Actor().Movement()) movement->SetDestination(destination);
}

Quat AiBehaviourTreeNode::RotationTowards(const ActorController& target) const {
    const Vec3 direction = Normalized(Flat(target.Object().Position() - Actor().Object().Position()));
    // A target straight above or below leaves no flat direction to look along, so the actor keeps
    // its present rotation.
    return direction == Vec3(0) ? Actor().Object().Rotation() : LookRotation(direction);
}

std::string AiBehaviourTreeNode::LogName() const {
    return fmt::format("{} on actor {}", Name(), Actor().Object().Name());
}

BehaviourReturnStatus SucceederAiBehaviourTreeNode::OnEvaluateDecorator(Status status) {
    if (status == Running) return Report(Running, "{}is Running", Node().Name());
    return Report(Success, "Succeeding {} because it {}", Node().Name(), status == Success ? "succeeeded" : "failed");
}

} // namespace vx::game
