/*
 * Builds a copy of the player's character for display and dresses it in what the profile says is
 * worn, then takes it apart again in the reverse order.
 */
#include "game/progression/inventory/DisplayCharacter.h"

#include "game/actors/ActorController.h"
#include "game/actors/addons/ActorRadialIndicatorController.h"
#include "game/progression/inventory/CharacterService.h"
#include "game/progression/inventory/InventoryService.h"

namespace vx::game {

ActorController& CreateDisplayCharacter(GameObject* parent) {
    ActorController& character =
        *Instantiate(GetService<CharacterService>().PlayerPrefab(), parent).GetComponent<ActorController>();
    character.AttachAttachables();
    character.LoadModifierData("{}");
    if (character.RadialIndicator()) character.RadialIndicator()->SetVisible(false);
    // The casts need the slots to be numbered from 0 without gaps. A slot with nothing worn gives
    // null and is passed over.
    for (int slot = 0; slot < EQUIPMENT_SLOT_COUNT; ++slot) {
        const InventoryViewData* item =
            GetService<InventoryService>().GetLocalPlayerViewData(static_cast<EquipmentSlots>(slot));
        if (item) character.EquipItem(item->m_key);
    }
    return character;
}

void DestroyDisplayCharacter(ActorController& character) {
    // Gear comes off before the object is destroyed, or it would go down with the character
    // instead of back to the pool.
    for (int slot = 0; slot < EQUIPMENT_SLOT_COUNT; ++slot)
        character.RemoveAttachments(static_cast<EquipmentSlots>(slot));
    character.Object().SetActive(false);
    character.Object().Destroy();
}

} // namespace vx::game
