#pragma once

// Small classes that pass what happens in an animator on to code that listens.

#include "engine/animation/Animator.h"

namespace vx::game {

class LogService;

struct AnimatorStateNotifications {
    Multicast<const AnimatorStateInfo&> AnimatorStateEnter, AnimatorStateUpdate, AnimatorStateExit;
};

// The state behaviour through which an actor's animation bridge and its AI follow the states.
class DefaultAnimationBehaviour : public StateBehaviour, public AnimatorStateNotifications {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;

private:
    void Log(const Animator& animator, std::string_view step, const AnimatorStateInfo& state) const;

    ServiceRef<LogService> m_logService;
};

// The same notifications on a component, for whoever feeds them in.
class AnimationController : public Component, public AnimatorStateNotifications {
public:
    static void Describe(TypeBuilder<AnimationController>& type);

    const Ref<vx::Animator>& Animator() const { return m_animator; }
    void OnStateEnter(const AnimatorStateInfo& state) { AnimatorStateEnter(state); }
    void OnStateUpdate(const AnimatorStateInfo& state) { AnimatorStateUpdate(state); }
    void OnStateExit(const AnimatorStateInfo& state) { AnimatorStateExit(state); }

private:
    Ref<vx::Animator> m_animator;
};

// Takes the two clip events that mark an animation's start and end.
class AnimationTrigger : public Component {
public:
    static void Describe(TypeBuilder<AnimationTrigger>& type);

    void OnAnimationStartTrigger() { OnAnimationStartEvent(); }
    void OnAnimationEndTrigger() { OnAnimationEndEvent(); }

    Multicast<> OnAnimationStartEvent, OnAnimationEndEvent;
};

} // namespace vx::game
