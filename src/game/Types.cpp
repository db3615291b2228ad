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
#include "game/behaviour/BehaviourTypes.h"

namespace vx::game {

const TypeRegistry& AllTypes() {
    static const TypeRegistry TYPES = [] {
        TypeRegistry types;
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
        return types;
    }();
    return TYPES;
}

} // namespace vx::game
