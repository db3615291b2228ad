#include "game/progression/merchant/MerchantTypes.h"

#include "engine/content/TypeRegistry.h"
#include "game/progression/merchant/BuffOffer.h"
#include "game/progression/merchant/MerchantShopLiteScreenController.h"
#include "game/progression/merchant/SupplyDrop.h"

namespace vx::game {

void RegisterMerchantTypes(TypeRegistry& types) {
    types.Add<BuffShopArrayData, MerchantLiteChoiceButtonController, MerchantShopLiteScreenController>();
    types.Add<SupplyDropController, SupplyDropSpawnController, ShopSupplyDropController>();
}

} // namespace vx::game
