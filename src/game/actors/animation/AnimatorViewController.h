#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/EventList.h"

namespace vx::game {

// Turns an animator's changes of state into event lists. The states in question need an AnimatorStateMachineBehaviour.
class AnimatorViewController : public Component {
public:
    static constexpr std::string_view DEFAULT_BASE_LAYER_ID = "Base Layer";
    static void Describe(TypeBuilder<AnimatorViewController>& type);

    // The full-path hash that the information about that state carries.
    static int AnimatorStateHash(std::string_view stateId, std::string_view baseLayerId = DEFAULT_BASE_LAYER_ID);

    vx::Animator& Animator() const { return *m_animator; }

protected:
    void OnEnable() override;

    EventList<const AnimatorStateInfo&> m_stateEnter, m_stateUpdate, m_stateExit;

private:
    friend class AnimatorStateMachineBehaviour;

    Ref<vx::Animator> m_animator; // by default the one on its own object
};

class AnimatorStateMachineBehaviour : public StateBehaviour {
public:
    void SetView(AnimatorViewController& view) { m_view = view; }

    void OnStateEnter(Animator&, const AnimatorStateInfo& state) override;
    void OnStateUpdate(Animator&, const AnimatorStateInfo& state) override;
    void OnStateExit(Animator&, const AnimatorStateInfo& state) override;

private:
    Ref<AnimatorViewController> m_view;
};

} // namespace vx::game
