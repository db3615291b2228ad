/*
 * Fills the Talents tab with one tile for each talent and lets a tile open the upgrade popup. On
 * enable, the screen gives each tile the statistic key of its talent and a delay that grows along
 * the list. The tile keeps that key and no level or price: it asks the talent service again each
 * time it draws or is pressed. A press leads either to a message about the lock or to the popup,
 * which gets a callback that redraws the tile's level and cost.
 */
#include "game/progression/talents/TalentsScreenController.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/badges/NotificationController.h"
#include "game/progression/talents/TalentService.h"
#include "game/progression/talents/TalentsUpgradePopupController.h"
#include "game/ui/frontend/MenuTools.h"

namespace vx::game {
namespace {

constexpr float LOCKED_ALPHA = 0.3f;
// The delay is the tile's index times this, so the fifth tile starts 4 * 0.025 = 0.1 seconds after
// the first.
constexpr float SECONDS_BETWEEN_TILES = 0.025f;

} // namespace

void TalentButtonController::Describe(TypeBuilder<TalentButtonController>& type) {
    type.Field("m_buttonImage", &TalentButtonController::m_buttonImage)
        .Field("m_talentIcon", &TalentButtonController::m_talentIcon)
        .Field("m_levelText", &TalentButtonController::m_levelText)
        .Field("m_talentName", &TalentButtonController::m_talentName)
        .Field("m_coinCost", &TalentButtonController::m_coinCost)
        .Field("m_coinHolder", &TalentButtonController::m_coinHolder)
        .Field("m_coinIcon", &TalentButtonController::m_coinIcon)
        .Field("m_lockIcon", &TalentButtonController::m_lockIcon)
        .Field("m_talentsUpgradePopupPrefab", &TalentButtonController::m_talentsUpgradePopupPrefab)
        .Field("m_notificationController", &TalentButtonController::m_notificationController)
        .Field("m_buttonPressAudioClip", &TalentButtonController::m_buttonPressAudioClip)
        .Field("m_negativeAudioClip", &TalentButtonController::m_negativeAudioClip)
        .Method("ButtonPress", &TalentButtonController::ButtonPress);
}

// The key is stored before anything else, because Instance() and Unlocked() both look the talent
// up by it. A tile can be filled more than once, so the alpha and the lock are set for both
// outcomes.
void TalentButtonController::SetInformation(std::string modifierKey, float delay) {
    m_modifierKey = std::move(modifierKey);
    // The instance is a temporary, but its data member is a reference to the service's own entry,
    // so this reference stays good after the instance is gone.
    const TalentData& talent = Instance().data;
    m_talentName->SetText(talent.m_name);
    m_talentIcon->SetSprite(talent.m_icon);
    for (const auto& image : {m_buttonImage, m_talentIcon}) image->SetAlpha(Unlocked() ? 1 : LOCKED_ALPHA);
    m_lockIcon->SetActive(!Unlocked());
    m_notificationController->SetNotificationID(talent.m_notificationID);
    m_notificationController->SetShown(GetService<NotificationService>().GetState(talent.m_notificationID));
    ShowLevelAndCost();
    RotateIn(Object(), delay);
}

// Levels are stored from 0 and shown from 1: an unlock level of 4 is met at a stored level of 4,
// which the message in ButtonPress calls Player Level 5.
bool TalentButtonController::Unlocked() const {
    if (Profile().m_playerLevel >= Instance().data.m_playerLevelUnlock) return true;
    // So that the tab has something to sell when it first opens.
    return m_modifierKey == "MaxHP" &&
           Profile().m_numAdventuresCompleted >= PlayerProfileData::NUM_ADVENTURES_UNLOCK_TALENTS;
}

void TalentButtonController::ButtonPress() {
    PlaySound(m_buttonPressAudioClip);
    if (!Unlocked()) {
        ShowGameMessage(GetComponentInParent<ScreenController>()->Object(),
                        fmt::format("Unlock at Player Level {}", Instance().data.m_playerLevelUnlock + 1));
        return PlaySound(m_negativeAudioClip);
    }
    // The callback holds a Ref and tests it before use, since the tile may be gone by the time it
    // runs.
    const auto refresh = [self = Ref(this)](DialogController&) {
        if (self) self->ShowLevelAndCost();
    };
    GetService<DialogStackService>().Push(*m_talentsUpgradePopupPrefab, refresh).Initialise(m_modifierKey, Object());
}

TalentInstance TalentButtonController::Instance() const { return m_talentService->GetTalentInstance(m_modifierKey); }

// Cost() is read at the last level too, with a lookup that throws when out of range, so the cost
// table needs an entry for that level although nobody pays it.
void TalentButtonController::ShowLevelAndCost() {
    const TalentInstance talent = Instance();
    m_levelText->SetText(talent.MaxLevel() ? "MAX" : fmt::format("LEVEL {}", talent.level + 1));
    m_coinHolder->SetActive(!talent.MaxLevel());
    m_coinIcon->SetActive(Unlocked());
    m_coinCost->SetText(Unlocked() ? std::to_string(talent.Cost()) : "LOCKED");
}

void TalentsScreenController::Describe(TypeBuilder<TalentsScreenController>& type) {
    type.Field("m_talentButtonPrefab", &TalentsScreenController::m_talentButtonPrefab)
        .Field("m_scrollRectTransform", &TalentsScreenController::m_scrollRectTransform);
}

// Tiles that already hang under the scroll area are used again in order, and new ones are made
// just for the talents beyond them. With 3 tiles and 10 talents, 3 are refilled and 7 created.
void TalentsScreenController::OnEnable() {
    GameObject& tiles = *m_scrollRectTransform;
    for (int index = 0; const TalentData& talent : GetService<TalentService>().Talents()) {
        GameObject& tile = index < tiles.ChildCount() ? tiles.Child(index) : Instantiate(*m_talentButtonPrefab, &tiles);
        tile.GetComponent<TalentButtonController>()->SetInformation(talent.m_modifierData.m_modifierKey,
                                                                    index++ * SECONDS_BETWEEN_TILES);
    }
}

} // namespace vx::game
