/*
 * Picks the icon for a zone. A heal or shop component on the zone decides first, and the zone's
 * type is looked at when neither is there. Several types can share one icon, and a type without
 * one gives an empty reference.
 */
#include "game/ui/hud/ZoneSprites.h"

#include "engine/base/Describe.h"
#include "engine/render/Sprite.h"
#include "game/flow/zones/EnemyZoneController.h"
#include "game/flow/zones/ZoneKinds.h"

namespace vx::game {

void ZoneSprites::Describe(TypeBuilder<ZoneSprites>& type) {
    type.Field("SpawnRoomSprite", &ZoneSprites::m_spawn)
        .Field("HealingRoomSprite", &ZoneSprites::m_healing)
        .Field("PowerupRoomSprite", &ZoneSprites::m_powerup)
        .Field("ChestRoomSprite", &ZoneSprites::m_chest)
        .Field("BossRoomSprite", &ZoneSprites::m_boss)
        .Field("SkillSelectionRoomSprite", &ZoneSprites::m_skillSelection)
        .Field("ShopRoomSprite", &ZoneSprites::m_shop)
        .Field("KeyRoomSprite", &ZoneSprites::m_key)
        .Field("ForceFieldRoomSprite", &ZoneSprites::m_forceField)
        .Field("HazardRoomSprite", &ZoneSprites::m_hazard);
}

Ref<Sprite> ZoneSprites::Of(const ZoneController& zone) const {
    // Asked before the type, so a zone of type CHEST that carries a HealZoneController gets the
    // healing icon. Below the switch these two checks would not be reached, as each branch there
    // returns.
    if (zone.GetComponent<HealZoneController>()) return m_healing;
    if (zone.GetComponent<ShopZoneController>()) return m_shop;
    switch (zone.ZoneControllerType()) {
        using enum ZoneType;
    case SPAWN: return m_spawn;
    case BOSS: return m_boss;
    case CHEST: return m_chest;
    case POWERUP:
    case POWER_UP_ROOM: return m_powerup;
    case HEALING:
    case HEALING_DROP: return m_healing;
    case SKILL_SELECT: return m_skillSelection;
    case ADVENTURE_SHOP: return m_shop;
    case Key: return m_key;
    case ForceField: return m_forceField;
    case Hazard: return m_hazard;
    // The caller has to expect an empty result here.
    default: return {};
    }
}

} // namespace vx::game
