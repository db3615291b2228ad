#pragma once

#include "engine/animation/AnimatorGraph.h"

namespace vx {
class GameObject;
}

namespace vx::game {

// Puts an effect at the actor's feet when the named state is entered, each time its clip loops, and when it is left.
class ActorInstantiateGameObjectAnimationStateMachineBehaviour : public StateBehaviour {
public:
    static void Describe(TypeBuilder<ActorInstantiateGameObjectAnimationStateMachineBehaviour>& type);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;

private:
    void Place(const GameObject* prefab, const Animator& animator, const AnimatorStateInfo& state) const;

    std::string m_animatorStateName;
    Ref<GameObject> m_onStateEnterPrefab, m_onStateUpdatePrefab, m_onStateExitPrefab;
    float m_normalizedTime = 0;
};

// Pairs a state with the name of a material parameter. It is data only.
class ActorMaterialParameterAnimationStateMachineBehaviour : public StateBehaviour {
public:
    static void Describe(TypeBuilder<ActorMaterialParameterAnimationStateMachineBehaviour>& type);

private:
    std::string m_animatorStateName;
    std::string m_parameterName;
};

} // namespace vx::game
