#pragma once

#include "engine/base/Math.h"

namespace vx::game {

inline constexpr Color DAMAGE_TEXT_COLOR{1, 0.36f, 0.3f};
inline constexpr Color HEAL_TEXT_COLOR{0.5f, 1, 0.3f};
inline constexpr Color BONUS_TEXT_COLOR{1, 0.92f, 0.016f};

// A delayed text waits a moment at the top of its actor's stack, and holds back those under it.
enum class FloatingTextQueue { Immediate, Delayed };

} // namespace vx::game
