/*
 * Gathers the component and asset types of engine and game into one registry, which the
 * application hands to Content::Open. Modules add their types through their own Register
 * functions, and the few that belong to no such module are added here. The registry is filled on
 * the first call of AllTypes and is constant from then on.
 */
#include "game/Types.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/replication/ReplicationTypes.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/ToolkitTypes.h"
#include "game/actors/ActorTypes.h"
#include "game/behaviour/BehaviourTypes.h"
#include "game/boot/BootController.h"
#include "game/boot/ServiceInstaller.h"
#include "game/combat/CombatTypes.h"
#include "game/core/CoreTypes.h"
#include "game/debug/DebugAnimationStateMachineBehaviour.h"
#include "game/debug/DebugPanelController.h"
#include "game/debug/DebugTools.h"
#include "game/flow/FlowTypes.h"
#include "game/network/NetworkTypes.h"
#include "game/progression/ProgressionTypes.h"
#include "game/ui/InterfaceTypes.h"

namespace vx::game {
namespace {

// What stands beside the application, knowing every service: the boot and the developers' tools.
void RegisterApplicationTypes(TypeRegistry& types) {
    types.Add<BootController, ServiceInstaller>();
    // The tools are registered without any condition, so this list is the same in development
    // builds and in others.
    types.Add<AssertController, AssertPopupController, CameraScreenCaptureComponent, CheatButtonController,
              CheatsScreenController, DebugAnimationStateMachineBehaviour, DebugPanelController,
              DebugPerformanceMetricsHudController, DebugSelectDungeonController>();
}

} // namespace

const TypeRegistry& AllTypes() {
    // The lambda lets the registry be filled step by step and still end up const. C++ runs the
    // initialiser of a local static once, even when several threads arrive together.
    static const TypeRegistry TYPES = [] {
        TypeRegistry types;
        // A new module needs its call in this list, as nothing here finds types by itself.
        RegisterRenderTypes(types);
        RegisterCameraTypes(types);
        RegisterAnimationTypes(types);
        RegisterAudioTypes(types);
        RegisterTweenTypes(types);
        RegisterPhysicsTypes(types);
        RegisterNavigationTypes(types);
        RegisterToolkitTypes(types);
        RegisterCoreTypes(types);
        RegisterProgressionTypes(types);
        RegisterInterfaceTypes(types);
        RegisterMatchInterfaceTypes(types);
        RegisterReplicationTypes(types);
        RegisterNetworkTypes(types);
        RegisterFlowTypes(types);
        RegisterActorTypes(types);
        RegisterCombatTypes(types);
        RegisterBehaviourTypes(types);
        RegisterApplicationTypes(types);
        return types;
    }();
    return TYPES;
}

} // namespace vx::game
