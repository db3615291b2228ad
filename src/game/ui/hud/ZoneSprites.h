#pragma once

#include "engine/content/Asset.h"

namespace vx {
class Sprite;
}

namespace vx::game {

class ZoneController;

// The icons of the kinds of room, for the dungeon guide and the zone map.
class ZoneSprites : public Asset {
public:
    static void Describe(TypeBuilder<ZoneSprites>& type);

    // Empty for an ordinary room or a corridor.
    Ref<Sprite> Of(const ZoneController& zone) const;

private:
    Ref<Sprite> m_spawn, m_healing, m_powerup, m_chest, m_boss, m_skillSelection, m_shop, m_key, m_forceField, m_hazard;
};

} // namespace vx::game
