#pragma once

#include "engine/base/Math.h"

#include <array>

namespace vx::game {

// The colour of a player's ring and name, which tells team-mates in the same gear apart.
inline Color PlayerColor(int slotIndex) {
    constexpr std::array COLORS{Color{0.2f, 0.75f, 1, 1}, Color{1, 0.4f, 0.9f, 1}, Color{0.45f, 1, 0.3f, 1}};
    return COLORS[slotIndex % COLORS.size()];
}

} // namespace vx::game
