#pragma once

#include "engine/content/Asset.h"

namespace vx::game {

// What every service of the game is: a data asset of which the game has one, alive for as long as the game runs.
using IService = Service;

} // namespace vx::game
