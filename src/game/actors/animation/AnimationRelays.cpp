/*
 * Writes each state callback of an animator to the log and then raises the matching multicast, so
 * the log line precedes whatever the listeners do. The two components need no more here than their
 * descriptions, as their methods are forwarded inline.
 */
#include "game/actors/animation/AnimationRelays.h"

#include "engine/base/Describe.h"
#include "game/core/services/LogService.h"

namespace vx::game {

void DefaultAnimationBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {
    Log(animator, "OnStateEnter", state);
    AnimatorStateEnter(state);
}

void DefaultAnimationBehaviour::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {
    Log(animator, "OnStateUpdate", state);
    AnimatorStateUpdate(state);
}

void DefaultAnimationBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo& state) {
    Log(animator, "OnStateExit", state);
    AnimatorStateExit(state);
}

void DefaultAnimationBehaviour::Log(const Animator& animator, std::string_view step,
                                    const AnimatorStateInfo& state) const {
    // The state appears as the hash of its full path, so reading the log means comparing numbers
    // and not names.
    m_logService->LogFormat("DefaultAnimationBehaviour", "{} {} {}", animator.Object().Name(), step,
                            state.fullPathHash);
}

void AnimationController::Describe(TypeBuilder<AnimationController>& type) {
    type.Field("m_animator", &AnimationController::m_animator);
}

void AnimationTrigger::Describe(TypeBuilder<AnimationTrigger>& type) {
    // Clip events look these methods up by the given strings, so a string must change together
    // with the clips that use it.
    type.Method("OnAnimationStartTrigger", &AnimationTrigger::OnAnimationStartTrigger)
        .Method("OnAnimationEndTrigger", &AnimationTrigger::OnAnimationEndTrigger);
}

} // namespace vx::game
