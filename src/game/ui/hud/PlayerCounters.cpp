/*
 * Feeds the small read-outs from the profiles, the player's events, messages and the clock.
 * PlayerHudRelay passes the local player on to the parts at and below its object; the loot, lives
 * and level parts subscribe when attached and unsubscribe when detached. The timer needs no player
 * and works from its own start time.
 */
#include "game/ui/hud/PlayerCounters.h"

#include "engine/base/Describe.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "game/actors/ActorController.h"
#include "game/core/messages/MessageService.h"
#include "game/core/profile/MatchProfileData.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/flow/GameService.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/ui/hud/WidgetMotion.h"

namespace vx::game {

constexpr float LIVES_SLIDE_DELAY = 1;
constexpr float LOOT_SLIDE_DELAY = 1.4f;

void PlayerHudRelay::AttachPlayer(IMatchPlayer& player) {
    // Inactive parts are included because InGameLootHolder may switch its own object off.
    // Otherwise it would miss the next attachment, which is what can switch it on again.
    for (const auto& part : GetComponentsInChildren<IPlayerHud>(Search::IncludeInactive)) part->AttachPlayer(player);
}

void PlayerHudRelay::DetachPlayer(IMatchPlayer&) {
    for (const auto& part : GetComponentsInChildren<IPlayerHud>(Search::IncludeInactive)) part->DetachPlayer();
}

void InGameLootHolder::Describe(TypeBuilder<InGameLootHolder>& type) {
    type.Field("m_amountText", &InGameLootHolder::m_amountText).Field("m_lootImage", &InGameLootHolder::m_lootImage);
}

void InGameLootHolder::AttachPlayer(IMatchPlayer&) {
    Object().SetActive(GetService<GameService>().PlayerProfile().m_ftueCompleted);
    ShowCount();
    GetService<MessageService>().RegisterListener<Messages::LootPickedUpmessage>(this,
                                                                                 &InGameLootHolder::OnLootPickedUp);
    // Runs after the object's state has been decided, so that a hidden counter does not slide in.
    if (Object().IsActive()) SlideIn(Object(), ScreenEdge::Right, LOOT_SLIDE_DELAY);
}

void InGameLootHolder::DetachPlayer() { GetService<MessageService>().UnregisterListeners(this); }

void InGameLootHolder::ShowCount() {
    // The count is read from the run's stored items instead of being raised by one, so it is right
    // however many pickups came before.
    const auto& run = GetService<PlayerProfileService>().Load<MatchProfileData>();
    m_amountText->SetText(std::to_string(run.playerMatchProfileData.m_lootItems.size()));
}

void InGameLootHolder::OnLootPickedUp() {
    ShowCount();
    Swell(m_amountText->Object());
    Swell(*m_lootImage);
}

void HUDLivesController::Describe(TypeBuilder<HUDLivesController>& type) {
    type.Field("m_livesText", &HUDLivesController::m_livesText);
}

void HUDLivesController::AttachPlayer(IMatchPlayer& player) {
    m_player = player;
    SlideIn(Object(), ScreenEdge::Right, LIVES_SLIDE_DELAY);
    // Returns before subscribing, so the label stays at "∞" for the whole attachment.
    if (!GetService<GameService>().PlayerProfile().m_ftueCompleted) return SetLives(UNLIMITED_LIVES);
    SetLives(player.Lives);
    // A death spends its life at once, while the continue dialog still offers it: the heart agrees with the dialog, and
    // drops when the player goes on.
    player.Lives.Changed.Add(this, [this](int lives, int) {
        // With 3 lives, a death lowers the value to 2 while the actor is dead, and the label stays
        // at 3. Changes during life show at once.
        if (m_player->Actor() && m_player->Actor()->IsAlive()) SetLives(lives);
    });
    // Catches up with a change that was held back: the new actor's arrival turns the 3 into a 2.
    player.ActorCreated.Add(this, [this](ActorController&) { SetLives(m_player->Lives); });
}

void HUDLivesController::DetachPlayer() {
    // A second detachment finds no player and has nothing to remove.
    if (m_player) {
        m_player->Lives.Changed.RemoveAll(this);
        m_player->ActorCreated.RemoveAll(this);
    }
    m_player = nullptr;
}

void HUDLivesController::SetLives(int lives) {
    m_livesText->SetText(lives == UNLIMITED_LIVES ? "∞" : std::to_string(lives));
}

void XPLevelText::Describe(TypeBuilder<XPLevelText>& type) {
    type.Field("m_textMesh", &XPLevelText::m_textMesh).Field("m_punchScaleTween", &XPLevelText::m_punchScaleTween);
}

void XPLevelText::AttachPlayer(IMatchPlayer&) {
    GetService<MessageService>().RegisterListener(this, &XPLevelText::OnLevelReached);
}

void XPLevelText::DetachPlayer() { GetService<MessageService>().UnregisterListeners(this); }

void XPLevelText::OnLevelReached(const Messages::ExperienceTweenFinished& message) {
    // The label is one above the message's level: 0 shows as 1.
    m_textMesh->SetText(std::to_string(message.level + 1));
    if (m_punchScaleTween) m_punchScaleTween->Play();
}

void GameTimerText::Describe(TypeBuilder<GameTimerText>& type) {
    type.Field("m_holder", &GameTimerText::m_holder).Field("m_timeText", &GameTimerText::m_timeText);
}

// Time counts from here even while the holder is hidden, so switching the clock on later shows the
// full time.
void GameTimerText::OnEnable() { m_startTime = Time::Now(); }

void GameTimerText::Update() {
    // The setting is read every frame, so a change takes effect during the match.
    m_holder->SetActive(GetService<GameService>().PlayerProfile().m_showGameTimer);
    if (!m_holder->IsActive()) return;
    const auto seconds = static_cast<int>(Time::Now() - m_startTime);
    // Fractions are cut off and minutes do not roll over into hours: 125.9 seconds show as 2:05,
    // and 3700 as 61:40.
    m_timeText->SetText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
}

} // namespace vx::game
