#pragma once

namespace vx {
class TypeRegistry;
} // namespace vx

namespace vx::game {

// The home scene's screens and bars, the settings and the lobby.
void RegisterFrontEndTypes(TypeRegistry& types);

} // namespace vx::game
