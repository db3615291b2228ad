#pragma once

namespace vx {
class TypeRegistry;
}

namespace vx::game {

// Every component and asset type of the engine and the game.
const TypeRegistry& AllTypes();

} // namespace vx::game
