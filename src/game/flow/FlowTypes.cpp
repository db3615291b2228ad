/*
 * Enters the services, components and mode definitions of the flow code into the TypeRegistry that
 * the caller passes. The types go in as template arguments, grouped by area: home and match,
 * modes, zones, spawning, triggers, hazards and camera. The function keeps no state of its own, so
 * its whole effect is on that registry. A further flow type needs its header among the includes
 * and its name in one of the lists.
 */
#include "game/flow/FlowTypes.h"
#include "engine/content/TypeRegistry.h"
#include "game/flow/GameService.h"
#include "game/flow/camera/CameraBehaviours.h"
#include "game/flow/camera/CameraController.h"
#include "game/flow/camera/CameraService.h"
#include "game/flow/features/ContinueGameModeFeature.h"
#include "game/flow/hazards/ExplodingBarrelController.h"
#include "game/flow/hazards/HazardComponent.h"
#include "game/flow/hazards/Traps.h"
#include "game/flow/home/HomeController.h"
#include "game/flow/home/RestoreGameController.h"
#include "game/flow/match/MatchController.h"
#include "game/flow/match/MatchPlayerController.h"
#include "game/flow/modes/GameModeController.h"
#include "game/flow/modes/GameModeDefinition.h"
#include "game/flow/scripting/KeyLocks.h"
#include "game/flow/scripting/NetworkTriggers.h"
#include "game/flow/scripting/SwitchController.h"
#include "game/flow/scripting/TextTimerController.h"
#include "game/flow/scripting/Triggers.h"
#include "game/flow/spawning/EnemySpawnerAiPathController.h"
#include "game/flow/spawning/EnemySpawners.h"
#include "game/flow/spawning/Lifetimes.h"
#include "game/flow/zones/EnemyZoneController.h"
#include "game/flow/zones/ZoneBoundingVolumeController.h"
#include "game/flow/zones/ZoneConnections.h"
#include "game/flow/zones/ZoneKinds.h"
#include "game/flow/zones/ZoneMarkers.h"
#include "game/flow/zones/ZoneService.h"

namespace vx::game {

void RegisterFlowTypes(TypeRegistry& types) {
    // GameController has no entry, although GameService is built on it: GameService::Initialize
    // gets its controller from GetOrCreateController.
    types.Add<GameService, HomeController, RestoreGameController>();
    types.Add<GameModeController, MatchController, MatchPlayerController, ContinueGameModeFeature>();
    // These are the concrete modes. GameModeDefinition, the type through which GameService holds
    // and searches its modes, is not itself listed.
    types.Add<DefaultGameModeDefinition, LinearGameModeDefinition, OutrunGameModeDefinition, TenRoomGameModeDefinition,
              DevelopmentGameModeDefinition, FtueGameModeDefinition, TestMechanicsGameModeDefinition>();

    types.Add<ZoneService, ZoneController, CorridorZoneController, EnemyZoneController, OpenZoneController,
              HealZoneController, ShopZoneController, EndZoneController>();
    // ZoneBoundingVolumeController supplies the collider whose bounds decide the camera distance
    // when the active zone changes.
    types.Add<ZoneBoundingVolumeController, ZoneConnectionAnchorController, FtueDungeonDoorController,
              PlayerSpawnPlaneController, RoomBoundsPlaneController, RoomFloorController,
              SpawnEnemiesColliderController, DoorZoneConnectionController>();

    types.Add<GameObjectSpawnerController, EnemySpawnerController, MultiEnemySpawnerSpawnerController,
              MultipleEnemySpawnerController, EnemySpawnerAiPathController, InstantiateGameObjectController>();
    // LifetimeController is the one that GameService::DestroyHook looks for on an object that goes
    // away.
    types.Add<AutoFreeParticleSystemOnFinishController, LifetimeController, LocalDestroyController,
              LocalParticleLifetimeController, ParticleLifetimeController>();

    types.Add<LocalTriggerController, ColliderTrigger, ActorColliderTrigger, TimerTrigger, TriggerController,
              TriggerSwitchController, ActorDestroyTriggerController>();
    types.Add<ActorsEnterTriggerController, ActorsLeaveTriggerController, TeamKilledEventController>();
    types.Add<KeyColliderTrigger, TriggerEventController, SwitchController, EnvironmentLightController,
              TextTimerController>();
    types.Add<HazardComponent, ExplodingBarrelController, SpikePitController, SpikeTrapController,
              FloorSwitchController, TrapTriggerController>();

    // A type is entered even if it has nothing to describe: CameraPlaneController is a bare marker
    // without fields or a Describe of its own.
    types.Add<CameraService, CameraController, AdjustCameraDistanceFromZoneBoundsController,
              CameraAudioListenerTrackFollowController, CameraPostProfileSwitchController, AutoTriggerImpulseController,
              CameraSelectionController, CameraPlaneController>();
}

} // namespace vx::game
