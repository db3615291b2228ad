#pragma once

#include "engine/replication/Protocol.h"

namespace vx::game {

// The game's events, states, tokens, templates and scenes, under their numbers.
const Protocol& NetworkProtocol();

} // namespace vx::game
