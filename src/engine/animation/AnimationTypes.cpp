/*
 * Registers the animation types, with AnimatorGraph tied to the "animators" folder.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/content/TypeRegistry.h"

namespace vx {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.AddFolder<AnimatorGraph>("animators");
    types.Add<Animator, AnimationClip, AnimationOverrides>();
}

} // namespace vx
