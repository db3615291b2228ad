/*
 * Runs the widgets that hang over an actor: the holder that follows it, the player's name, the
 * mark of an enemy that spots or loses a target, and the emoji. The mark and the emoji subscribe
 * to events when attached and remember the actor or player, so that detaching can remove their
 * handlers. A change of the mark is also sent to peers when this side owns the actor.
 */
#include "game/ui/actorhud/ActorHudController.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Collections.h"
#include "engine/base/Describe.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/replication/NetworkEntity.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "game/actors/ActorController.h"
#include "game/core/audio/AudioService.h"
#include "game/core/ui/ScreenSpaceOverlayController.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/network/NetworkEvents.h"
#include "game/ui/hud/WidgetMotion.h"

namespace vx::game {

constexpr float GROW_SECONDS = 0.5f;
constexpr float GROW_DELAY = 0.5f;
constexpr float MARK_RISE = 54;
constexpr float MARK_RISE_SECONDS = 0.25f;
constexpr float MARK_FADE_SECONDS = 0.5f;
constexpr float LOST_MARK_SECONDS = 1;
constexpr float EMOJI_SECONDS = 3;

// The overlay is told what to track before it is attached.
void ActorHudController::AttachActorHud(ActorController& actor) {
    GrowIn(Object(), GROW_SECONDS).SetDelay(GROW_DELAY);
    ScreenSpaceOverlayController& overlay = *GetComponent<ScreenSpaceOverlayController>();
    overlay.SetTrackedTransform(actor.Object());
    overlay.Attach();
}

void ActorHudController::DetachActorHud() { GetComponent<ScreenSpaceOverlayController>()->Detach(); }

// The name is cut after decoding, so the limit counts characters rather than bytes and does not
// split a character of several bytes. Shorter and empty names pass unchanged.
std::string PlayerNameTextController::FilterName(std::string_view name) {
    return EncodeUtf8(DecodeUtf8(name).substr(0, MAX_PLAYER_NAME_LENGTH));
}

void PlayerNameTextController::AttachActorHud(ActorController& actor) { Show(FilterName(actor.Name())); }

void PlayerNameTextController::SetTextColor(Color color) { GetComponent<Text>()->SetColor(color); }

// Markup is turned off so that tags typed into a name appear as plain text. The test for an empty
// name must come before the move, which gives the string away.
void PlayerNameTextController::Show(std::string name) {
    Text& label = *GetComponent<Text>();
    label.SetMarkup(false);
    label.SetEnabled(!name.empty());
    label.SetText(std::move(name));
}

void HUDEnemyAITargetFoundController::Describe(TypeBuilder<HUDEnemyAITargetFoundController>& type) {
    using Self = HUDEnemyAITargetFoundController;
    type.Field("m_alertImage", &Self::m_alertImage)
        .Field("m_alertSprite", &Self::m_alertSprite)
        .Field("m_lostSprite", &Self::m_lostSprite);
}

// The mark is reset before the test for a player, so it is hidden in that case too. For a player
// m_actor is not set, and DetachActorHud and Update then have nothing to do.
void HUDEnemyAITargetFoundController::AttachActorHud(ActorController& actor) {
    m_targetSpotted = false;
    m_alertImage->SetEnabled(false);
    if (actor.Player()) return;
    m_actor = actor;
    actor.TargetSpotted.Add(this, &HUDEnemyAITargetFoundController::OnTargetSpotted);
    actor.TargetCleared.Add(this, &HUDEnemyAITargetFoundController::OnTargetCleared);
}

void HUDEnemyAITargetFoundController::DetachActorHud() {
    if (!m_actor) return;
    m_actor->TargetSpotted.RemoveAll(this);
    m_actor->TargetCleared.RemoveAll(this);
    m_actor = nullptr;
}

// In development, the T key shows what the marks look like.
void HUDEnemyAITargetFoundController::Update() {
    if (!m_actor || !Device::Current().isDevelopmentBuild || !Input::KeyPressed("T")) return;
    // The null target keeps this preview local, since TellPeers sends nothing without one.
    m_targetSpotted ? OnTargetCleared(nullptr) : OnTargetSpotted(nullptr);
}

// A second sighting while the mark is up is ignored, so the animation does not restart. The flag
// changes before TellPeers reads it for the event.
void HUDEnemyAITargetFoundController::OnTargetSpotted(ActorController* target) {
    if (std::exchange(m_targetSpotted, true)) return;
    m_alertImage->SetEnabled(true);
    m_alertImage->SetSprite(m_alertSprite);
    UiRect& rect = *m_alertImage->GetComponent<UiRect>();
    // A fade left from an earlier lost mark could still be waiting out its delay and would then
    // hide the new alert.
    tween::Stop(*m_alertImage);
    tween::Stop(rect);
    tween::Fade(*m_alertImage, 1, MARK_RISE_SECONDS).From(0.0f).SetEase(Ease::InOutSine);
    tween::AnchoredMove(rect, {0, MARK_RISE}, MARK_RISE_SECONDS).From(Vec2(0)).SetEase(Ease::InExpo);
    TellPeers(target);
}

// Does nothing unless a target had been spotted. The lost mark stands for 1 second and fades over
// 0.5, so it is gone after 1.5 seconds; the image stays enabled, but transparent.
void HUDEnemyAITargetFoundController::OnTargetCleared(ActorController* target) {
    if (!std::exchange(m_targetSpotted, false)) return;
    m_alertImage->SetSprite(m_lostSprite);
    tween::Stop(*m_alertImage);
    tween::Fade(*m_alertImage, 0, MARK_FADE_SECONDS).From(1.0f).SetEase(Ease::InOutSine).SetDelay(LOST_MARK_SECONDS);
    TellPeers(target);
}

// Only the owner sends, so a peer that shows the mark does not send the event back.
void HUDEnemyAITargetFoundController::TellPeers(const ActorController* target) const {
    if (!target || !m_actor->IsOwner()) return;
    m_actor->Entity().Send(AiAlertEvent{.spotted = m_targetSpotted, .actorEntity = target->Entity()});
}

void EmojiPlayerController::Describe(TypeBuilder<EmojiPlayerController>& type) {
    type.Field("m_emojis", &EmojiPlayerController::m_emojis).Field("m_audioClip", &EmojiPlayerController::m_audioClip);
}

void EmojiPlayerController::AttachPlayer(IMatchPlayer& player) {
    m_player = player;
    player.EmojiId.Changed.Add(this, [this](int emojiID, int) { Show(emojiID); });
    Show(IMatchPlayer::NO_EMOJI);
}

// The handler captures this widget, so it has to be removed before the player is forgotten.
void EmojiPlayerController::DetachPlayer() {
    if (m_player) m_player->EmojiId.Changed.RemoveAll(this);
    m_player = nullptr;
}

// An id that is no index into m_emojis switches all of them off and ends here, without sound or
// timer; NO_EMOJI hides the emoji this way.
void EmojiPlayerController::Show(int emojiID) {
    // Stops the timer of the emoji before. Without this, an emoji shown 2 seconds after another
    // would vanish after 1 second instead of 3.
    StopAllRoutines();
    for (int i = 0; i < Count(m_emojis); ++i) m_emojis[i]->SetActive(i == emojiID);
    if (!HasIndex(m_emojis, emojiID)) return;
    GrowIn(*m_emojis[emojiID], 0.3f).SetEase(Ease::OutBack);
    GetService<AudioService>().PlayOneShot2D(m_audioClip);
    After(EMOJI_SECONDS, [this] { Show(IMatchPlayer::NO_EMOJI); });
}

} // namespace vx::game
