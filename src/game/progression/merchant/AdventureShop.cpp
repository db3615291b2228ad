/*
 * Shows paths of skills for a limited time and announces the one that is picked. AttachPlayer
 * starts the Show routine, while StockPaths, called separately, builds a row for each path, which
 * in turn builds a button for each skill. A press swells the button, and the end of that tween
 * broadcasts AdventureShopItemMade. The screen listens to the same message, locks its buttons and
 * hides; without a choice, the routine closes the shop after the countdown.
 */
#include "game/progression/merchant/AdventureShop.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Collections.h"
#include "engine/base/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioService.h"
#include "game/core/messages/MessageService.h"
#include "game/ui/hud/WidgetMotion.h"
#include "game/ui/menus/PausePopups.h"

namespace vx::game {

constexpr float PRESS_SWELL = 0.2f;

void AdventureShopPathData::Describe(TypeBuilder<AdventureShopPathData>& type) {
    type.Field("m_pathName", &AdventureShopPathData::m_pathName)
        .Field("m_skillID", &AdventureShopPathData::m_skillID)
        .Field("m_costs", &AdventureShopPathData::m_costs);
}

void AdventureShopPathArrayData::Describe(TypeBuilder<AdventureShopPathArrayData>& type) {
    type.Field("m_adventureShopPathData", &AdventureShopPathArrayData::m_adventureShopPathData);
}

void AdventureChoiceButtonController::Describe(TypeBuilder<AdventureChoiceButtonController>& type) {
    using Self = AdventureChoiceButtonController;
    type.Field("m_textMesh", &Self::m_textMesh)
        .Field("m_adventureCoinsCostText", &Self::m_adventureCoinsCostText)
        .Field("m_uiImage", &Self::m_uiImage)
        .Field("m_skillsData", &Self::m_skillsData)
        .Field("m_confirmChoiceAudioClip", &Self::m_confirmChoiceAudioClip)
        .Method("OnPressed", &Self::OnPressed);
}

// Everything a choice needs is stored on the button, because the message is built later from these
// fields.
void AdventureChoiceButtonController::Initialise(int adventurePathID, SkillID id, int cost) {
    m_adventurePathID = adventurePathID;
    m_skill = m_skillsData->NewSkill(id);
    m_cost = cost;
    // Input is off by default and stays off after a choice, so a button takes no press until this
    // has run.
    m_enableInput = true;
    SettleScale(Object());
    m_uiImage->SetSprite(m_skillsData->At(id).m_skillSprite);
    m_textMesh->SetText(m_skillsData->At(id).m_skillName);
    m_adventureCoinsCostText->SetText(std::to_string(cost));
}

void AdventureChoiceButtonController::OnPressed() {
    // The flag is only read here, not cleared: until a choice is announced, other buttons can
    // still be pressed.
    if (!m_enableInput) return;
    GetService<AudioService>().PlayOneShot2D(m_confirmChoiceAudioClip);
    Swell(Object(), PRESS_SWELL).OnComplete(this, &AdventureChoiceButtonController::OnButtonTweenComplete);
}

void AdventureChoiceButtonController::OnButtonTweenComplete() {
    // Tested again, since another choice may have been made during the swell. If two buttons are
    // pressed shortly after each other, the first tween to end makes the choice and the second
    // finds its input off.
    if (!m_enableInput) return;
    // The message points to the button's own skill, so a listener that needs it after the button
    // is gone must copy it. The pathID is the place within the path: the first skills of two paths
    // both send 0.
    GetService<MessageService>().BroadcastMessage(
        Messages::AdventureShopItemMade{.skill = &m_skill, .cost = m_cost, .pathID = m_adventurePathID});
}

void AdventureShopPathController::Describe(TypeBuilder<AdventureShopPathController>& type) {
    using Self = AdventureShopPathController;
    type.Field("m_adventureChoiceButtonPrefab", &Self::m_adventureChoiceButtonPrefab)
        .Field("m_instantiateTransform", &Self::m_instantiateTransform)
        .Field("m_link1Image", &Self::m_link1Image)
        .Field("m_link2Image", &Self::m_link2Image)
        .Field("m_pathName", &Self::m_pathName);
}

void AdventureShopPathController::Initialise(const AdventureShopPathData& data) {
    // Clears the old buttons first, so a row that is initialised again doesn't show two sets.
    DestroyAllObjects();
    m_pathName->SetText(data.m_pathName);
    const int skills = Count(data.m_skillID);
    for (int i = 0; i < skills; ++i) {
        // The data must hold a cost for each skill: with three skills and two costs, at(2) throws
        // std::out_of_range.
        AddRow(*m_instantiateTransform, *m_adventureChoiceButtonPrefab)
            .GetComponent<AdventureChoiceButtonController>()
            ->Initialise(i, data.m_skillID[i], data.m_costs.at(i));
    }
    // The links join neighbouring skills: one skill shows none, two show the first, three or more
    // show both.
    m_link1Image->SetActive(skills > 1);
    m_link2Image->SetActive(skills > 2);
}

void AdventureShopPathController::DestroyAllObjects() { ClearRows(*m_instantiateTransform); }

void AdventureShopScreenController::Describe(TypeBuilder<AdventureShopScreenController>& type) {
    using Self = AdventureShopScreenController;
    type.Base<ShopScreen>()
        .Field("m_timeRemainingMesh", &Self::m_timeRemainingMesh)
        .Field("m_adventureShopPathControllerPrefab", &Self::m_adventureShopPathControllerPrefab)
        .Field("m_adventureShopPathArrayData", &Self::m_adventureShopPathArrayData);
}

void AdventureShopScreenController::AttachPlayer(IMatchPlayer& player) {
    ShopScreen::AttachPlayer(player);
    m_messageService->RegisterListener<Messages::AdventureShopItemMade>(
        this, &AdventureShopScreenController::OnSelectionMade);
    StartRoutine(Show());
}

void AdventureShopScreenController::DetachPlayer() {
    ClearPaths();
    ShopScreen::DetachPlayer();
}

void AdventureShopScreenController::StockPaths() {
    // Makes a repeated call replace the rows instead of adding to them.
    ClearPaths();
    for (const AdventureShopPathData& path : m_adventureShopPathArrayData->AdventureShopPaths()) {
        AddRow(*m_skillsHolder, *m_adventureShopPathControllerPrefab)
            .GetComponent<AdventureShopPathController>()
            ->Initialise(path);
    }
}

void AdventureShopScreenController::ClearPaths() {
    // The buttons go first, while the path rows can still be reached as children of the holder.
    for (const auto& row : m_skillsHolder->Children())
        row->GetComponent<AdventureShopPathController>()->DestroyAllObjects();
    ClearRows(*m_skillsHolder);
}

Routine AdventureShopScreenController::Show() {
    // Sets the full time before the frame opens, so no text from an earlier showing is seen.
    ShowTimeRemaining(SHOP_SELECT_TIME_LIMIT);
    co_await OpenFrame();
    HoldInput();
    co_await RevealWares();
    // The countdown passes the seconds to the lambda, which uses this screen, so the screen must
    // live as long as the routine runs.
    co_await CountDown(SHOP_SELECT_TIME_LIMIT, [this](float seconds) { ShowTimeRemaining(seconds); });
    co_await CloseAfter();
}

void AdventureShopScreenController::ShowTimeRemaining(float seconds) {
    // Rounds to the nearest second, halves upwards: 9.5 shows 10, 9.4 shows 9, and 0 appears once
    // less than half a second is left.
    m_timeRemainingMesh->SetText(fmt::format("Shop Closes in: \n{}", std::lround(seconds)));
}

void AdventureShopScreenController::OnSelectionMade() {
    // Locks the buttons of all paths, not just the pressed one, so that a swell still under way
    // can't announce a second choice while the shop hides.
    for (const auto& button : GetComponentsInChildren<AdventureChoiceButtonController>()) button->SetEnableInput(false);
    Hide();
}

} // namespace vx::game
