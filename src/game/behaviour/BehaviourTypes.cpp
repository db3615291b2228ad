/*
 * Adds the concrete behaviour classes to the type registry, in one group for the trees that steer
 * enemies and one for those that script rooms. The single public function runs both groups. A new
 * node class belongs in the group of its own tree kind.
 */
#include "game/behaviour/BehaviourTypes.h"

#include "engine/content/TypeRegistry.h"
#include "game/behaviour/ai/AiBehaviourTreeController.h"
#include "game/behaviour/ai/MovementLeaves.h"
#include "game/behaviour/ai/PacingLeaves.h"
#include "game/behaviour/ai/TargetLeaves.h"
#include "game/behaviour/ai/Waypoints.h"
#include "game/behaviour/ai/WeaponLeaves.h"
#include "game/behaviour/scripts/InterfaceLeaves.h"
#include "game/behaviour/scripts/MatchLeaves.h"
#include "game/behaviour/scripts/StagingLeaves.h"

namespace vx::game {
namespace {

void RegisterAiTypes(TypeRegistry& types) {
    // The branch templates are not listed themselves; what is registered is the concrete class
    // that each tree kind makes of them. RepeatUntilFail and Succeeder appear for this kind only.
    types.Add<AiBehaviourTreeController, SequenceAiBehaviourTreeNode, SelectorAiBehaviourTreeNode,
              InverterAiBehaviourTreeNode, RepeaterAiBehaviourTreeNode, RepeatUntilFailAiBehaviourTreeNode,
              SucceederAiBehaviourTreeNode>();
    types.Add<FindAllTargetsAiBehaviourTreeNode, CanSeeAiBehaviourTreeNode, CanHitAiBehaviourTreeNode,
              CanPathAiBehaviourTreeNode, SortActorsByDistanceBehaviourNode, ClearTargetsAiBehaviourTreeNode>();
    types.Add<AttachWeaponAiBehaviourTreeNode, MoveToTargetAiBehaviourTreeNode, AttackTargetAiBehaviourTreeNode,
              FireWeaponAiBehaviourTreeNode, CancelFiringAiBehaviourTreeNode>();
    // The spelling of class names varies across these lists, as in AIBehaviour beside AiBehaviour
    // and Behavior beside Behaviour, so a search for a type should allow for both.
    types.Add<FollowPathAiBehaviourTreeNode, WanderAiBehaviourTreeNode, MoveToTransformAiBehaviourTreeNode,
              MoveToZoneCentreAiBehaviourTreeNode, SearchForLastAttackerAiBehaviourTreeNode,
              RotateTowardsAiBehaviourTreeNode, MoveToDoorAiBehaviourTreeNode, MoveToHealShieldAiBehaviourTreeNode,
              CanHealAiBehaviourTreeNode, DoorIsOpenAiBehaviourTreeNode, SupplyDropHasLandedAIBehaviourTreeNode>();
    // Waiting, playing an animation and instantiating an object have a separate class in each
    // group, because a leaf derives from the node class of its own kind.
    types.Add<WaitAiBehaviourTreeNode, WaitUntilEnterAnimationStateAiBehaviourTreeNode,
              WaitUntilExitAnimationStateAiBehaviourTreeNode, PlayAnimationAiBehaviourTreeNode,
              ActorFloatingTextAiBehaviourTreeNode, InstantiateGameObjectAiBehaviourTreeNode>();
    types.Add<WaypointController, DelayWaypointController>();
}

void RegisterScriptTypes(TypeRegistry& types) {
    // A branch collects only child components of its own node class, so scripts need their own
    // sequence, selector, inverter and repeater beside the AI ones. RoomBehaviourTreeController
    // adds no members to its base but is a type of its own, and is therefore listed too.
    types.Add<BehaviourTreeController, RoomBehaviourTreeController, SequenceBehaviourTreeNode,
              SelectorBehaviourTreeNode, InverterBehaviourTreeNode, RepeaterBehaviourTreeNode>();
    types.Add<DialogPushBehaviourTreeNode, BossDialogPushBehaviourTreeNode, DialogPopBehaviourTreeNode,
              ScreenChangeBehaviorTreeNode, RemoveScreenBehaviourTreeNode, ShowHideHudBehaviorTreeNode,
              DestroyMatchHudBehaviourTreeNode, DynamicMessageBehaviourTreeNode>();
    types.Add<SetCameraBehaviourTreeNode, PushCameraBehaviourTreeNode, PushVirtualCameraBehaviourTreeNode,
              PopCameraBehaviourTreeNode, PlayAudioBGMBehaviourTreeNode, StopAudioBGMBehaviourTreeNode,
              PlayAudioSfxBehaviorTreeNode, InstantiateGameObjectBehaviourTreeNode, WaitBehaviourTreeNode>();
    // Abstract helpers such as ActionBehaviourTreeNode stay out of the list, as they cannot be
    // instantiated.
    types.Add<EndMatchBehaviourTreeNode, AttachAllActorInputBehaviourTreeNode, ActorInputBehaviorTreeNode,
              SetAnimatorBoolBehaviourTreeNode, PlayAnimationBehaviourTreeNode, SetMatchPlayerActorBehaviourTreeNode,
              SetActorDestinationBehaviourTreeNode, PlayActorAnimationBehaviourTreeNode>();
}

} // namespace

void RegisterBehaviourTypes(TypeRegistry& types) {
    RegisterAiTypes(types);
    RegisterScriptTypes(types);
}

} // namespace vx::game
