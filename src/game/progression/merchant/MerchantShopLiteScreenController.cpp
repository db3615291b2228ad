/*
 * Runs a small shop dialog that offers a random draw of buffs on a fixed set of cards.
 * AttachPlayer draws the choices for that player, and Show then hides the parts and starts Open,
 * which brings them back one after another. The draw and the display meet in m_choices, where each
 * index stands for the card of the same index and null means that the card stays hidden.
 * AttachPlayer therefore has to come before Show.
 */
#include "game/progression/merchant/MerchantShopLiteScreenController.h"

#include "engine/base/Collections.h"
#include "engine/base/Describe.h"
#include "engine/scene/Random.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/progression/merchant/BuffOffer.h"
#include "game/ui/hud/CoinCounters.h"
#include "game/ui/hud/WidgetMotion.h"

namespace vx::game {

constexpr std::array CARD_CATEGORIES{BuffCategory::Weapon, BuffCategory::Weapon, BuffCategory::Character,
                                     BuffCategory::Item};
constexpr float TWEEN_IN_TIME = 0.2f;
constexpr float TITLE_SHAKE_TIME = 0.25f;
constexpr Vec3 TITLE_SHAKE{0, 0, 90};
constexpr int TITLE_SHAKE_VIBRATO = 10;
constexpr float TITLE_SHAKE_RANDOMNESS = 20;
constexpr float BULLET_GROW_TIME = 0.05f;
constexpr float LONGEST_BULLET_GAP = 0.1f;
constexpr float CARD_GAP = 0.25f;

void MerchantShopLiteScreenController::Describe(TypeBuilder<MerchantShopLiteScreenController>& type) {
    using Self = MerchantShopLiteScreenController;
    type.Base<MatchDialog>()
        .Field("m_bulletImages", &Self::m_bulletImages)
        .Field("m_adventureCoinsHolder", &Self::m_adventureCoinsHolder)
        .Field("m_buffShopArrayData", &Self::m_buffShopArrayData)
        .Field("m_choiceButtons", &Self::m_choiceButtons);
}

void MerchantShopLiteScreenController::AttachPlayer(IMatchPlayer& player) {
    MatchDialog::AttachPlayer(player);
    // The draw dereferences m_player, so it follows the base class's attach.
    InitialiseChoices();
    m_adventureCoinsHolder->AttachPlayer(player);
}

void MerchantShopLiteScreenController::DetachPlayer() {
    // Needs the player, so the coin display is released before the base class detaches.
    if (m_player) m_adventureCoinsHolder->DetachPlayer(*m_player);
    MatchDialog::DetachPlayer();
}

void MerchantShopLiteScreenController::InitialiseChoices() {
    m_choices.clear();
    for (const BuffCategory category : CARD_CATEGORIES) {
        std::vector<const BuffShopData*> candidates;
        // Walks the catalogue by reference, because the addresses of its entries are kept in
        // m_choices. Those from the copies that BuffsByCategory returns would dangle.
        for (const BuffShopData& buff : m_buffShopArrayData->Buffs()) {
            // The last test keeps the two weapon cards apart. If just one weapon buff can be
            // offered, the first card takes it and the second gets null.
            if (buff.m_category == category && BuffOffer::CanOffer(*m_player, buff) && !Contains(m_choices, &buff)) {
                candidates.push_back(&buff);
            }
        }
        m_choices.push_back(candidates.empty() ? nullptr : Random::Pick(candidates));
    }
    // Gives each button an entry, so that ShowChoices can index by card. A fifth button would get
    // null, and with three buttons the item would be dropped.
    m_choices.resize(m_choiceButtons.size());
}

void MerchantShopLiteScreenController::Show(Vec3 worldPosition) {
    ResetFrame();
    m_titleHolder->SetActive(false);
    m_adventureCoinsHolder->Object().SetActive(false);
    for (const auto& card : m_choiceButtons) card->Object().SetActive(false);
    for (const auto& bullet : m_bulletImages) bullet->SetActive(false);
    StartRoutine(Open(m_uiService->WorldToCanvasSpace(worldPosition)));
}

Routine MerchantShopLiteScreenController::Open(Vec3 start) {
    // Each step waits for the one before, so the cards come last, after the coin display is in
    // place.
    co_await GrowFrameFrom(start);
    co_await ShowTitle();
    co_await ShowBullets();
    cue::Broadcast(cue::ADVENTURE_COINS);
    co_await Reveal(m_adventureCoinsHolder->Object());
    ShowChoices();
}

Routine MerchantShopLiteScreenController::ShowTitle() {
    GameObject& title = *m_titleHolder;
    tween::Complete(title);
    title.SetActive(true);
    co_await Played(
        tween::LocalMoveX(title, -m_uiService->ScreenWidth(), TWEEN_IN_TIME).From().SetEase(Ease::InOutCubic));
    co_await Played(
        tween::ShakeRotation(title, TITLE_SHAKE, TITLE_SHAKE_TIME, TITLE_SHAKE_VIBRATO, TITLE_SHAKE_RANDOMNESS));
}

Routine MerchantShopLiteScreenController::ShowBullets() {
    Tween last;
    float delay = 0;
    for (const auto& bullet : m_bulletImages) {
        bullet->SetActive(true);
        last = GrowIn(*bullet, BULLET_GROW_TIME).SetDelay(delay);
        // The delays add up, so the bullets start in order. Gaps of 0.04 and 0.07 give delays of
        // 0, 0.04 and 0.11 seconds. All take equally long to grow, so the last one started is also
        // the last to finish, and waiting for it alone is enough.
        delay += Random::Range(0.0f, LONGEST_BULLET_GAP);
    }
    co_await Played(last);
}

void MerchantShopLiteScreenController::ShowChoices() {
    for (int i = 0; i < Count(m_choiceButtons); ++i) {
        if (!m_choices[i]) continue;
        BuffOffer& card = *m_choiceButtons[i];
        card.Object().SetActive(true);
        card.Initialise(*m_player, *m_choices[i]);
        // The delay goes by the card's place and not by how many are shown: with card 1 hidden,
        // card 2 still gets 0.5.
        TurnIn(card.Object(), CARD_GAP * static_cast<float>(i));
    }
}

} // namespace vx::game
