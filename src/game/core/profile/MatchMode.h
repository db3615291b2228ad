#pragma once

namespace vx::game {

// How networking is started for a game.
enum class MatchMode { SinglePlayer, Server, Client };

} // namespace vx::game
