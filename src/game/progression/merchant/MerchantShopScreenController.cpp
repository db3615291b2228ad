/*
 * Runs a two-page shop: a page of categories, and a page of rows filled for the category that was
 * pressed. The pages stand side by side, one screen width apart, and SlidePages moves them as one.
 * Opening a category fills the rows before the slide starts, and going back clears the state only
 * after the slide has ended. m_isCategoryOpen spans that whole time and keeps a second category
 * from being opened meanwhile.
 */
#include "game/progression/merchant/MerchantShopScreenController.h"

#include "engine/base/Describe.h"
#include "engine/ui/ScrollView.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/progression/merchant/BuffOffer.h"
#include "game/ui/hud/CoinCounters.h"
#include "game/ui/menus/PausePopups.h"

namespace vx::game {

constexpr float PAGE_TURN_SECONDS = 0.5f;

void MerchantShopChoiceData::Describe(TypeBuilder<MerchantShopChoiceData>& type) {
    type.Field("m_skillID", &MerchantShopChoiceData::m_skillID).Field("m_costs", &MerchantShopChoiceData::m_costs);
}

void MerchantShopArrayData::Describe(TypeBuilder<MerchantShopArrayData>& type) {
    type.Field("m_merchantShopPathData", &MerchantShopArrayData::m_merchantShopPathData);
}

void MerchantShopScreenController::Describe(TypeBuilder<MerchantShopScreenController>& type) {
    using Self = MerchantShopScreenController;
    type.Base<ShopScreen>()
        .Field("m_adventureChoicesViewportTransform", &Self::m_adventureChoicesViewportTransform)
        .Field("m_merchantChoicesTransformHolder", &Self::m_merchantChoicesTransformHolder)
        .Field("m_merchantChoicesTransform", &Self::m_merchantChoicesTransform)
        .Field("m_merchantUpgraceChoicePrefab", &Self::m_merchantUpgraceChoicePrefab)
        .Field("m_backButton", &Self::m_backButton)
        .Field("m_scrollRect", &Self::m_scrollRect)
        .Field("m_adventureCoinsHolder", &Self::m_adventureCoinsHolder)
        .Field("m_buffShopArrayData", &Self::m_buffShopArrayData)
        .Method("UpgradeCategoryButtonPressed", &Self::UpgradeCategoryButtonPressed)
        .Method("OnBackButtonPressed", &Self::OnBackButtonPressed);
}

void MerchantShopScreenController::AttachPlayer(IMatchPlayer& player) {
    ShopScreen::AttachPlayer(player);
    m_adventureCoinsHolder->AttachPlayer(player);
    // Puts both pages at their starting places at once, and CloseCategory then clears what an
    // earlier visit may have left open.
    SlidePages(0, 0).Complete();
    CloseCategory();
    StartRoutine(Show());
}

void MerchantShopScreenController::DetachPlayer() {
    // The coin display needs the player to detach from, so it goes before the base class.
    if (m_player) m_adventureCoinsHolder->DetachPlayer(*m_player);
    ShopScreen::DetachPlayer();
}

Routine MerchantShopScreenController::Show() {
    co_await OpenFrame();
    co_await RevealWares();
}

void MerchantShopScreenController::UpgradeCategoryButtonPressed(BuffCategory category) {
    // Sets the flag and tests its old value in one step, so a second press during the slide cannot
    // refill the rows. The flag falls again in CloseCategory.
    if (std::exchange(m_isCategoryOpen, true)) return;
    m_merchantChoicesTransformHolder->SetActive(true);
    // The same holder serves all categories, so the rows of the previous one have to go first.
    ClearRows(*m_merchantChoicesTransform);
    for (const BuffShopData& buff : m_buffShopArrayData->BuffsByCategory(category)) {
        // Entries that the player cannot be offered get no row, which can leave the page empty.
        if (!BuffOffer::CanOffer(*m_player, buff)) continue;
        AddRow(*m_merchantChoicesTransform, *m_merchantUpgraceChoicePrefab)
            .GetComponent<BuffOffer>()
            ->Initialise(*m_player, buff);
    }
    m_scrollRect->ScrollToStart();
    StartRoutine(TurnToRows());
}

void MerchantShopScreenController::OnBackButtonPressed() {
    if (m_isCategoryOpen) StartRoutine(TurnToCategories());
}

Routine MerchantShopScreenController::TurnToRows() {
    co_await Played(SlidePages(-m_uiService->ScreenWidth(), PAGE_TURN_SECONDS));
    // Shown only once the slide is over, so that the way back cannot be pressed halfway through.
    m_backButton->SetActive(true);
}

Routine MerchantShopScreenController::TurnToCategories() {
    m_backButton->SetActive(false);
    co_await Played(SlidePages(0, PAGE_TURN_SECONDS));
    // Waits for the slide, as it hides the page of rows, which is still in view until then.
    CloseCategory();
}

Tween MerchantShopScreenController::SlidePages(float x, float seconds) {
    GameObject& categories = *m_adventureChoicesViewportTransform;
    // An earlier slide would go on writing the same positions. The new one starts from wherever
    // the categories stand now, so a slide that is cut short does not jump.
    tween::Stop(*this);
    const auto place = [this, &categories](float at) {
        categories.SetLocalPosition({at, 0, 0});
        // Keeps the rows one screen width to the right of the categories. On a screen 1000 wide, x
        // = -1000 puts the categories at -1000 and the rows at 0.
        m_merchantChoicesTransformHolder->SetLocalPosition({at + m_uiService->ScreenWidth(), 0, 0});
    };
    return tween::Between(*this, categories.LocalPosition().x, x, seconds, place).SetEase(Ease::OutSine);
}

void MerchantShopScreenController::CloseCategory() {
    m_isCategoryOpen = false;
    m_backButton->SetActive(false);
    m_merchantChoicesTransformHolder->SetActive(false);
}

} // namespace vx::game
