#include "game/flow/modes/RunResult.h"

#include "engine/content/Scenes.h"
#include "game/actors/ActorController.h"
#include "game/combat/weapons/IWeapon.h"
#include "game/core/feedback/AnalyticsService.h"
#include "game/core/profile/MatchProfileData.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/flow/GameService.h"
#include "game/flow/features/ContinueGameModeFeature.h"
#include "game/flow/features/SaveGameModeFeature.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/flow/match/MatchController.h"
#include "game/flow/zones/ZoneController.h"
#include "game/flow/zones/ZoneService.h"
#include "game/progression/loot/LootService.h"

namespace vx::game {

RunResult::RunResult(MatchController& match, IMatchPlayer& player, const SaveGameModeFeature& save)
    : m_match(match), m_player(player), m_save(save) {
    m_match->MatchStarted.Add(this, &RunResult::OnMatchStarted);
    GetService<ZoneService>().ActiveZoneChanged.Add(this, &RunResult::OnCurrentZoneChanged);
    m_player->ActorKilled.Add(this, &RunResult::OnPlayerActorKilled);
}

void RunResult::OnMatchStarted() {
    const Ref<ActorController> actor = m_player->Actor();
    if (!actor) return;
    const Ref<GameObject> special = actor->Weapon() ? actor->Weapon()->SpecialWeaponPrefab() : Ref<GameObject>();
    AnalyticsService::DungeonStartEvent(Scenes::Current(), special ? special->Name() : "",
                                        GetService<GameService>().PlayerProfile().m_gameMode, actor->HitPoints());
}

void RunResult::OnCurrentZoneChanged(ZoneController& zone) { m_level = zone.ZoneName(); }

void RunResult::OnPlayerActorKilled(ActorController&, DestroyActorReason reason) {
    if (reason != DestroyActorReason::Killed) return;
    AnalyticsService::DungeonEndKilled(Scenes::Current(), m_level, EnumName(reason));
    // This runs before the save at the death, so that no moment is left in which the lost run could be resumed. What
    // is still on its way to the counters is counted first, as the end of the match would: the result written here is
    // then the one that the end writes again, and a kill between the two loses nothing.
    if (m_match->HasEnded() || ContinueGameModeFeature::CanContinue(*m_player)) return;
    GetService<LootService>().CollectAll();
    Write(ENEMY_TEAM);
}

void RunResult::Record(int winningTeam, bool quit) {
    if (winningTeam == FRIENDLY_TEAM) {
        const Ref<ActorController> actor = m_player->Actor();
        AnalyticsService::DungeonEndEvent(Scenes::Current(), m_level, actor ? actor->HitPoints() : 0);
    }
    GetService<LootService>().CollectAll();
    Write(winningTeam, quit);
}

// In one write: once the result is on the disk, no start offers to resume the run, and the results screen banks what
// it holds, the loot found since the run was last saved among it.
void RunResult::Write(int winningTeam, bool quit) {
    auto& store = GetService<PlayerProfileService>();
    PostMatchPlayerProfileData record;
    record.m_coins = m_player->Coins;
    record.MetaXP = m_player->MetaXP;
    record.XP = m_player->XP;
    record.XPLevel = m_player->XPLevel;
    record.PerfectStages = m_player->PerfectStages;
    record.WinningTeam = winningTeam;
    record.ReachedZoneName = std::to_string(m_save->EnemyZoneID());
    if (!quit) record.Loot = store.Load<MatchProfileData>().playerMatchProfileData.m_lootItems;
    record.HoldsLoot = true;
    store.Save(record);
}

} // namespace vx::game
