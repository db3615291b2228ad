/*
 * Opens a fan of emoji buttons, passes on the chosen one and then blocks the hub for a cooldown. A
 * touch on the hub toggles SetOpen, which sends the buttons out or home. A press on a button goes
 * up to the hub's Choose, which writes the player's EmojiId, and EndCooldown sets that back to
 * NO_EMOJI.
 */
#include "game/ui/controls/EmojiHubController.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Collections.h"
#include "engine/base/Describe.h"
#include "engine/replication/Network.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "game/core/audio/AudioService.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/ui/hud/WidgetMotion.h"

namespace vx::game {
namespace {

constexpr float COOLDOWN_SECONDS = 3;
constexpr float MOVE_SECONDS = 0.1f;
constexpr float STAGGER_SECONDS = 0.025f;
constexpr float SLIDE_DELAY = 1;
// One place for each button, measured from its home. More than six buttons would make FAN.at throw
// on opening.
const std::array<Vec2, 6> FAN{{{0, 270}, {130, 190}, {230, 70}, {230, -60}, {130, -180}, {0, -270}}};

} // namespace

void EmojiButtonController::Describe(TypeBuilder<EmojiButtonController>& type) {
    type.Method("OnButtonPress", &EmojiButtonController::OnButtonPress);
}

void EmojiButtonController::MoveTo(Vec2 destination, float delay) {
    // Zero stands for home, so no place in the fan may be zero.
    const bool fannedOut = destination != Vec2(0);
    if (fannedOut) Object().SetActive(true);
    UiRect& rect = *GetComponent<UiRect>();
    // If the hub is reopened while the buttons are closing, the old tween's end would otherwise
    // switch the button off in the open fan.
    tween::Stop(rect);
    tween::AnchoredMove(rect, destination, MOVE_SECONDS)
        .SetEase(Ease::InOutSine)
        .SetDelay(delay)
        .OnComplete(this, [this, fannedOut] { Object().SetActive(fannedOut); });
}

void EmojiButtonController::OnButtonPress(int emojiID) { GetComponentInParent<EmojiHubController>()->Choose(emojiID); }

void EmojiHubController::Describe(TypeBuilder<EmojiHubController>& type) {
    type.Field("m_cooldownImage", &EmojiHubController::m_cooldownImage)
        .Field("m_buttons", &EmojiHubController::m_buttons)
        .Field("m_touchAudioClip", &EmojiHubController::m_touchAudioClip)
        .Method("OnHubTouch", &EmojiHubController::OnHubTouch);
}

void EmojiHubController::AttachPlayer(IMatchPlayer& player) {
    m_player = player;
    m_cooldownImage->SetEnabled(!Network::IsSinglePlayer());
    SlideIn(Object(), ScreenEdge::Left, SLIDE_DELAY);
}

void EmojiHubController::OnHubTouch() {
    if (m_coolingDown) return;
    GetService<AudioService>().PlayOneShot2D(m_touchAudioClip);
    SetOpen(!m_open);
}

void EmojiHubController::SetOpen(bool open) {
    m_open = open;
    for (int i = 0; i < Count(m_buttons); ++i) {
        // Opening starts the buttons one after another, the sixth after 0.125 seconds; closing
        // moves them all at once.
        m_buttons[i]->MoveTo(open ? FAN.at(i) : Vec2(0), open ? static_cast<float>(i) * STAGGER_SECONDS : 0);
    }
}

void EmojiHubController::Choose(int emojiID) {
    // Buttons stay active while they slide home, so a second press can still arrive after a
    // choice.
    if (m_coolingDown || !m_player) return;
    m_coolingDown = true;
    m_player->EmojiId.SetValue(emojiID);
    SetOpen(false);
    tween::Fill(*m_cooldownImage, 1, COOLDOWN_SECONDS)
        .From(0.0f)
        .SetEase(Ease::Linear)
        .OnComplete(this, &EmojiHubController::EndCooldown);
}

void EmojiHubController::EndCooldown() {
    m_coolingDown = false;
    if (m_player) m_player->EmojiId.SetValue(IMatchPlayer::NO_EMOJI);
}

} // namespace vx::game
