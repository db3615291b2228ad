/*
 * Turns kills, destructions and zone changes into loot drops and higher counters for one player.
 * The constructor subscribes the handlers to the game and zone services, and from then on those
 * events drive everything here. A kill goes through the loot path first and then, for enemies, the
 * experience path. The killing streak is counted apart from that, on destruction, because it
 * depends on who the killer was.
 */
#include "game/flow/modes/RunRewards.h"

#include "game/actors/ActorController.h"
#include "game/core/blocks/ValueMath.h"
#include "game/core/profile/MatchProfileData.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/flow/GameService.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/flow/zones/ZoneController.h"
#include "game/flow/zones/ZoneService.h"
#include "game/network/ReplicatedEventListener.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/loot/LootService.h"

namespace vx::game {
namespace {

// Saturates, so a counter at its maximum stays there instead of wrapping to a negative number.
void Raise(ObservableValue<int>& counter, int amount = 1) { counter.SetValue(SaturatingAdd(counter, amount)); }

} // namespace

RunRewards::RunRewards(IMatchPlayer& player, Ref<EnemyLootDropData> drops, std::string ftueLootItemDropKey)
    : m_player(player), m_drops(std::move(drops)), m_ftueLootItemDropKey(std::move(ftueLootItemDropKey)) {
    GetService<GameService>().ActorKilled.Add(this, &RunRewards::OnActorKilled);
    GetService<GameService>().ActorDestroyed.Add(this, &RunRewards::OnActorDestroyed);
    GetService<ZoneService>().ActiveZoneChanged.Add(this, &RunRewards::OnCurrentZoneChanged);
}

void RunRewards::OnActorKilled(IMatch*, ActorController& actor, DestroyActorReason reason) {
    if (reason != DestroyActorReason::Killed || m_player->GameOver()) return;
    // Loot depends only on the actor having no player, so one outside the enemy team can still
    // drop some, but gives no experience or shop kill.
    if (!actor.Player()) DropLoot(actor);
    if (actor.TeamIndex() != ENEMY_TEAM) return;
    IncrementXPAndLevels(actor);
    Raise(m_player->ShopKills);
}

void RunRewards::IncrementXPAndLevels(const ActorController& enemy) {
    // The cast cuts any fraction: 2.9 would add 2 to both counters.
    const auto experience = static_cast<int>(enemy.ActorDataModifier().XpEarnedPerKill());
    Raise(m_player->MetaXP, experience);
    Raise(m_player->XP, experience);
}

void RunRewards::DropLoot(const ActorController& actor) {
    auto& loot = GetService<LootService>();
    const Vec3 position = actor.Object().Position();
    // The tutorial item is tested first, so it drops even when there is no drop table.
    if (actor.Type() == EnemyType::Chest && IsTutorialItemDue()) {
        loot.Drop(*m_player, LootService::Type::Loot, m_ftueLootItemDropKey, position, {}, false);
    } else if (m_drops) {
        loot.DropEnemyLoot(*m_player, m_drops->GetLootDropsForEnemy(actor.Type()), position, {});
    }
}

bool RunRewards::IsTutorialItemDue() const {
    const auto& carried =
        GetService<PlayerProfileService>().Load<MatchProfileData>().playerMatchProfileData.m_lootItems;
    // An item already in the profile or in the match's own loot list is not given again, and an
    // empty key turns the tutorial drop off.
    return !m_ftueLootItemDropKey.empty() && !GetService<InventoryService>().HasItemInProfile(m_ftueLootItemDropKey) &&
           std::ranges::find(carried, m_ftueLootItemDropKey, &InventoryData::m_key) == carried.end();
}

void RunRewards::OnActorDestroyed(IMatch*, ActorController& actor, DestroyActorReason reason) {
    const auto* token = actor.Entity().DetachToken<DestroyActorProtocolToken>();
    if (reason != DestroyActorReason::Killed || !token || !token->killerEntity) return;
    const auto killer = token->killerEntity->GetComponent<ActorController>();
    // Unlike the rewards in OnActorKilled, this needs the player's own actor to be the killer, and
    // killing oneself does not count.
    if (killer && killer == m_player->Actor() && killer != &actor) Raise(m_player->Killstreak);
}

void RunRewards::OnCurrentZoneChanged(ZoneController& zone) {
    const ZoneType type = zone.ZoneControllerType();
    if (type != ZoneType::CORRIDOR && type != ZoneType::SPAWN) Raise(m_player->PerfectStages);
}

} // namespace vx::game
