/*
 * Puts an animator's triggers and bools behind an interface whose implementation sends them as
 * events. Arriving events end in the free function Apply, the one place where they become
 * parameters.
 */
#pragma once

#include "game/network/ReplicatedEventListener.h"

namespace vx::game {

class IAnimaitonEvent {
public:
    virtual ~IAnimaitonEvent() = default;
    virtual void SetTrigger(const std::string& id) = 0;
    virtual void SetBool(const std::string& id, bool value) = 0;
};

// Sets the parameters of an entity's animator on every peer.
class AnimatorController : public ReplicatedEventListener<ITransformState>, public IAnimaitonEvent {
public:
    static void Describe(TypeBuilder<AnimatorController>& type);

    void SetTrigger(const std::string& id) override;
    void SetBool(const std::string& id, bool value) override;
    void OnEvent(const ActorAnimatorEvent& event) override;

private:
    Ref<Animator> m_animator;
};

// Takes its animator as an argument, so it needs no controller.
void Apply(const ActorAnimatorEvent& event, Animator& animator);

} // namespace vx::game
