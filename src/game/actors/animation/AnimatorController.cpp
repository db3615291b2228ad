/*
 * Turns each parameter change into an event sent through the entity, and touches the animator only
 * when such an event arrives in OnEvent. The setters therefore have no direct effect on the
 * animator of the peer that calls them.
 */
#include "game/actors/animation/AnimatorController.h"

#include "engine/animation/Animator.h"
#include "engine/base/Describe.h"

namespace vx::game {

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
    type.Field("m_animator", &AnimatorController::m_animator).Method("SetTrigger", &AnimatorController::SetTrigger);
}

void AnimatorController::SetTrigger(const std::string& id) {
    Entity()->Send(ActorAnimatorEvent{.isTrigger = true, .id = id, .value = true});
}

void AnimatorController::SetBool(const std::string& id, bool value) {
    Entity()->Send(ActorAnimatorEvent{.id = id, .value = value});
}

void AnimatorController::OnEvent(const ActorAnimatorEvent& event) { Apply(event, *m_animator); }

void Apply(const ActorAnimatorEvent& event, Animator& animator) {
    if (event.isTrigger) {
        // The event's value is not read for a trigger.
        animator.SetTrigger(event.id);
    } else {
        animator.SetBool(event.id, event.value);
    }
}

} // namespace vx::game
