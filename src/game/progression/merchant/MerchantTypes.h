#pragma once

namespace vx {
class TypeRegistry;
}

namespace vx::game {

void RegisterMerchantTypes(TypeRegistry& types);

} // namespace vx::game
