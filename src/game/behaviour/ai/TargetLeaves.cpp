/*
 * Maintains the list of targets that the tree's leaves share on the blackboard under one key. The
 * finding leaf puts it there, filters and sorting replace it with a narrower or reordered one, and
 * the clearing leaf removes it. Finding has to come first, as filters and sorting find nothing to
 * work on without a list. The callbacks given at registration report the head of the list to the
 * actor and keep the Killed subscriptions in step.
 */
#include "game/behaviour/ai/TargetLeaves.h"

#include "engine/base/Describe.h"
#include "engine/navigation/NavAgent.h"
#include "game/actors/ActorController.h"
#include "game/behaviour/ai/AiBehaviourTreeController.h"
#include "game/combat/weapons/WeaponControllerBase.h"
#include "game/flow/GameService.h"

namespace vx::game {

constexpr std::string_view TARGETS = AiBehaviourTreeController::TARGETS_KEY;

void FindAllTargetsAiBehaviourTreeNode::Describe(TypeBuilder<FindAllTargetsAiBehaviourTreeNode>& type) {
    type.Field("m_lineOfSight", &FindAllTargetsAiBehaviourTreeNode::m_lineOfSight);
}

BehaviourReturnStatus FindAllTargetsAiBehaviourTreeNode::OnEnterBehaviour() {
    // Taken off before the search, so that finding nobody leaves no old list behind.
    Blackboard().Unregister<ActorList>(TARGETS);
    ActorList targets = GetService<GameService>().TargetActors(Actor(), m_lineOfSight);
    if (targets.empty()) {
        // Needed even after Unregister: a list that vanished with its blackboard never ran its
        // callback, and its subscriptions are still in m_watched.
        Watch({});
        return Report(Failure, "No target found");
    }
    Blackboard().Register(
        std::move(targets), TARGETS, [this](const ActorList& list) { OnRegistered(list); },
        [this](const ActorList& list) { OnUnregistered(list); });
    return Report(Success, "Targets found");
}

void FindAllTargetsAiBehaviourTreeNode::OnRegistered(const ActorList& targets) {
    if (!targets.empty()) Actor().TargetSpotted(targets.front());
    Watch(targets);
}

void FindAllTargetsAiBehaviourTreeNode::OnUnregistered(const ActorList& targets) {
    if (!targets.empty()) Actor().TargetCleared(targets.front());
    Watch({});
}

// A list that goes with its blackboard is never unregistered, so the subscriptions are kept track of here.
void FindAllTargetsAiBehaviourTreeNode::Watch(const ActorList& targets) {
    // The exchange stores the new list while the loop walks the old one. Dropping all the old
    // subscriptions before adding new ones leaves a target in both lists with just one: from {A,
    // B} to {B, C}, B is removed and then added once.
    for (const Ref<ActorController>& watched : std::exchange(m_watched, targets)) {
        if (watched) watched->Killed.RemoveAll(this);
    }
    for (const Ref<ActorController>& target : m_watched) {
        if (target)
            target->Killed.Add(this, [this](ActorController& killed, DestroyActorReason) { OnTargetKilled(killed); });
    }
}

void FindAllTargetsAiBehaviourTreeNode::OnTargetKilled(ActorController& target) {
    target.Killed.RemoveAll(this);
    ActorList* targets = Targets();
    // The blackboard may have been emptied since the target was watched, so the list is looked up
    // again and may be gone.
    if (!targets || targets->empty()) return;
    // Has to be read before the erase, which changes the head. Only the head was reported as
    // spotted, so only its death is reported as cleared.
    const bool wasFirst = targets->front() == &target;
    std::erase(*targets, &target);
    if (wasFirst) Actor().TargetCleared(&target);
}

BehaviourReturnStatus TargetFilterAiBehaviourTreeNode::OnEnterBehaviour() {
    const ActorList* targets = Targets();
    if (!targets) return Failure;

    const auto passes = [this](const Ref<ActorController>& target) {
        return target && target->IsAlive() && Filter(*target);
    };
    // A dead or missing head fails the whole filter, even if later targets would pass.
    const auto found = FirstTarget() ? std::ranges::find_if(*targets, passes) : targets->end();
    const bool passed = found != targets->end();
    // At most one target is left: if B and C of {A, B, C} pass, the list becomes {B}. On failure
    // an empty list stays registered rather than none.
    Blackboard().Set(passed ? ActorList{*found} : ActorList(), TARGETS);
    return passed ? Success : Failure;
}

BehaviourReturnStatus CanSeeAiBehaviourTreeNode::OnEnterBehaviour() {
    // The list is narrowed but the verdict is dropped, so the sequence goes on even when nobody
    // passed and the list is now empty.
    TargetFilterAiBehaviourTreeNode::OnEnterBehaviour();
    return Success;
}

void CanHitAiBehaviourTreeNode::Describe(TypeBuilder<CanHitAiBehaviourTreeNode>& type) {
    type.Field("m_weapon", &CanHitAiBehaviourTreeNode::m_weapon);
}

bool CanHitAiBehaviourTreeNode::Filter(ActorController& target) const { return WeaponOr(m_weapon).CanHit(target); }

bool CanPathAiBehaviourTreeNode::Filter(ActorController& target) const {
    const Ref<NavAgent> agent = Actor().GetComponent<NavAgent>();
    // A path that ends short of the target does not count, and an actor without a NavAgent lets no
    // target pass.
    return agent && agent->FindPath(target.Object().Position()).IsComplete();
}

BehaviourReturnStatus SortActorsByDistanceBehaviourNode::OnEnterBehaviour() {
    if (!FirstTarget()) return Failure;
    // FirstTarget has shown that the list exists. The sort works on a copy, and Set then publishes
    // the finished order in one step.
    ActorList targets = *Targets();
    EraseEmpty(targets);
    GetService<GameService>().SortByDistance(targets, Actor());
    Blackboard().Set(std::move(targets), TARGETS);
    return Success;
}

BehaviourReturnStatus ClearTargetsAiBehaviourTreeNode::OnEnterBehaviour() {
    Blackboard().Unregister<ActorList>(TARGETS);
    return Success;
}

} // namespace vx::game
