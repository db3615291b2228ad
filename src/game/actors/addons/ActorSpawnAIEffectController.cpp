/*
 * Plays a short punch of the actor's scale on attaching. Detaching stops the tween and puts back
 * the scale that was recorded before it began.
 */
#include "game/actors/addons/ActorSpawnAIEffectController.h"

#include "engine/tween/Tween.h"
#include "game/actors/ActorController.h"

namespace vx::game {

void ActorSpawnAIEffectController::AttachToActor(ActorController& actor) {
    m_body = actor.Object();
    m_scale = m_body->LocalScale();
    tween::PunchScale(*m_body, Vec3(0.5f), 0.5f, /*vibrato=*/10, /*elasticity=*/0).SetEase(Ease::InOutSine);
}

void ActorSpawnAIEffectController::DetachFromActor() {
    const Ref<GameObject> body = std::exchange(m_body, nullptr);
    if (!body) return;
    // The tween is stopped first, as a running one would overwrite the restored scale.
    tween::Stop(*body);
    body->SetLocalScale(m_scale);
}

} // namespace vx::game
