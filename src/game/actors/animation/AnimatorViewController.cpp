/*
 * Hands the callbacks of an animator's states to the event lists of a view component. On enabling,
 * the view gives itself to each matching behaviour of its animator, and the behaviours then raise
 * the view's lists directly.
 */
#include "game/actors/animation/AnimatorViewController.h"

namespace vx::game {

void AnimatorViewController::Describe(TypeBuilder<AnimatorViewController>& type) {
    type.Field("_animator", &AnimatorViewController::m_animator)
        .Field("_stateEnter", &AnimatorViewController::m_stateEnter)
        .Field("_stateUpdate", &AnimatorViewController::m_stateUpdate)
        .Field("_stateExit", &AnimatorViewController::m_stateExit);
}

int AnimatorViewController::AnimatorStateHash(std::string_view stateId, std::string_view baseLayerId) {
    // The layer goes in front: a state "Idle" on the default layer is hashed as "Base Layer.Idle".
    return AnimatorHash(fmt::format("{}.{}", baseLayerId, stateId));
}

void AnimatorViewController::OnEnable() {
    if (!m_animator) m_animator = GetComponent<vx::Animator>();
    for (const auto& behaviour : m_animator->Behaviours<AnimatorStateMachineBehaviour>()) behaviour->SetView(*this);
}

void AnimatorStateMachineBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo& state) {
    // The view is empty until OnEnable has set it, and callbacks before that are dropped.
    if (m_view) m_view->m_stateEnter(state);
}

void AnimatorStateMachineBehaviour::OnStateUpdate(Animator&, const AnimatorStateInfo& state) {
    if (m_view) m_view->m_stateUpdate(state);
}

void AnimatorStateMachineBehaviour::OnStateExit(Animator&, const AnimatorStateInfo& state) {
    if (m_view) m_view->m_stateExit(state);
}

} // namespace vx::game
