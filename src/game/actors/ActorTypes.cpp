/*
 * Adds the types of the actor code to a TypeRegistry in one unconditional function, in groups that
 * roughly follow the folders under actors. The types are passed as template arguments, so a new
 * one needs its declaration included above as well as its name in one of the lists. Nothing is
 * kept here between calls, and the registry is borrowed by reference.
 */
#include "game/actors/ActorTypes.h"
#include "engine/content/TypeRegistry.h"
#include "game/actors/ActorController.h"
#include "game/actors/ActorData.h"
#include "game/actors/ActorState.h"
#include "game/actors/UUID.h"
#include "game/actors/addons/ActorAttachmentController.h"
#include "game/actors/addons/ActorRadialIndicatorController.h"
#include "game/actors/addons/ActorSlotController.h"
#include "game/actors/addons/ActorSpawnAIEffectController.h"
#include "game/actors/addons/AiSkillsController.h"
#include "game/actors/addons/DeathHandlers.h"
#include "game/actors/animation/ActorAnimatorController.h"
#include "game/actors/animation/ActorStateBehaviours.h"
#include "game/actors/animation/AnimationRelays.h"
#include "game/actors/animation/AnimatorController.h"
#include "game/actors/animation/AnimatorViewController.h"
#include "game/actors/animation/PlayerActorAnimationEventController.h"
#include "game/actors/carried/ActorPickupController.h"
#include "game/actors/carried/BombPickupController.h"
#include "game/actors/input/AiBehaviourTreeActorInputController.h"
#include "game/actors/input/PlayerActorInputController.h"
#include "game/actors/movement/NavAgentMovementController.h"
#include "game/actors/movement/NavMeshController.h"
#include "game/actors/movement/NavigationService.h"
#include "game/actors/movement/OffMeshMovements.h"
#include "game/actors/steering/ActorLooking.h"
#include "game/actors/steering/ActorThreatDetectorController.h"
#include "game/actors/teams/ActorTargeting.h"
#include "game/actors/vision/ActorVision.h"
#include "game/actors/vision/ProjectileVision.h"

namespace vx::game {

void RegisterActorTypes(TypeRegistry& types) {
    types.Add<ActorController, ActorState, PlayerActorState, ActorData, ActorDataController, EnemyController, UUID>();
    // The interfaces behind these addons, such as IActorSlot and IActorAttachable, are not listed,
    // only the components that implement them. The two stack variants have entries of their own
    // beside ActorSlotController: they differ from it in MakeRoom alone and share its description.
    types.Add<ActorAttachmentController, ActorAttachController, ActorAttachmentPointController, ActorSlotController,
              ActorSlotStackExclusiveController, ActorSlotStackInclusiveController, ActorRadialIndicatorController,
              ActorSplitOnDeath, ActorInstantiateOnDeath, ActorSpawnAIEffectController, AiSkillsController>();
    types.Add<NavigationService, NavMeshController, PlatformAttach, NavAgentMovementController,
              JumpingActorMovementController, FlyingActorMovementController, TeleportActorMovementController>();
    types.Add<LookAtNearestEnemyController, DontLookController, ActorThreatDetectorController>();
    types.Add<PlayerActorInputController, AiBehaviourTreeActorInputController>();
    // This list mixes two families. ActorAnimatorController is a component on an actor, while the
    // last two entries derive from StateBehaviour and receive the enter, update and exit calls of
    // an animator state. Both kinds go through the same Add.
    types.Add<ActorAnimatorController, PlayerActorAnimationEventController, DefaultAnimationBehaviour,
              AnimationController, AnimationTrigger, AnimatorController, AnimatorViewController,
              AnimatorStateMachineBehaviour, ActorInstantiateGameObjectAnimationStateMachineBehaviour,
              ActorMaterialParameterAnimationStateMachineBehaviour>();
    types.Add<SphereActorVisionController, ConeActorVisionController, FullActorVisionFilterController,
              NoActorVisionFilterController, ParabolicProjectileVision, ActorSphereCollideController,
              ActorTargettingController>();
    types.Add<ActorPickupController, ActorPickupButtonController, BombPickupController>();
}

} // namespace vx::game
