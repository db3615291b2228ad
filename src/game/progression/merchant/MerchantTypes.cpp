/*
 * Adds the merchant, supply drop, adventure shop and skill types to the registry that the caller
 * passes in. The calls are grouped by feature, and none uses the result of another. A new
 * component or asset of these features needs an entry here as well as its own Describe.
 */
#include "game/progression/merchant/MerchantTypes.h"

#include "engine/content/TypeRegistry.h"
#include "game/progression/merchant/AdventureShop.h"
#include "game/progression/merchant/BuffOffer.h"
#include "game/progression/merchant/MerchantShopLiteScreenController.h"
#include "game/progression/merchant/MerchantShopScreenController.h"
#include "game/progression/merchant/SupplyDrop.h"
#include "game/progression/skills/SkillButton.h"
#include "game/progression/skills/SkillDrops.h"
#include "game/progression/skills/SkillScreens.h"

namespace vx::game {

void RegisterMerchantTypes(TypeRegistry& types) {
    // BuffOffer itself is not listed, here or below; its two concrete cards are. BuffShopData is
    // not listed either, and appears as the element type of a field that BuffShopArrayData
    // describes.
    types.Add<BuffShopArrayData, MerchantLiteChoiceButtonController, MerchantShopLiteScreenController>();
    types.Add<SupplyDropController, SupplyDropSpawnController, ShopSupplyDropController>();
    types.Add<MerchantChoiceButtonController, MerchantShopArrayData, MerchantShopScreenController>();
    types.Add<AdventureChoiceButtonController, AdventureShopPathArrayData, AdventureShopPathController,
              AdventureShopScreenController>();
    types.Add<SkillsArrayData, SkillsController, SkillsService, SkillButton, SkillNameRouletteController,
              SkillSelectedText, WeaponSkillsController>();
    types.Add<PowerupScreenController, SkillsScreenController, SkillsScreenSelectionController>();
    types
        .Add<GivePowerupController, OneShotPowerupDropController, SkillSelectSupplyDrop, SupplyDropSpawnerController>();
}

} // namespace vx::game
