/*
 * Turns one finger's touch into the input vector that the base Joystick hands out, and runs the
 * ring's idle, held, hint and fading looks. A press claims the finger and moves the ring under it,
 * drags from that finger set the vector, and its release puts everything back through
 * SetDefaultUI. Update counts towards the fade, which ResetFade cancels on enabling and on a new
 * press. Zone changes decide, through PlayTweens, between the looping hint and the fade.
 */
#include "game/ui/controls/FloatingJoystick.h"

#include "engine/base/Describe.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/core/messages/MessageService.h"
#include "game/flow/GameService.h"
#include "game/flow/zones/ZoneController.h"
#include "game/flow/zones/ZoneService.h"
#include "game/ui/hud/WidgetMotion.h"

namespace vx::game {

constexpr float FADE_OUT_TIME_DELAY = 2;
constexpr float FADE_OUT_SECONDS = 5;
constexpr int HINT_ZONE_ID = 1;
// At rest it lies under the HUD, so that the buttons get their touches first. Held, it is drawn over the HUD, but
// dialogs lie above it.
constexpr int IDLE_SORTING_ORDER = -1;
constexpr int TOUCHED_SORTING_ORDER = 1;

void FloatingJoystick::Describe(TypeBuilder<FloatingJoystick>& type) {
    type.Base<Joystick>()
        .Field("m_sensitivityRange", &FloatingJoystick::m_sensitivityRange)
        .Field("m_backgroundOffset", &FloatingJoystick::m_backgroundOffset)
        .Field("m_indicatorOffset", &FloatingJoystick::m_indicatorOffset)
        .Field("m_backgroundImage", &FloatingJoystick::m_backgroundImage)
        .Field("m_indicatorImage", &FloatingJoystick::m_indicatorImage)
        .Field("m_handleImage", &FloatingJoystick::m_handleImage);
}

// The ring stays hidden until a touch, a spawn zone, the hint or the transition cue shows it.
void FloatingJoystick::OnEnable() {
    m_messageService->RegisterListener(this, &FloatingJoystick::OnTransition);
    m_useFadeOut = GetService<ZoneService>().ActiveZone(); // after a respawn
    SetShown(false);
    SetDefaultUI();
    ResetFade();
}

// StopHint leaves the knob wherever its loop had carried it, so SetDefaultUI has to come after it
// to centre the knob.
void FloatingJoystick::OnDisable() {
    m_messageService->UnregisterListeners(this);
    StopHint();
    SetDefaultUI();
}

void FloatingJoystick::SetDefaultUI() {
    // An empty finger matches no event, so late drags are ignored and the next press can claim the
    // stick.
    m_finger.reset();
    m_inputVector = {};
    SetHeld(false);
    m_handle->SetAnchoredPosition({});
    m_background->SetAnchoredPosition(m_backgroundOffset);
    m_indicator->SetAnchoredPosition({0, m_indicatorOffset});
    m_indicator->Object().SetLocalRotation({});
    m_indicatorImage->Object().SetActive(false);
}

// The steering thumb keeps its own touches; every other finger reaches what lies under the stick.
void FloatingJoystick::SetHeld(bool held) {
    GameObject& canvas = *Object().Parent();
    canvas.GetComponent<Canvas>()->SetSortingOrder(held ? TOUCHED_SORTING_ORDER : IDLE_SORTING_ORDER);
    canvas.GetComponent<CanvasGroup>()->SetCatchesTouches(!held);
}

void FloatingJoystick::SetShown(bool shown) {
    m_background->Object().SetActive(shown);
    m_indicator->Object().SetActive(shown);
}

void FloatingJoystick::OnPointerDown(const PointerEvent& event) {
    if (m_finger) return;
    m_finger = event.finger;
    ResetFade();
    StopHint();
    SetShown(true);
    SetHeld(true);
    m_indicatorImage->Object().SetActive(true);
    m_background->Object().SetPosition(Vec3(event.position, 0));
    m_indicator->Object().SetPosition(Vec3(event.position, 0));
    m_handle->SetAnchoredPosition({});
}

void FloatingJoystick::OnDrag(const PointerEvent& event) {
    // A second finger's drag must not steer.
    if (m_finger != event.finger) return;
    const Vec2 delta = event.position - event.pressPosition;
    // With a radius of 100, a drag of 50 gives a length of 0.5, and one of 250 is cut to 1.
    m_inputVector = ClampLength(delta / Radius(), 1);
    ClampJoystick();
    m_handle->SetAnchoredPosition(m_inputVector * Radius() * m_handleLimit);
    // atan2(x, y) measures clockwise from straight up, while a rotation about z turns the other
    // way, hence the minus: a drag to the right gives -90 degrees. It uses the raw drag, so an
    // axis lock does not bend the pointer.
    m_indicator->Object().SetLocalRotation(Euler(0, 0, -glm::degrees(std::atan2(delta.x, delta.y))));
}

void FloatingJoystick::OnPointerUp(const PointerEvent& event) {
    if (m_finger == event.finger) SetDefaultUI();
}

void FloatingJoystick::Update() {
    if (!m_useFadeOut || m_startFadeOut) return;
    m_visibleTimer += Time::Delta();
    if (m_visibleTimer < FADE_OUT_TIME_DELAY) return;
    // Set before the tweens start, so that they are started once and not again on the next frame.
    m_startFadeOut = true;
    for (Image* image : Images()) {
        tween::Between(*image, image->Alpha(), 0.0f, FADE_OUT_SECONDS, [image](float alpha) {
            image->SetAlpha(alpha);
        }).SetEase(Ease::InOutSine);
    }
}

void FloatingJoystick::ResetFade() {
    m_visibleTimer = 0;
    m_startFadeOut = false;
    for (Image* image : Images()) {
        // A fade still running would go on writing its alpha over the restored colour.
        tween::Stop(*image);
        image->SetColor({});
    }
}

void FloatingJoystick::PlayTweens(const IGameConfiguration& configuration, const ZoneController& zone) {
    const bool teaches = configuration.SceneName() == GameService::FTUE_SCENE && zone.ZoneID() == HINT_ZONE_ID;
    // The lesson's stick must stay visible, so the fade is off while the hint plays.
    m_useFadeOut = !teaches;
    if (teaches) PlayHint();
    if (zone.ZoneControllerType() == ZoneType::SPAWN) SetShown(true);
}

// Pops up and drags itself forward, again and again, until it is touched.
void FloatingJoystick::PlayHint() {
    if (m_finger) return;
    StopHint();
    SetShown(true);
    tween::Scale(m_background->Object(), Vec3(1), 0.5f).From(Vec3(0)).SetEase(Ease::InOutBounce);
    tween::LocalMoveY(m_handle->Object(), 100, 1.5f).Relative().SetEase(Ease::InOutSine).SetLoops(Tween::FOREVER);
}

void FloatingJoystick::StopHint() {
    // Completed rather than stopped, so that a ring caught halfway through popping up is left at
    // full scale.
    tween::Complete(m_background->Object());
    tween::Stop(m_handle->Object());
}

void FloatingJoystick::OnTransition(const Messages::UITransitionMessage& message) {
    if (message.componentName != cue::JOYSTICK) return;
    tween::Complete(m_background->Object());
    SetShown(true);
}

void FloatingJoystick::SetSensitivity(float sensitivity) {
    // A higher sensitivity means a smaller ring: with the default range, 0.5 gives a scale of
    // 0.875.
    m_background->Object().SetLocalScale(Vec3(Lerp(m_sensitivityRange.x, m_sensitivityRange.y, sensitivity)));
}

} // namespace vx::game
