/*
 * Adds the camera types, from directors to target groups, to the registry passed in.
 */
#include "engine/camera/CameraTypes.h"

#include "engine/camera/CameraRig.h"
#include "engine/camera/TargetGroup.h"
#include "engine/content/TypeRegistry.h"

namespace vx {

void RegisterCameraTypes(TypeRegistry& types) {
    types.Add<CameraDirector, CameraFraming, ImpulseSource, TargetGroup, VirtualCamera>();
}

} // namespace vx
