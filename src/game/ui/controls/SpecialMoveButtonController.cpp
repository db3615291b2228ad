/*
 * Keeps the special move button in step with the move of the player's current actor, and runs the
 * tutorial lesson around it. Each new actor passes through FollowActor, which moves the
 * subscription to that actor's move; from then on a change in the uses redraws the button. In the
 * lesson room the steps are chained by tween callbacks: the button slides in, the arrow flies in,
 * and then the joystick is cut off. EndLesson gives the joystick back when the uses reach zero.
 */
#include "game/ui/controls/SpecialMoveButtonController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Collections.h"
#include "engine/base/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/actors/ActorController.h"
#include "game/combat/specials/ISpecialMove.h"
#include "game/core/audio/AudioService.h"
#include "game/core/feedback/AnalyticsService.h"
#include "game/core/messages/MessageService.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/core/services/EditorService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/GameService.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/flow/zones/ZoneController.h"
#include "game/ui/InterfaceParts.h"
#include "game/ui/hud/WidgetMotion.h"

namespace vx::game {

constexpr float SPENT_ALPHA = 0.25f;
constexpr float DIM_SECONDS = 0.5f;
constexpr float REVEAL_DELAY = 0.5f;
constexpr float LESSON_DELAY = 2;
constexpr float ARROW_SECONDS = 1;

void SpecialMoveButtonController::Describe(TypeBuilder<SpecialMoveButtonController>& type) {
    using Self = SpecialMoveButtonController;
    type.Field("_holder", &Self::m_holder)
        .Field("_ftueArrowImage", &Self::m_ftueArrowImage)
        .Field("_gameMessageTransform", &Self::m_gameMessageTransform)
        .Field("_specialMoveImageBackground", &Self::m_specialMoveImageBackground)
        .Field("_specialMoveButtonImage", &Self::m_specialMoveButtonImage)
        .Field("_specialMoveQuantityImage", &Self::m_specialMoveQuantityImage)
        .Field("_specialMoveAudioClip", &Self::m_specialMoveAudioClip)
        .Field("_refuseAudioClip", &Self::m_refuseAudioClip)
        .Field("_shiny", &Self::m_shiny)
        .Method("UseSpecial", &Self::UseSpecial)
        .Method("DetachPlayerSpecialMove", &Self::DetachPlayerSpecialMove)
        .Method("OnBehaviourTreeComplete", &Self::HorizontalTweenInSpecial);
}

void SpecialMoveButtonController::AttachPlayer(IMatchPlayer& player) {
    m_player = player;
    player.ActorCreated.Add(this, &SpecialMoveButtonController::FollowActor);
    // The actor may have been created before the HUD was attached, in which case its event has
    // already passed.
    if (player.Actor()) FollowActor(*player.Actor());
    GetService<MessageService>().RegisterListener(this, &SpecialMoveButtonController::OnTransition);
}

void SpecialMoveButtonController::DetachPlayer(IMatchPlayer& player) {
    player.ActorCreated.RemoveAll(this);
    if (m_specialMove) m_specialMove->NumUsesChanged.RemoveAll(this);
    m_specialMove = nullptr;
    m_player = nullptr;
    GetService<MessageService>().UnregisterListeners(this);
}

// Despite the name, this keeps the move and its subscription: it disables the component and
// freezes the arrow. DetachPlayer is what lets go of the move.
void SpecialMoveButtonController::DetachPlayerSpecialMove() {
    SetEnabled(false);
    tween::Stop(*m_ftueArrowImage);
}

void SpecialMoveButtonController::FollowActor(ActorController& actor) {
    // The old move has to be left before the pointer is replaced, or its changes would still
    // redraw this button.
    if (m_specialMove) m_specialMove->NumUsesChanged.RemoveAll(this);
    m_specialMove = actor.SpecialMove();
    if (m_specialMove) m_specialMove->NumUsesChanged.Add(this, &SpecialMoveButtonController::OnNumUsesChanged);
    RefreshImages();
    // A player who falls during the lesson comes back with a stick of their own, and still has the lesson to learn.
    if (m_joystickDetachedInFtue) m_gameService->DetachActorJoystickInput();
}

// An actor without a special move counts as having no uses, so the button is drawn as spent.
int SpecialMoveButtonController::UsesLeft() const { return m_specialMove ? m_specialMove->NumUses() : 0; }

void SpecialMoveButtonController::RefreshImages() {
    const int uses = UsesLeft();
    if (m_specialMove && m_specialMove->SpecialSprite())
        m_specialMoveButtonImage->SetSprite(m_specialMove->SpecialSprite());
    for (int i = 0; i < Count(m_specialMoveQuantityImage); ++i) {
        Image& pip = *m_specialMoveQuantityImage[i];
        pip.SetEnabled(i < uses);
        // A use can only be left if there is a move, so the pointer needs no check of its own
        // here.
        if (i < uses && m_specialMove->QuantitySprite()) pip.SetSprite(m_specialMove->QuantitySprite());
    }
    for (Image* image : {m_specialMoveImageBackground.Get(), m_specialMoveButtonImage.Get()}) {
        // An earlier dimming may still be running and would fight the new fade.
        tween::Stop(*image);
        // Spent images dim over half a second, but a regained use lights them at once, with a
        // duration of 0.
        tween::Fade(*image, uses > 0 ? 1 : SPENT_ALPHA, uses > 0 ? 0 : DIM_SECONDS);
    }
    m_shiny->SetEnabled(uses > 0);
}

void SpecialMoveButtonController::OnNumUsesChanged(int uses) {
    RefreshImages();
    if (uses < 1) return EndLesson();
    // The last lit pip swells: with 2 uses left that is index 1. When there are more uses than
    // pips, nothing swells.
    if (HasIndex(m_specialMoveQuantityImage, uses - 1)) {
        Swell(m_specialMoveQuantityImage[uses - 1]->Object(), 1.4f).SetEase(Ease::InOutSine);
    }
}

void SpecialMoveButtonController::OnZoneChanged(ZoneController& zone) {
    RefreshImages();
    // In the tutorial the button stays hidden until the lesson's zone. If that is zone 3, zone 2
    // hides it and zones 3 and up show it, unless the special was already spent in the lesson.
    const bool taught = !InTutorial() || m_specialUsedInFtue || zone.ZoneID() >= m_gameService->FtueSpecialMoveIndex();
    m_holder->SetActive(taught && zone.ZoneControllerType() != ZoneType::SPAWN);
    if (InLessonRoom()) HorizontalTweenInSpecial();
}

void SpecialMoveButtonController::OnTransition(const Messages::UITransitionMessage& message) {
    // In the tutorial the zone alone decides when the button appears.
    if (message.componentName != cue::SPECIAL_BUTTON || InTutorial()) return;
    RefreshImages();
    m_holder->SetActive(true);
    Swell(*m_holder).From().SetDelay(REVEAL_DELAY);
}

void SpecialMoveButtonController::UseSpecial() {
    if (!m_holder->IsActive()) return;
    // Without an actor UsesLeft is 0 too, so the refusal usually comes before the check for an
    // actor below. The editor's setting skips the count.
    if (UsesLeft() < 1 && !GetService<EditorService>().EnableInfiniteSpecials()) {
        GetService<AudioService>().PlayOneShot2D(m_refuseAudioClip);
        return ShowGameMessage(*m_gameMessageTransform, "NO SPECIALS LEFT", 1, 40);
    }
    // No use is taken off here. The display follows when the move reports its new count.
    if (!m_player || !m_player->Actor()) return;
    // The animation's event is what fires it.
    m_player->Actor()->Animator()->SetTrigger("Special");
    GetService<AudioService>().PlayOneShot2D(m_specialMoveAudioClip);
    AnalyticsService::UseSpecialEvent(Zone()->ZoneName());
}

// The tutorial's lesson

bool SpecialMoveButtonController::InTutorial() const { return m_gameService->IsTutorial(); }

bool SpecialMoveButtonController::InLessonRoom() const {
    return InTutorial() && Zone() && Zone()->ZoneID() == m_gameService->FtueSpecialMoveIndex();
}

void SpecialMoveButtonController::HorizontalTweenInSpecial() {
    const ScreenEdge edge = m_gameService->PlayerProfile().m_leftHandedMode ? ScreenEdge::Right : ScreenEdge::Left;
    SlideIn(Object(), edge, LESSON_DELAY).OnComplete(this, &SpecialMoveButtonController::BringArrow);
}

void SpecialMoveButtonController::BringArrow() {
    // This runs when the slide ends, by which time the player may have left the room or spent the
    // special.
    if (!InLessonRoom() || UsesLeft() < 1) return;
    GameObject& arrow = *m_ftueArrowImage;
    arrow.SetActive(true);
    tween::LocalMove(arrow, Vec3(Canvas::ScreenSize(), 0), ARROW_SECONDS).From().SetEase(Ease::InOutSine);
    tween::Scale(arrow, Vec3(1), ARROW_SECONDS)
        .From(Vec3(10))
        .SetEase(Ease::InOutSine)
        .OnComplete(this, &SpecialMoveButtonController::BeginLesson);
}

void SpecialMoveButtonController::BeginLesson() {
    GameObject& arrow = *m_ftueArrowImage;
    // Both loops run until EndLesson or DetachPlayerSpecialMove stops them.
    tween::LocalMoveY(arrow, 100, ARROW_SECONDS)
        .Relative()
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::FOREVER, Loop::Yoyo);
    tween::Scale(arrow, Vec3(1.1f), ARROW_SECONDS).Relative().SetLoops(Tween::FOREVER, Loop::Yoyo);
    // Only a player who can press the button is made to.
    if (m_specialUsedInFtue || !InLessonRoom() || !m_holder->IsActive()) return;
    // Remembered so that FollowActor can cut off the stick of a new actor as well, and EndLesson
    // knows that there is one to give back.
    m_joystickDetachedInFtue = true;
    m_gameService->DetachActorJoystickInput();
}

// Reached whenever the uses drop below 1, in the tutorial or not. A player who enters the lesson
// with 2 uses has to spend both.
void SpecialMoveButtonController::EndLesson() {
    tween::Stop(*m_ftueArrowImage);
    m_ftueArrowImage->SetActive(false);
    // Only a special spent in the lesson room counts as learnt.
    if (InLessonRoom()) m_specialUsedInFtue = true;
    // Reads and clears the flag in one step, so the stick is attached again only if this lesson
    // detached it, and only once.
    if (std::exchange(m_joystickDetachedInFtue, false)) m_gameService->AttachActorJoystickInput();
}

} // namespace vx::game
