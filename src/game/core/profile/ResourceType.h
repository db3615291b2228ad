#pragma once

namespace vx::game {

enum class ResourceType { Coins, Energy, Gems };

} // namespace vx::game
