/*
 * Runs the opening of a merchant dialog in two routines: the first sets the coin total, hides both
 * blocks and grows the frame, the second reveals those blocks one after the other.
 */
#include "game/progression/merchant/ShopScreen.h"

#include "engine/base/Describe.h"
#include "engine/ui/Text.h"
#include "game/flow/match/IMatchPlayer.h"

namespace vx::game {

constexpr float WARES_DELAY = 0.2f;

void ShopScreen::Describe(TypeBuilder<ShopScreen>& type) {
    type.Base<MatchDialog>()
        .Field("m_totalAdventureCoinsOwnedText", &ShopScreen::m_totalAdventureCoinsOwnedText)
        .Field("m_skillsHolder", &ShopScreen::m_skillsHolder)
        .Field("m_adventureDescriptionHolder", &ShopScreen::m_adventureDescriptionHolder);
}

Routine ShopScreen::OpenFrame() {
    m_totalAdventureCoinsOwnedText->SetText(m_player->AdventureCoins.ToString());
    m_skillsHolder->SetActive(false);
    m_adventureDescriptionHolder->SetActive(false);
    ResetFrame();
    // The start point takes its height from the actor's place on the HUD; x and z stay at 0.
    co_await GrowFrameFrom({0, ActorHudPosition().y, 0});
}

Routine ShopScreen::RevealWares() {
    co_await Reveal(m_adventureDescriptionHolder);
    co_await Reveal(m_skillsHolder, WARES_DELAY);
}

} // namespace vx::game
