/*
 * Shows how near the player is to the next shop: a bar that fills with experience and a number
 * that counts kills. AttachPlayer subscribes to both values, and each change starts a short
 * animation. When the bar reaches its threshold, the label turns into a ready notice, which stays
 * until experience returns to 0 and Reset runs. The frame is hidden at first and slides in on a
 * kill or on a transition message that names it.
 */
#include "game/progression/merchant/ShopKillBar.h"

#include "engine/base/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/actors/ActorController.h"
#include "game/core/messages/MessageService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/features/ZoneGameModeFeature.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/progression/XPData.h"
#include "game/ui/hud/WidgetMotion.h"

namespace vx::game {
namespace {

constexpr float SMOOTHSTEP_DURATION = 1;
constexpr float READY_DELAY = 0.5f;
constexpr float SLIDE_SECONDS = 0.5f;
constexpr float STREAK_HUD_HORIZONTAL_OFFSET = 200;
constexpr int BIG_PUNCH_EVERY = 10;

} // namespace

void ShopKillBar::Describe(TypeBuilder<ShopKillBar>& type) {
    type.Field("m_healthBarFrame", &ShopKillBar::m_healthBarFrame)
        .Field("m_currentKillsImage", &ShopKillBar::m_currentKillsImage)
        .Field("m_killsText", &ShopKillBar::m_killsText)
        .Field("m_streakNumberText", &ShopKillBar::m_streakNumberText)
        .Field("m_shiny", &ShopKillBar::m_shiny)
        .Field("m_smallFontSize", &ShopKillBar::m_smallFontSize)
        .Field("m_regularFontSize", &ShopKillBar::m_regularFontSize);
}

void ShopKillBar::AttachPlayer(IMatchPlayer& player) {
    m_player = player;
    player.XP.Changed.Add(this, [this](int xp, int) { IncreaseXP(xp); });
    player.ShopKills.Changed.Add(this, [this](int kills, int) { IncreaseStreak(kills); });
    m_healthBarFrame->SetActive(false);
    Reset();
    // A restored run does not start from nothing.
    m_streakNumberText->SetText(player.ShopKills.ToString());
    if (player.XP > 0) IncreaseXP(player.XP);
}

void ShopKillBar::DetachPlayer(IMatchPlayer& player) {
    player.XP.Changed.RemoveAll(this);
    player.ShopKills.Changed.RemoveAll(this);
    // Stops the running fill before the player goes, since its steps read the threshold through
    // m_player.
    StopFilling();
    // Finishes a slide that is still under way, so the frame is not left partway across the
    // screen.
    tween::Complete(*m_healthBarFrame);
    m_player = nullptr;
}

void ShopKillBar::AttachZone(ZoneGameModeFeature& zone) {
    m_zone = zone;
    m_userInterfaceService->MessageService().RegisterListener<Messages::UITransitionMessage>(
        this, [this](const Messages::UITransitionMessage& message) {
            if (message.componentName == cue::SHOP_KILL_BAR) SlideIn();
        });
}

void ShopKillBar::DetachZone(ZoneGameModeFeature&) {
    m_userInterfaceService->MessageService().UnregisterListeners(this);
    m_zone = nullptr;
}

void ShopKillBar::AttachActorHud(ActorController& actor) {
    m_actor = actor;
    actor.TeamChanged.Add(this, &ShopKillBar::OnTeamChanged);
    Reset();
}

void ShopKillBar::DetachActorHud() {
    if (!m_actor) return;
    m_actor->TeamChanged.RemoveAll(this);
    m_actor = nullptr;
}

void ShopKillBar::OnTeamChanged(ActorController&, int previousTeam, int currentTeam) {
    // Only moves into or out of the neutral team count. Leaving it shows the bar and entering it
    // hides the bar, while a change between two other teams leaves it alone.
    if (previousTeam == NEUTRAL_TEAM || currentTeam == NEUTRAL_TEAM) Object().SetActive(previousTeam == NEUTRAL_TEAM);
}

void ShopKillBar::IncreaseXP(int newXP) {
    if (newXP == 0) return Reset();
    // The ready notice is already up, so more experience changes nothing until a reset.
    if (m_shiny->IsPlaying()) return;
    StopFilling();
    // The threshold is read anew in every frame, since a restore sets the level after the experience.
    tween::Between(*this, 0.0f, 1.0f, SMOOTHSTEP_DURATION,
                   [this, newXP, from = m_currentKillsImage->FillAmount()](float progress) {
                       if (m_player) m_currentKillsImage->SetFillAmount(SmoothStep(from, ShareOf(newXP), progress));
                   })
        .SetEase(Ease::Linear)
        .OnComplete(this, [this, newXP] {
            if (m_player && ShareOf(newXP) >= 1) After(READY_DELAY, [this] { ShowReady(); });
        });
}

void ShopKillBar::IncreaseStreak(int streak) {
    SlideIn();
    // While the shop is ready the number stays as it is, but the bar has already been brought into
    // view.
    if (m_player->ReadyToLevelUp()) return;
    m_streakNumberText->SetText(std::to_string(streak));

    GameObject& number = m_streakNumberText->Object();
    // Multiples of ten get the big punch: 20 does, 21 does not. So does 0, to which the count
    // returns after an earned visit.
    const bool big = streak % BIG_PUNCH_EVERY == 0;
    tween::Stop(number);
    // Stopping a punch can leave the number at a scale in between, and the next would build on
    // that.
    number.SetLocalScale(Vec3(1));
    tween::PunchScale(number, big ? Vec3(2) : Vec3(0.5f, 0.5f, 0), big ? 0.2f : 0.5f, 0, 0).SetEase(Ease::InOutSine);
}

void ShopKillBar::SlideIn() {
    // Later kills find the frame active and do not slide it in again.
    if (m_healthBarFrame->IsActiveSelf()) return;
    m_healthBarFrame->SetActive(true);
    const float offScreen = m_userInterfaceService->ScreenWidth() + STREAK_HUD_HORIZONTAL_OFFSET;
    // The offset passed in is where the slide begins; it ends at the frame's own place.
    tween::LocalMoveX(*m_healthBarFrame, offScreen, SLIDE_SECONDS).From();
}

void ShopKillBar::Reset() {
    StopFilling();
    m_currentKillsImage->SetFillAmount(0);
    m_shiny->Stop();
    m_killsText->SetText("KILLS:");
    m_killsText->SetFontSize(m_regularFontSize);
    m_streakNumberText->SetText("0");
}

void ShopKillBar::StopFilling() {
    tween::Stop(*this);
    StopAllRoutines();
}

void ShopKillBar::ShowReady() {
    m_killsText->SetText("SHOP READY!");
    m_killsText->SetFontSize(m_smallFontSize);
    m_streakNumberText->SetText({});
    m_shiny->Play();
}

float ShopKillBar::ShareOf(int xp) const {
    const int threshold = m_player->MatchXPData->Threshold(m_player->XPLevel);
    // Tested before dividing, so the share never exceeds 1 and a threshold of 0 is not divided by
    // for experience of 0 or more. With a threshold of 20, 15 gives 0.75 and 25 gives 1.
    return xp >= threshold ? 1 : static_cast<float>(xp) / static_cast<float>(threshold);
}

} // namespace vx::game
