#pragma once

namespace vx::game {

inline constexpr int FRIENDLY_TEAM = 0;
inline constexpr int ENEMY_TEAM = 1;
// No team. Filters read it as "any team".
inline constexpr int NEUTRAL_TEAM = -1;
// Neutral things that the players may shoot.
inline constexpr int NEUTRAL_PLAYER_TARGETABLE_TEAM = -2;

} // namespace vx::game
