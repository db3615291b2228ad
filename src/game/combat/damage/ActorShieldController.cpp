/*
 * Creates a networked bubble when a shield's time starts and destroys it when the time runs out.
 * Trigger and SetTimeRemaining start the countdown, Update advances it, and SetShieldEnabled makes
 * and removes the bubble, with m_up keeping it to one at a time. An actor must be attached first,
 * because SetShieldEnabled does nothing without one.
 */
#include "game/combat/damage/ActorShieldController.h"

#include "engine/base/Describe.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "game/actors/ActorController.h"
#include "game/flow/GameService.h"
#include "game/network/ReplicatedEventListener.h"

namespace vx::game {

void ActorShieldController::Describe(TypeBuilder<ActorShieldController>& type) {
    type.Field("m_prefab", &ActorShieldController::m_prefab)
        .Field("m_durationSeconds", &ActorShieldController::m_durationSeconds)
        .Field("m_blinkNormalisePeriod", &ActorShieldController::m_blinkNormalisePeriod);
}

void ActorShieldController::Attach(ActorController& actor) { m_actor = actor; }

void ActorShieldController::Detach() {
    // Has to come before m_actor is cleared, or SetShieldEnabled would return early and leave the
    // bubble up.
    SetShieldEnabled(false);
    m_actor = nullptr;
}

// The bubble goes up at once, so that no hit slips in before the next frame.
void ActorShieldController::SetTimeRemaining(float seconds) {
    // A new time while the bubble is up only restarts the countdown and makes no second bubble; a
    // time of 0 takes the bubble down.
    m_time.Restart(seconds);
    SetShieldEnabled(m_time.IsRunning());
}

void ActorShieldController::Update() {
    if (!m_time.IsRunning()) return;
    m_time.Advance(Time::Delta(), m_blinkNormalisePeriod);
    ShowBubble(m_time.IsShown());
    SetShieldEnabled(m_time.IsRunning());
}

void ActorShieldController::SetShieldEnabled(bool enabled) {
    if (enabled == m_up || !m_actor) return;
    m_up = enabled;
    if (enabled) {
        const GameObject& place = m_actor->Object();
        m_bubble = m_gameService->InstantiateGameObject(*m_prefab, place.Position(), place.Rotation(),
                                                        ShieldAttachProtocolToken{.actorEntity = m_actor->Entity()});
        return;
    }
    // The shield can also be lowered early, and the countdown must then end with it, or Update
    // would go on running it.
    m_time.Restart(0);
    ShowBubble(true); // for whoever takes it from the pool next
    if (const auto bubble = std::exchange(m_bubble, nullptr)) m_gameService->DestroyGameObject(*bubble);
}

void ActorShieldController::ShowBubble(bool shown) {
    if (!m_bubble) return;
    if (const auto renderer = m_bubble->GetComponentInChildren<MeshRenderer>()) renderer->SetEnabled(shown);
}

} // namespace vx::game
