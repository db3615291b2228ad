#pragma once

namespace vx {
class TypeRegistry;
}

namespace vx::game {

// The shops, the skill screens and the drops that carry them.
void RegisterMerchantTypes(TypeRegistry& types);

} // namespace vx::game
