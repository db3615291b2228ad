/*
 * Makes the progression types known to the type registry: inventory, loot, pickups, shop, results,
 * talents and equipment. Each name in the lists needs its header included above, so a new type
 * takes two changes here. Most merchant types are left to a function of their own, which runs
 * last.
 */
#include "game/progression/ProgressionTypes.h"
#include "engine/content/TypeRegistry.h"
#include "game/progression/XPData.h"
#include "game/progression/equipment/EquipmentInfoDialog.h"
#include "game/progression/equipment/EquipmentScreenController.h"
#include "game/progression/equipment/ItemStands.h"
#include "game/progression/equipment/ItemWidgets.h"
#include "game/progression/inventory/CharacterService.h"
#include "game/progression/inventory/EquipSlotData.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/loot/CurrencyPiles.h"
#include "game/progression/loot/LocalPickups.h"
#include "game/progression/loot/LootService.h"
#include "game/progression/loot/PickupObjectSpawnerController.h"
#include "game/progression/merchant/MerchantTypes.h"
#include "game/progression/merchant/ShopGameModeFeature.h"
#include "game/progression/merchant/ShopKillBar.h"
#include "game/progression/results/LootButtonController.h"
#include "game/progression/results/LootRewardScreenController.h"
#include "game/progression/results/PlayerLevelBarController.h"
#include "game/progression/talents/TalentService.h"
#include "game/progression/talents/TalentsScreenController.h"
#include "game/progression/talents/TalentsUpgradePopupController.h"

namespace vx::game {

// The lists are grouped by use, which does not quite follow the directories.
void RegisterProgressionTypes(TypeRegistry& types) {
    types.Add<CharacterService, EquipSlotData, InventoryItemController, InventoryService>();
    types.Add<BucketData, DropController, EnemyLootDropData, LootService, PickupObjectSpawnerController>();
    types.Add<AdventureCoinsConsumableController, CoinsConsumableController>();
    types.Add<AdventureCoinPickupController, CoinPickupController, HealthPickupController, LootPickupController,
              LootPickupTextController>();
    // The two shop types live in the merchant directory but are listed here directly, next to the
    // experience table.
    types.Add<ShopGameModeFeature, ShopKillBar, XPData>();
    types.Add<CharacterData, LootButtonController, LootRewardScreenController, PlayerLevelBarController>();
    types.Add<TalentArrayData, TalentButtonController, TalentService, TalentsScreenController,
              TalentsUpgradePopupController>();
    types.Add<EquipItemRenderTargetController, EquipRenderTargetController, EquipmentEntryUIController,
              EquipmentInfoDialog, EquipmentScreenController, EquipmentSlotController, InventoryGridAdapter>();
    // The rest of the merchant types have their own list behind this call.
    RegisterMerchantTypes(types);
}

} // namespace vx::game
