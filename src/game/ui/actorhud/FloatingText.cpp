/*
 * Plays the flight of one pooled text. SetInformation bounds the event, rolls the random offset
 * and angle, and starts a tween that calls ShowFlight with a progress from 0 to 1. The label moves
 * inside its parent, while FollowCamera moves the parent to the canvas position of the tracked
 * spot, so the two motions add up without disturbing each other. The end of the tween or a server
 * shutdown leads to ReturnToPool, and OnDisable drops the tween and both subscriptions.
 */
#include "game/ui/actorhud/FloatingText.h"

#include "engine/camera/CameraRig.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/messages/MessageService.h"
#include "game/core/pools/LocalPrefabPool.h"
#include "game/core/ui/UserInterfaceService.h"

namespace vx::game {

constexpr std::size_t MAX_CHARACTERS = 40;
constexpr float MIN_SECONDS = 0.1f, MAX_SECONDS = 10;
constexpr float MAX_SCALE = 6;
constexpr float MAX_START_RADIUS = 500;
constexpr float MAX_SPEED = 2000;
constexpr float MAX_GRAVITY = 5000;
// The text slows down, and comes to rest this far into a free flight of its duration.
constexpr float FLIGHT_SHARE = 0.75f;

ActorFloatingTextEvent FloatingText::Bounded(ActorFloatingTextEvent event) {
    // Decoding first makes the cut count characters instead of bytes, so it cannot split a
    // multi-byte one.
    event.text = EncodeUtf8(DecodeUtf8(event.text).substr(0, MAX_CHARACTERS));
    event.duration = std::clamp(event.duration, MIN_SECONDS, MAX_SECONDS);
    // ShowFlight divides by this share, so it must stay above 0. At 0.5 or less the fade-in ends
    // before the fade-out begins.
    event.normalizedFadeTime = std::clamp(event.normalizedFadeTime, 0.01f, 0.5f);
    event.scale = glm::clamp(event.scale, 0.0f, MAX_SCALE);
    event.startRadius = std::clamp(event.startRadius, 0.0f, MAX_START_RADIUS);
    event.speed = std::clamp(event.speed, -MAX_SPEED, MAX_SPEED);
    event.gravity = glm::clamp(event.gravity, -MAX_GRAVITY, MAX_GRAVITY);
    event.baseAngle = std::fmod(event.baseAngle, 360.0f);
    event.angleRange = std::clamp(event.angleRange, 0.0f, 360.0f);
    event.colour = Tween::Narrow<Color>(glm::clamp(event.colour.ToVec4(), 0.0f, 1.0f));
    return event;
}

void FloatingText::SetInformation(UserInterfaceService& userInterface, LocalPrefabPool& pool, const GameObject& tracked,
                                  const ActorFloatingTextEvent& event) {
    m_pool = &pool;
    m_flight = Bounded(event);
    m_trackedPosition = tracked.Position();
    // Each axis is rolled on its own, so the start lies in a square: a radius of 100 allows (100,
    // 100), about 141 away.
    m_offset = m_flight.startRadius * Vec2{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    // The range is the full width of the spread: 60 around a base of 0 gives -30 to 30.
    m_angle = m_flight.baseAngle + m_flight.angleRange * Random::Range(-0.5f, 0.5f);

    m_label = GetComponent<Text>();
    m_label->SetText(m_flight.text);
    m_label->SetColor(m_flight.colour);
    Object().SetLocalScale(m_flight.scale);
    ShowFlight(0);
    tween::Between(*this, 0.0f, 1.0f, m_flight.duration, [this](float progress) { ShowFlight(progress); })
        .SetEase(Ease::Linear)
        .OnComplete(this, &FloatingText::ReturnToPool);

    CameraRig::CameraUpdated().AddUnique(this, &FloatingText::FollowCamera);
    // It hangs in the UI root, which outlives the match, so it must not wait for the end of its flight.
    userInterface.MessageService().RegisterListener<Messages::ServerShutdownBegin>(this, &FloatingText::ReturnToPool);
}

void FloatingText::OnDisable() {
    tween::Stop(*this);
    CameraRig::CameraUpdated().RemoveAll(this);
    GetService<MessageService>().UnregisterListener<Messages::ServerShutdownBegin>(this);
}

void FloatingText::ShowFlight(float progress) {
    const float eased = Eased(Ease::OutQuad, progress);
    // Halfway through a flight of 2 seconds, OutQuad gives 0.75 and the time is 0.75 * 0.75 * 2 =
    // 1.125 seconds; the end is at 1.5.
    const float time = eased * FLIGHT_SHARE * m_flight.duration;
    const Vec3 velocity = Euler(0, 0, m_angle) * UP * (1 + m_flight.speed);
    Object().SetLocalPosition(Vec3(m_offset, 0) + velocity * time + UP * (m_flight.gravity.y * time * time / 2));
    Object().SetLocalRotation(Euler(0, 0, m_flight.rotateZ ? m_angle * eased : 0));

    const float fade = m_flight.normalizedFadeTime;
    const float fadedIn = Lerp(m_flight.colour.a, 1, Eased(Ease::OutQuad, Clamp01(progress / fade)));
    // The smaller of the two ramps wins. With a fade of 0.2 the text is fully opaque from progress
    // 0.2 to 0.8, and at 0.9 its alpha is 0.5.
    m_label->SetAlpha(std::min(fadedIn, (1 - progress) / fade));
}

void FloatingText::FollowCamera() {
    Object().Parent()->SetLocalPosition(GetService<UserInterfaceService>().WorldToCanvasSpace(m_trackedPosition));
}

void FloatingText::ReturnToPool() { m_pool->Destroy(*Object().Parent()); }

} // namespace vx::game
