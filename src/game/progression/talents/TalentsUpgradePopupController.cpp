/*
 * Shows a talent's value now and one level up, and sells the next level. Initialise measures the
 * statistic once on a temporary character; SetInformation then turns that base value into both
 * texts, using the level that the service reports. A successful press buys through the service,
 * broadcasts the coin change, redraws, updates the badges and starts the celebration. The
 * celebration holds a flag that blocks further presses during its first half second.
 */
#include "game/progression/talents/TalentsUpgradePopupController.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/actors/ActorController.h"
#include "game/combat/modifiers/IActorDataModifier.h"
#include "game/core/feedback/AnalyticsService.h"
#include "game/core/feedback/HapticService.h"
#include "game/core/messages/MessageService.h"
#include "game/progression/inventory/DisplayCharacter.h"
#include "game/progression/talents/TalentService.h"
#include "game/ui/frontend/MenuTools.h"
#include "game/ui/menus/PausePopups.h"

namespace vx::game {
namespace {

constexpr float PUNCH_SECONDS = 0.5f;
constexpr float ICON_PUNCH = 1.1f;
constexpr float TEXT_PUNCH = 1.25f;

// Finishes a tween still running on the object first, so that a new punch starts from the resting
// scale and not from the middle of the last one.
void Punch(GameObject& object, float amount) {
    tween::Complete(object);
    tween::PunchScale(object, Vec3(amount), PUNCH_SECONDS, 0, 0).SetEase(Ease::InOutSine);
}

} // namespace

void TalentsUpgradePopupController::Describe(TypeBuilder<TalentsUpgradePopupController>& type) {
    type.Base<DialogController>()
        .Field("m_backgroundHolder", &TalentsUpgradePopupController::m_backgroundHolder)
        .Field("m_talentIcon", &TalentsUpgradePopupController::m_talentIcon)
        .Field("m_upgradeButton", &TalentsUpgradePopupController::m_upgradeButton)
        .Field("m_shine", &TalentsUpgradePopupController::m_shine)
        .Field("m_titleText", &TalentsUpgradePopupController::m_titleText)
        .Field("m_descriptionText", &TalentsUpgradePopupController::m_descriptionText)
        .Field("m_existingLevelText", &TalentsUpgradePopupController::m_existingLevelText)
        .Field("m_costText", &TalentsUpgradePopupController::m_costText)
        .Field("m_currentLevelText", &TalentsUpgradePopupController::m_currentLevelText)
        .Field("m_currentValueText", &TalentsUpgradePopupController::m_currentValueText)
        .Field("m_nextLevelText", &TalentsUpgradePopupController::m_nextLevelText)
        .Field("m_nextValueText", &TalentsUpgradePopupController::m_nextValueText)
        .Field("m_confirmAudioClip", &TalentsUpgradePopupController::m_confirmAudioClip)
        .Field("m_negativeButtonPressedAudioClip", &TalentsUpgradePopupController::m_negativeButtonPressedAudioClip)
        .Method("ButtonPress", &TalentsUpgradePopupController::ButtonPress);
}

// The base value must be known before SetInformation, which feeds it to both value texts. The
// press flag is cleared because Celebrate resets it only after a wait, and a popup set up again
// must not stay blocked.
void TalentsUpgradePopupController::Initialise(std::string modifierKey, const GameObject& opener) {
    m_modifierKey = std::move(modifierKey);
    m_buttonPressed = false;
    // The character exists just long enough to read one statistic from it.
    ActorController& character = CreateDisplayCharacter();
    m_baseValue = character.ActorDataModifier().GetValue(m_modifierKey);
    DestroyDisplayCharacter(character);
    SetInformation();
    FlyIn(*m_backgroundHolder, opener);
}

void TalentsUpgradePopupController::ButtonPress() {
    // The level in this instance is a copy, so it keeps the old value after the purchase. When
    // rising from level 2 to 3, the analytics call at the end therefore reports level 2 and the
    // price of leaving it, which is what was paid.
    const TalentInstance talent = Instance();
    if (m_buttonPressed || talent.MaxLevel()) return;
    // Read before the purchase takes the price, because the message needs both the old and the new
    // total.
    const int coinsBefore = Profile().m_coins;
    // The service also refuses at the last level, but that case has already returned above, so the
    // message can speak of coins.
    if (!m_talentService->BuyNextLevel(talent.data.m_profileKey)) {
        PlaySound(m_negativeButtonPressedAudioClip);
        return ShowGameMessage(m_upgradeButton->Object(), "Not Enough Coins!");
    }
    GetService<MessageService>().BroadcastMessage(
        Messages::ResourceChangedMessage{ResourceType::Coins, Profile().m_coins, coinsBefore});
    // Redrawn before the celebration, so that the texts it punches already show the new level and
    // value.
    SetInformation();
    UpdateBadges();
    StartRoutine(Celebrate());
    GetService<HapticService>().TriggerHaptic(HapticType::Success);
    AnalyticsService::TalentUpgradeEvent(talent.data.m_name, talent.level, talent.Cost());
}

TalentInstance TalentsUpgradePopupController::Instance() const {
    return m_talentService->GetTalentInstance(m_modifierKey);
}

// Stored levels start at 0: level 2 reads LV 3, with LV 4 as the next. At the last level the next
// value is empty and the button is disabled.
void TalentsUpgradePopupController::SetInformation() {
    const TalentInstance talent = Instance();
    const bool isLast = talent.MaxLevel();
    m_titleText->SetText(talent.data.m_name);
    m_descriptionText->SetText(talent.data.m_description);
    m_talentIcon->SetSprite(talent.data.m_icon);
    m_costText->SetText(std::to_string(talent.Cost()));
    for (const auto& text : {m_existingLevelText, m_currentLevelText})
        text->SetText(fmt::format("LV {}", talent.level + 1));
    m_currentValueText->SetText(ValueText(talent.GetValueAtLevel(m_baseValue)));
    m_nextLevelText->SetText(isLast ? "MAX" : fmt::format("LV {}", talent.level + 2));
    m_nextValueText->SetText(isLast ? "" : ValueText(talent.GetValueAtNextLevel(m_baseValue)));
    m_upgradeButton->SetInteractable(!isLast);
    // The cost at the last level is never paid, so without the first test a player with enough
    // coins would see a shine on a disabled button.
    m_shine->SetEnabled(!isLast && Profile().CanAffordResource(ResourceType::Coins, talent.Cost()));
}

// A time of 0.5 between shots is shown as 1 / 0.5 = 2, so a shorter time reads as a higher number.
// A value of zero or below is left as it is, which avoids dividing by zero.
std::string TalentsUpgradePopupController::ValueText(float value) const {
    // That statistic is the time between shots, and players think in shots.
    if (m_modifierKey == "AttackRate" && value > 0) value = 1 / value;
    return fmt::format("{}{}{}", StatisticText(value), Instance().data.m_percent ? "%" : "",
                       m_modifierKey == "RecoverMagic" ? " secs" : "");
}

// The badge of the talent just bought goes off in either case. The other talents' badges are
// worked out again only when nothing more can be bought; otherwise they stay as they were.
void TalentsUpgradePopupController::UpdateBadges() const {
    auto& badges = GetService<NotificationService>();
    const bool canBuyMore = m_talentService->CanAffordAnyTalent();
    badges.SetState(Instance().GetNotificationId(), false);
    if (!canBuyMore) m_talentService->SetAffordableTalents();
    badges.SetState(NotificationId::TalentsUnlocked, canBuyMore);
}

Routine TalentsUpgradePopupController::Celebrate() {
    m_buttonPressed = true;
    PlaySound(m_confirmAudioClip);
    Punch(m_talentIcon->Object(), ICON_PUNCH);
    co_await Seconds(PUNCH_SECONDS);
    m_buttonPressed = false;
    // The array lives in the coroutine's frame, so the loop's reference remains valid across the
    // waits.
    const std::array texts{m_currentLevelText, m_currentValueText};
    for (const Ref<Text>& text : texts) {
        PlaySound(m_confirmAudioClip);
        Punch(text->Object(), TEXT_PUNCH);
        co_await Seconds(PUNCH_SECONDS);
    }
}

} // namespace vx::game
