/*
 * Shows the player's character on a pedestal, with its figures beside it, while the equipment
 * screen is open. OnEnable swaps the main camera for a pedestal of its own, and OnDisable undoes
 * this. ShowCharacter gets the actor from the pedestal and stores it in m_actor, on which the
 * statistics and the equip messages depend. A change of skin builds the character anew, whereas a
 * change of item alters the present actor and rereads its figures.
 */
#include "game/progression/equipment/EquipmentScreenController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Collections.h"
#include "engine/base/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "game/actors/ActorController.h"
#include "game/combat/modifiers/IActorDataModifier.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/core/messages/MessageService.h"
#include "game/progression/equipment/ItemStands.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/ui/frontend/MenuTools.h"

namespace vx::game {
namespace {

constexpr float STATISTICS_DELAY = 0.2f;
constexpr float STATISTICS_FADE_SECONDS = 0.25f;

} // namespace

void EquipmentScreenController::Describe(TypeBuilder<EquipmentScreenController>& type) {
    type.Field("m_attackText", &EquipmentScreenController::m_attackText)
        .Field("m_defenceText", &EquipmentScreenController::m_defenceText)
        .Field("m_magicText", &EquipmentScreenController::m_magicText)
        .Field("m_statisticsHolder", &EquipmentScreenController::m_statisticsHolder)
        .Field("m_equipRenderTargetPrefab", &EquipmentScreenController::m_equipRenderTargetPrefab)
        .Field("m_skinToggleImage", &EquipmentScreenController::m_skinToggleImage)
        .Field("m_buttonPressAudioClip", &EquipmentScreenController::m_buttonPressAudioClip)
        .Field("m_negativeButtonPressAudioClip", &EquipmentScreenController::m_negativeButtonPressAudioClip)
        .Method("SkinsTogglePressed", &EquipmentScreenController::SkinsTogglePressed)
        .Method("OnCraftButtonPress", &EquipmentScreenController::OnCraftButtonPress);
}

void EquipmentScreenController::SkinsTogglePressed(int buttonID) {
    PlaySound(m_buttonPressAudioClip);
    // The exchange stores the new body type and returns the old one, so pressing the current skin
    // again plays the sound but neither saves nor rebuilds the character.
    if (std::exchange(Profile().m_playerBodyType, buttonID) == buttonID) return;
    SaveProfile();
    ShowCharacter();
}

void EquipmentScreenController::OnCraftButtonPress() {
    ShowGameMessage(Object(), "Crafting coming soon");
    PlaySound(m_negativeButtonPressAudioClip);
}

void EquipmentScreenController::OnEnable() {
    // Kept so that OnDisable can turn the same camera on again; there may be none.
    m_mainCamera = Camera::Main();
    if (m_mainCamera) m_mainCamera->SetEnabled(false);
    m_pedestal = Instantiate(*m_equipRenderTargetPrefab).GetComponent<EquipRenderTargetController>();
    // Needs the pedestal from the line above, and sets the actor that the emote and the message
    // handler below use.
    ShowCharacter();
    if (Random::Range(0, 2) == 0) m_actor->Animator()->SetTrigger("Emote");
    GetService<MessageService>().RegisterListener(this, &EquipmentScreenController::OnItemEquipped);
}

void EquipmentScreenController::OnDisable() {
    // Comes first, so that no equip message can reach the actor while the pedestal is being taken
    // down.
    GetService<MessageService>().UnregisterListeners(this);
    if (m_mainCamera) m_mainCamera->SetEnabled(true);
    if (!m_pedestal) return;
    m_pedestal->Terminate();
    m_pedestal->Object().Destroy();
}

void EquipmentScreenController::OnDrag(const PointerEvent& event) {
    // Drags lower down do not turn the character. With an area 1000 high, a pointer at 500 still
    // counts and one at 499 does not.
    const bool inUpperHalf = event.position.y >= UiRect::AreaOf(Object()).Size().y / 2;
    if (inUpperHalf) m_pedestal->Drag(event.delta.x);
}

void EquipmentScreenController::OnItemEquipped(const Messages::EqupItemMessage& message) {
    if (message.equip) {
        m_actor->EquipItem(message.inventoryKey);
    } else {
        // Removal goes by slot, so it clears whatever the actor wears there without needing the
        // item's key.
        m_actor->RemoveAttachments(InventoryService::GetSlotFromString(message.slotType));
    }
    // Has to follow the change, because the figures are read from the actor itself.
    ShowStatistics();
}

void EquipmentScreenController::ShowCharacter() {
    // Replaces m_actor, so it must run before the statistics are read.
    m_actor = m_pedestal->Initialise();
    const int skins = Count(m_skinToggleImage);
    for (int skin = 0; skin < skins; ++skin) m_skinToggleImage[skin]->SetActive(skin == Profile().BodyTypeIndex(skins));
    ShowStatistics();
    // Ends a fade left from an earlier call, so quick skin changes do not leave two fades working
    // on the same holder. The new one waits 0.2 seconds and is complete after 0.45.
    tween::Stop(*m_statisticsHolder);
    tween::Fade(*m_statisticsHolder, 1, STATISTICS_FADE_SECONDS)
        .From(0.0f)
        .SetDelay(STATISTICS_DELAY)
        .SetEase(Ease::InSine);
}

void EquipmentScreenController::ShowStatistics() {
    const IActorDataModifier& statistics = m_actor->ActorDataModifier();
    // Searches the actor's children too, where a weapon may hang. With none found, the attack
    // reads 0.
    const auto weapon = m_actor->GetComponentInChildren<ProjectileWeaponBase>();
    m_attackText->SetText(fmt::format("ATTACK: {:g}", weapon ? weapon->Damage() : 0));
    m_defenceText->SetText(fmt::format("HP: {:.0f}", statistics.MaxHP() + statistics.StartingHP()));
    // Three significant digits, not three decimals: 4.256 shows as 4.26.
    m_magicText->SetText(fmt::format("SPEED: {:.3g}", statistics.Speed()));
}

} // namespace vx::game
