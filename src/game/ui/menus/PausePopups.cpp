/*
 * Builds the list popups of the pause menu and the helpers they share with the pause dialog. On
 * each enable ListPopupController clears the old rows, lets the derived Fill add new ones and
 * grows the frame. Fill passes each entry to Add, which takes a row from the pool and sets its
 * texts and icon. The lists are snapshots: nothing here updates them while they stay open.
 */
#include "game/ui/menus/PausePopups.h"

#include "engine/base/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/actors/ActorController.h"
#include "game/combat/modifiers/IActorDataModifier.h"
#include "game/core/profile/MatchProfileData.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/GameService.h"
#include "game/flow/match/IMatch.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/ui/hud/WidgetMotion.h"

namespace vx::game {

constexpr float SCALE_IN_TRANSITION_TIME = 0.1f;

// A tween on game time would stand still at its starting scale while the game is paused.
void OpenWhilePaused(GameObject& frame) { GrowIn(frame, SCALE_IN_TRANSITION_TIME).InRealTime(); }

GameObject& AddRow(GameObject& list, const GameObject& rowPrefab) {
    return GetService<UserInterfaceService>().PrefabPool().Instantiate(rowPrefab, &list);
}

void ClearRows(GameObject& list) {
    // Every child goes to the pool, so the list object should hold nothing but rows made by
    // AddRow.
    for (const auto& row : list.Children()) GetService<UserInterfaceService>().PrefabPool().Destroy(*row);
}

// For example, 1.23456 becomes 123.456, is rounded to 123 and shows as "1.23". Trailing zeros are
// not padded: 1.5 stays "1.5".
std::string StatisticText(float value) { return fmt::format("{}", std::round(value * 100) / 100); }

void AttributeInGameInfoController::Describe(TypeBuilder<AttributeInGameInfoController>& type) {
    type.Field("m_attributeName", &AttributeInGameInfoController::m_attributeName)
        .Field("m_attributeValue", &AttributeInGameInfoController::m_attributeValue)
        .Field("m_icon", &AttributeInGameInfoController::m_icon);
}

void AttributeInGameInfoController::Initialise(std::string name, std::string value, Ref<Sprite> icon) {
    m_attributeName->SetText(std::move(name));
    m_attributeValue->SetText(std::move(value));
    // The test for an icon has to precede the move on the next line, which hands the reference
    // away. A row without an icon turns its image off.
    m_icon->SetEnabled(icon);
    m_icon->SetSprite(std::move(icon));
}

void ListPopupController::Describe(TypeBuilder<ListPopupController>& type) {
    type.Base<DialogController>()
        .Field("m_backgroundHolder", &ListPopupController::m_backgroundHolder)
        .Field("m_contentTransform", &ListPopupController::m_contentTransform)
        .Field("m_rowPrefab", &ListPopupController::m_rowPrefab);
}

void ListPopupController::OnEnable() {
    // Rows of the previous opening may still be in the list, and Fill only appends, so without
    // this they would be listed twice.
    ClearRows(*m_contentTransform);
    Fill();
    OpenWhilePaused(*m_backgroundHolder);
}

void ListPopupController::Close() { GetService<DialogStackService>().Pop(); }

void ListPopupController::Add(std::string name, std::string value, Ref<Sprite> icon) {
    // The row prefab has to carry an AttributeInGameInfoController on the object itself, as the
    // component is used straight away.
    const GameObject& row = AddRow(*m_contentTransform, *m_rowPrefab);
    row.GetComponent<AttributeInGameInfoController>()->Initialise(std::move(name), std::move(value), std::move(icon));
}

void LootInGamePopupController::Describe(TypeBuilder<LootInGamePopupController>& type) {
    type.Base<ListPopupController>().Field("m_coinSprite", &LootInGamePopupController::m_coinSprite);
}

// The coins are the match's own count: the saved run's would be those of the last room, and would not move however
// many coins were picked up since.
void LootInGamePopupController::Fill() {
    Add("Coins", GetService<GameService>().Match()->Player()->Coins.ToString(), m_coinSprite);
    // The items, unlike the coins, are read from the saved run, so they follow that profile rather
    // than the live match.
    const auto& run = GetService<PlayerProfileService>().Load<MatchProfileData>();
    for (const InventoryData& item : run.playerMatchProfileData.m_lootItems) {
        const InventoryViewData* view = GetService<InventoryService>().GetViewItem(item.m_key);
        // An item whose key has no view data gets no row.
        if (view) Add(view->m_name, std::to_string(item.m_count), view->m_sprite);
    }
}

void AttributesInGamePopupController::Attribute::Describe(TypeBuilder<Attribute>& type) {
    type.Field("key", &Attribute::key)
        .Field("name", &Attribute::name)
        .Field("unit", &Attribute::unit)
        .Field("icon", &Attribute::icon);
}

void AttributesInGamePopupController::Describe(TypeBuilder<AttributesInGamePopupController>& type) {
    type.Base<ListPopupController>().Field("m_attributes", &AttributesInGamePopupController::m_attributes);
}

void AttributesInGamePopupController::Fill() {
    const Ref<ActorController> actor = GetService<GameService>().LocalPlayerActor();
    for (const Attribute& attribute : m_attributes) {
        // The unit belongs to the first branch only: a value of 12.5 with the unit "%" gives
        // "12.5%", while without an actor each attribute keeps its row and shows a plain "-".
        const std::string value =
            actor ? StatisticText(actor->ActorDataModifier().GetValue(attribute.key)) + attribute.unit : "-";
        Add(attribute.name, value, attribute.icon);
    }
}

} // namespace vx::game
