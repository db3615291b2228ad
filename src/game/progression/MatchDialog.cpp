/*
 * Runs the opening, waiting and closing of dialogs that belong to a match player. AttachPlayer
 * must come before HoldInput and ActorHudPosition, which both go through m_player. A derived
 * dialog typically resets its frame, grows it in, and ends through Hide or the close button, which
 * both finish in CloseAfter. Input taken by HoldInput is remembered in m_heldActor and given back
 * by DetachPlayer.
 */
#include "game/progression/MatchDialog.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "game/actors/ActorController.h"
#include "game/core/audio/AudioService.h"
#include "game/core/messages/MessageService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/ui/hud/WidgetMotion.h"

namespace vx::game {

constexpr float SLIDE_OUT_TIME = 0.5f;
constexpr float ROTATE_TWEEN_TIME = 0.1f;

void MatchDialog::Describe(TypeBuilder<MatchDialog>& type) {
    type.Base<DialogController>()
        .Field("m_frameHolder", &MatchDialog::m_frameHolder)
        .Field("m_titleHolder", &MatchDialog::m_titleHolder)
        .Field("m_slideInAudioClipBucket", &MatchDialog::m_slideInAudioClipBucket)
        .Field("m_slideOutAudioClipBucket", &MatchDialog::m_slideOutAudioClipBucket)
        .Method("CloseButton", &MatchDialog::CloseButtonPressed);
}

void MatchDialog::AttachPlayer(IMatchPlayer& player) { m_player = player; }

// Gives input back only if HoldInput took it, and only to an actor that is still alive. The
// exchange empties m_heldActor, so a second call does not attach input again.
void MatchDialog::DetachPlayer() {
    m_messageService->UnregisterListeners(this);
    const Ref<ActorController> held = std::exchange(m_heldActor, nullptr);
    if (held && held->IsAlive()) held->AttachInput();
    m_player = nullptr;
}

void MatchDialog::CloseButtonPressed() {
    m_audioService->PlayOneShot2D(m_slideOutAudioClipBucket);
    StartRoutine(CloseAfter());
}

void MatchDialog::Hide() {
    // Must come before StartRoutine below, or it would stop the closing routine too. It ends a
    // reveal or countdown that is still running.
    StopAllRoutines();
    m_audioService->PlayOneShot2D(m_slideOutAudioClipBucket);
    const Tween exit = tween::LocalMoveY(*m_frameHolder, m_uiService->ScreenHeight(), SLIDE_OUT_TIME);
    StartRoutine(CloseAfter(exit.SetEase(Ease::OutSine)));
}

// Pop names no dialog, so this waits until it is the last in the stack; otherwise a dialog opened
// above it would be closed in its place. If one is still open when the 0.5 second slide ends, the
// frame stays off screen until that one has gone.
Routine MatchDialog::CloseAfter(Tween exit) {
    DialogStackService& dialogs = m_uiService->DialogStackService();
    while (exit.IsPlaying() || dialogs.Dialogs().back() != this) co_await NextFrame();
    dialogs.Pop();
    m_messageService->BroadcastMessage<Messages::SkillSelectionHidden>();
}

Routine MatchDialog::Played(Tween tween) {
    while (tween.IsPlaying()) co_await NextFrame();
}

// Takes the reference by value because a coroutine outlives the call that starts it. The object
// becomes active at once, even when the growth is delayed.
Routine MatchDialog::Reveal(Ref<GameObject> object, float delay) {
    object->SetActive(true);
    co_await Played(GrowIn(*object, SCALE_IN_TRANSITION_TIME).SetDelay(delay));
}

// The last call is exactly 0 and none is negative. From 1 second with frames of 0.4 the calls get
// 1, 0.6, 0.2 and then 0. A start of 0 or less gives a single call with 0.
Routine MatchDialog::CountDown(float seconds, std::function<void(float)> show) {
    for (; seconds > 0; seconds -= Time::Delta()) {
        show(seconds);
        co_await EndOfFrame();
    }
    show(0);
}

// Undoes what an earlier Hide left behind, which is a frame moved up by the height of the screen.
void MatchDialog::ResetFrame() {
    SettleScale(*m_frameHolder);
    m_frameHolder->SetLocalPosition({});
    m_frameHolder->SetActive(true);
}

Routine MatchDialog::GrowFrameFrom(Vec3 start) {
    m_audioService->PlayOneShot2D(m_slideInAudioClipBucket);
    const Tween growth = GrowIn(*m_frameHolder, SCALE_IN_TRANSITION_TIME);
    // From() makes the move end where the frame is now, so the frame has to be in its place before
    // this runs, as ResetFrame leaves it. Both tweens last equally long, so waiting for the growth
    // covers the move.
    tween::LocalMove(*m_frameHolder, start, SCALE_IN_TRANSITION_TIME).From();
    co_await Played(growth);
}

Vec3 MatchDialog::ActorHudPosition() const {
    const Ref<ActorController> actor = m_player->Actor();
    if (!actor || !actor->Hud()) return {};
    // Shifts the origin from the corner of the screen to its middle. On a 1920 by 1080 screen a
    // HUD at (960, 800) gives (0, 260).
    return {Vec2(actor->Hud()->Position()) - Canvas::ScreenSize() / 2.0f, 0};
}

void MatchDialog::HoldInput() {
    const Ref<ActorController> actor = m_player->Actor();
    // An actor whose input is already detached is left alone, so DetachPlayer will not hand back
    // input that something else is holding.
    if (!actor || !actor->IsInputAttached()) return;
    m_heldActor = actor;
    actor->DetachInput();
}

Tween TurnIn(GameObject& card, float delay) {
    // The turn starts at -90 degrees and ends at the card's present rotation, so that is set to
    // zero first; a card caught halfway through an earlier turn would otherwise stop askew.
    SettleScale(card);
    card.SetLocalRotation({});
    return tween::LocalRotate(card, {0, -90, 0}, ROTATE_TWEEN_TIME).From().SetDelay(delay).SetEase(Ease::InSine);
}

} // namespace vx::game
