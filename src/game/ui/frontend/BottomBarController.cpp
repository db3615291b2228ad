/*
 * Runs the home scene's tab bar: a pressed tab does not change itself but broadcasts its number,
 * and the bar, listening for that message, highlights the tab and switches the screen. Each tab
 * only draws its own pressed state. Enabling the bar also starts a looping glow in the active
 * tab's colour and looks for news to badge.
 */
#include "game/ui/frontend/BottomBarController.h"

#include "engine/base/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "game/core/badges/NotificationService.h"
#include "game/core/messages/MessageService.h"
#include "game/core/ui/ScreenService.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/talents/TalentService.h"
#include "game/ui/frontend/MenuTools.h"

namespace vx::game {
namespace {

constexpr float VERTICAL_Y_OFFSET = 54;
constexpr float MOVEMENT_TIME = 0.15f;
constexpr float GLOW_ALPHA = 0.75f;
constexpr float GLOW_SECONDS = 5;
constexpr int COINS_FOR_FIRST_TALENT_HINT = 100;

} // namespace

void BottomBarButtonController::Describe(TypeBuilder<BottomBarButtonController>& type) {
    type.Field("m_backgroundImage", &BottomBarButtonController::m_backgroundImage)
        .Field("m_overlayFadeImage", &BottomBarButtonController::m_overlayFadeImage)
        .Field("m_buttonText", &BottomBarButtonController::m_buttonText)
        .Field("m_backgroundFadeValue", &BottomBarButtonController::m_backgroundFadeValue)
        .Field("m_barEnum", &BottomBarButtonController::m_barEnum)
        .Field("m_buttonPressAudioClipBucket", &BottomBarButtonController::m_buttonPressAudioClipBucket)
        .Field("m_screenIDAudioClipBucket", &BottomBarButtonController::m_screenIDAudioClipBucket)
        .Method("ButtonPress", &BottomBarButtonController::ButtonPress);
}

void BottomBarButtonController::ButtonPress() {
    // The active tab ignores presses, so its screen is not opened a second time.
    if (m_buttonPressed || GetService<BarsService>().IsLocked()) return;
    GetService<MessageService>().BroadcastMessage(Messages::BottomBarButtonPressed{static_cast<int>(m_barEnum)});
    PlaySound(m_buttonPressAudioClipBucket);
    PlaySound(m_screenIDAudioClipBucket);
}

void BottomBarButtonController::SetPressed(bool pressed) {
    m_buttonPressed = pressed;
    m_buttonText->SetEnabled(pressed);
    m_overlayFadeImage->SetColor(m_backgroundFadeValue.WithAlpha(pressed ? 1 : 0));
    // A quick change of tabs can catch the last move halfway. The target is an absolute height, 54
    // or 0, so the tab still ends in the right place.
    tween::Stop(*m_backgroundImage);
    tween::AnchoredMove(*m_backgroundImage, {0, pressed ? VERTICAL_Y_OFFSET : 0}, MOVEMENT_TIME)
        .SetEase(Ease::InOutSine);
}

void BottomBarController::Describe(TypeBuilder<BottomBarController>& type) {
    type.Field("m_buttons", &BottomBarController::m_buttons)
        .Field("m_screenPrefabs", &BottomBarController::m_screenPrefabs)
        .Field("m_backgroundFadeImage", &BottomBarController::m_backgroundFadeImage);
}

// Badges are only switched on here, never off.
void BottomBarController::UpdateNotifications() {
    auto& badges = GetService<NotificationService>();
    const auto& talents = GetService<TalentService>();
    // The hint needs more than 100 coins, so 101 is the first amount that counts, and it applies
    // only while the talent is still at level 0.
    if (Profile().m_coins > COINS_FOR_FIRST_TALENT_HINT && talents.GetTalentLevel("Conditioning") == 0) {
        badges.SetState(NotificationId::TalentConditioningUnlocked, true);
    }
    talents.SetAffordableTalents();
    if (talents.CanAffordAnyTalent()) badges.SetState(NotificationId::TalentsUnlocked, true);
    if (GetService<InventoryService>().CheckItemsDiscovered()) badges.SetState(NotificationId::EquipmentUnlocked, true);
}

void BottomBarController::OnEnable() {
    GetService<MessageService>().RegisterListener(this, &BottomBarController::OnButtonPressed);
    // Called directly and not through the message, so coming up plays no press sound and changes
    // no screen. It also sets the glow's colour before the fade starts from it.
    Highlight(BOTTOM_BAR_BUTTONS::Dungeon);
    tween::Fade(*m_backgroundFadeImage, GLOW_ALPHA, GLOW_SECONDS)
        .SetEase(Ease::InOutBack)
        .SetLoops(Tween::FOREVER, Loop::Yoyo);
    UpdateNotifications();
}

void BottomBarController::OnDisable() {
    GetService<MessageService>().UnregisterListeners(this);
    // The glow loops forever and would not end by itself.
    tween::Stop(*m_backgroundFadeImage);
}

void BottomBarController::OnButtonPressed(const Messages::BottomBarButtonPressed& message) {
    Highlight(static_cast<BOTTOM_BAR_BUTTONS>(message.buttonID));
    // The number is the tab's place in the enum, so Dungeon, which is 2, opens the third prefab. A
    // prefab list in another order would open the wrong screens.
    GetService<ScreenService>().ChangeScreen(m_screenPrefabs.at(message.buttonID).Get());
}

void BottomBarController::Highlight(BOTTOM_BAR_BUTTONS tab) {
    // Goes through all the tabs, so that the one active before is lowered as the new one rises.
    for (const auto& button : m_buttons) {
        button->SetPressed(button->ButtonEnum() == tab);
        if (button->ButtonEnum() == tab) m_backgroundFadeImage->SetColor(button->ColorFade());
    }
}

} // namespace vx::game
