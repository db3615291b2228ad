#pragma once

namespace vx::game {

enum class ZoneType {
    CORRIDOR,
    SPAWN,
    SAFE,
    REGULAR,
    BOSS,
    PUZZLE,
    CHEST,
    POWERUP,
    HEALING,
    SKILL_SELECT,
    HEALING_DROP,
    ADVENTURE_SHOP,
    POWER_UP_ROOM,
    Key,
    ForceField,
    Hazard,
};

enum class ConnectionDirection { Undefined, North, South, East, West };

// The id of a zone without a number, such as a corridor.
inline constexpr int NO_ZONE_ID = -1;

} // namespace vx::game
