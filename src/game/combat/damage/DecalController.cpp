/*
 * Sizes and tints a ground mark from its attach token, then counts its lifetime down, fades it by
 * the share left and destroys it over the network.
 */
#include "game/combat/damage/DecalController.h"

#include "engine/base/Describe.h"
#include "engine/render/Renderable.h"
#include "engine/replication/Network.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenAnimation.h"

namespace vx::game {

void DecalController::Describe(TypeBuilder<DecalController>& type) {
    type.Field("m_renderer", &DecalController::m_renderer);
}

void DecalController::Attached() {
    const auto* token = Entity()->AttachToken<DecalAttachProtocolToken>();
    m_lifeTime = m_remaining = token ? token->lifeTime : 0;
    if (!token) return;
    // The scale is a diameter: a radius of 1.5 gives 3.
    Object().SetLocalScale(Vec3(2 * token->radius));
    m_renderer->color = token->color;
    if (const auto tween = GetComponentInChildren<TweenAnimation>(); tween && m_lifeTime > 0) {
        tween->duration = m_lifeTime;
        tween->Play();
    }
}

void DecalController::Update() {
    // A negative lifetime keeps the mark for good.
    if (!IsAttached() || m_lifeTime < 0) return;
    m_remaining -= Time::Delta();
    const float share = InverseLerp(0, m_lifeTime, m_remaining);
    // Squared, so the fade is fastest at the start: with half the time left, alpha is 0.25.
    m_renderer->color.a = share * share;
    if (m_remaining <= 0) Network::Destroy(Object());
}

} // namespace vx::game
