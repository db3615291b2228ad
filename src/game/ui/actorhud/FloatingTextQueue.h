#pragma once

namespace vx::game {

// A delayed text waits a moment at the top of its actor's stack, and holds back those under it.
enum class FloatingTextQueue { Immediate, Delayed };

} // namespace vx::game
