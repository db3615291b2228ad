/*
 * Spawns pooled effects at an actor's position as an animator state is entered, loops or is left.
 * The three callbacks share Place, which checks the prefab and the state; m_normalizedTime carries
 * the clip position from one update to the next. The second behaviour here only describes its
 * fields.
 */
#include "game/actors/animation/ActorStateBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/base/Describe.h"
#include "game/actors/ActorController.h"
#include "game/core/pools/LocalPrefabPool.h"
#include "game/flow/GameService.h"

namespace vx::game {

using EffectBehaviour = ActorInstantiateGameObjectAnimationStateMachineBehaviour;
using MaterialBehaviour = ActorMaterialParameterAnimationStateMachineBehaviour;

void EffectBehaviour::Describe(TypeBuilder<EffectBehaviour>& type) {
    type.Field("m_animatorStateName", &EffectBehaviour::m_animatorStateName)
        .Field("m_onStateEnterPrefab", &EffectBehaviour::m_onStateEnterPrefab)
        .Field("m_onStateUpdatePrefab", &EffectBehaviour::m_onStateUpdatePrefab)
        .Field("m_onStateExitPrefab", &EffectBehaviour::m_onStateExitPrefab);
}

void EffectBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {
    // Starting from zero keeps a position left over from the last visit from looking like a loop.
    m_normalizedTime = 0;
    Place(m_onStateEnterPrefab, animator, state);
}

void EffectBehaviour::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {
    const float withinLoop = Repeat(state.normalizedTime, 1);
    // A position lower than the last one means that the clip has wrapped. Going from 0.9 to 1.1
    // gives 0.1 after 0.9 and places an effect; the following 1.3 gives 0.3 after 0.1 and does
    // not.
    if (withinLoop < std::exchange(m_normalizedTime, withinLoop)) Place(m_onStateUpdatePrefab, animator, state);
}

void EffectBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo& state) {
    Place(m_onStateExitPrefab, animator, state);
}

// From the game's pool, because that is where effects return themselves to.
void EffectBehaviour::Place(const GameObject* prefab, const Animator& animator, const AnimatorStateInfo& state) const {
    // An unset prefab means no effect for that moment. The name is compared by its short hash, so
    // it is written without the layer.
    if (!prefab || state.shortNameHash != AnimatorHash(m_animatorStateName)) return;
    // The effect takes the actor's position, not the animator's own, so there must be an
    // ActorController on the animator's object or above it.
    const Vec3 position = animator.GetComponentInParent<ActorController>()->Object().Position();
    GetService<GameService>().PrefabPool().Instantiate(*prefab, position);
}

void MaterialBehaviour::Describe(TypeBuilder<MaterialBehaviour>& type) {
    type.Field("m_animatorStateName", &MaterialBehaviour::m_animatorStateName)
        .Field("m_parameterName", &MaterialBehaviour::m_parameterName);
}

} // namespace vx::game
