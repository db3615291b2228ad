/*
 * Ties a counter to one purse of the attached player. AttachPlayer shows the amount and hides the
 * holder; the purse's Changed event then drives OnChanged, while a UITransitionMessage naming the
 * style's cue reveals the holder. The two derived classes differ just in the style they pass.
 */
#include "game/ui/hud/CoinCounters.h"

#include "engine/base/Describe.h"
#include "engine/ui/Text.h"
#include "game/core/messages/MessageService.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/ui/hud/WidgetMotion.h"

namespace vx::game {

constexpr float COUNT_SECONDS = 0.5f;

InGameCoinsHolder::InGameCoinsHolder()
    : CoinCounter({.purse = &IMatchPlayer::Coins, .cue = cue::COINS, .revealDelay = 0, .iconSwell = 1}) {}

InGameAdventureCoinsController::InGameAdventureCoinsController()
    : CoinCounter({.purse = &IMatchPlayer::AdventureCoins,
                   .cue = cue::ADVENTURE_COINS,
                   .revealDelay = 0.25f,
                   .iconSwell = 1.1f}) {}

void CoinCounter::Describe(TypeBuilder<CoinCounter>& type) {
    type.Field("m_holder", &CoinCounter::m_holder)
        .Field("m_coinsText", &CoinCounter::m_coinsText)
        .Field("m_coinsImage", &CoinCounter::m_coinsImage);
}

void CoinCounter::AttachPlayer(IMatchPlayer& player) {
    // Clears earlier registrations, so attaching the same player twice does not handle a change
    // twice.
    DetachPlayer(player);
    Show(player.*m_style.purse);
    SettleScale(*m_coinsImage);
    m_holder->SetActive(false);
    (player.*m_style.purse).Changed.Add(this, &CoinCounter::OnChanged);
    GetService<MessageService>().RegisterListener(this, &CoinCounter::OnTransition);
}

void CoinCounter::DetachPlayer(IMatchPlayer& player) {
    tween::Stop(*this);
    (player.*m_style.purse).Changed.RemoveAll(this);
    GetService<MessageService>().UnregisterListeners(this);
}

void CoinCounter::OnTransition(const Messages::UITransitionMessage& message) {
    if (message.componentName != m_style.cue) return;
    m_holder->SetActive(true);
    Swell(*m_holder).SetDelay(m_style.revealDelay);
}

void CoinCounter::OnChanged(int amount, int) {
    tween::Stop(*this);
    // Starts from the number displayed, so a change during a count causes no jump: at 125 on the
    // way to 150, a change to 200 runs on from 125. The start is captured by value because Show
    // rewrites m_displayValue at each step.
    tween::Between(*this, 0.0f, 1.0f, COUNT_SECONDS, [this, from = m_displayValue, amount](float share) {
        Show(static_cast<int>(std::lerp(from, amount, double{SmoothStep(0, 1, share)})));
    }).SetEase(Ease::Linear);
    Swell(*m_coinsImage, m_style.iconSwell, COUNT_SECONDS);
}

void CoinCounter::Show(int amount) {
    m_displayValue = amount;
    m_coinsText->SetText(std::to_string(amount));
}

} // namespace vx::game
