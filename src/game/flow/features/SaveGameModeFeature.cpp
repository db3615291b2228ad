/*
 * Carries a run between the live player and the stored match record, in both directions. The
 * constructor takes the seed and buffs from a saved run or draws a new seed, and the spawn queries
 * then read the same record. Attaching copies the saved counters back to the player and only then
 * starts listening for deaths, life changes, zone changes and messages. Those events lead to a
 * full save, or for a change of lives to an update of that number alone, and both end in one
 * write.
 */
#include "game/flow/features/SaveGameModeFeature.h"

#include "engine/scene/Random.h"
#include "game/actors/ActorController.h"
#include "game/combat/buffs/IBuff.h"
#include "game/combat/specials/ISpecialMove.h"
#include "game/core/messages/MessageService.h"
#include "game/core/profile/MatchProfileData.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/GameService.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/flow/modes/GameConfiguration.h"
#include "game/flow/modes/GameModeDefinition.h"
#include "game/flow/zones/ZoneController.h"
#include "game/flow/zones/ZoneService.h"
#include "game/network/ProtocolTokens.h"

namespace vx::game {
namespace {

// Which counter of the player each number of the record keeps.
constexpr std::pair<int MatchProfileData::*, ObservableValue<int> IMatchPlayer::*> SAVED_COUNTERS[] = {
    {&MatchProfileData::coins, &IMatchPlayer::Coins},
    {&MatchProfileData::adventureCoins, &IMatchPlayer::AdventureCoins},
    {&MatchProfileData::MetaXP, &IMatchPlayer::MetaXP},
    {&MatchProfileData::XP, &IMatchPlayer::XP},
    {&MatchProfileData::XPLevel, &IMatchPlayer::XPLevel},
    {&MatchProfileData::perfectStages, &IMatchPlayer::PerfectStages},
    {&MatchProfileData::lives, &IMatchPlayer::Lives},
    {&MatchProfileData::ShopKills, &IMatchPlayer::ShopKills},
};

// An actor with no available buffs leaves the saved list as it was. Otherwise the list is emptied
// first, so that repeated saves do not pile up entries.
void SaveActor(const ActorController& actor, PlayerMatchProfileData& saved) {
    saved.m_HP = actor.HitPoints();
    if (const auto special = actor.SpecialMove()) {
        saved.m_specialMoveTimeRemaining = special->TimeRemaining();
        saved.m_specialMoveTime = special->Time();
    }
    if (!actor.Buff() || actor.Buff()->AvailableBuffs().empty()) return;
    saved.m_buffItems.clear();
    for (const auto& [key, buff] : actor.Buff()->AvailableBuffs()) saved.m_buffItems.push_back({key, buff->Level()});
}

} // namespace

SaveGameModeFeature::SaveGameModeFeature(IMatchPlayer& player) : m_player(player) {
    const MatchProfileData& run = Run();
    if (run.SaveDataExists()) {
        m_seed = run.seed;
        // An id that no zone of the scene has would be shown as the zone reached, and saved again: such a run starts
        // from the first, as one that has reached none.
        m_enemyZoneID = m_zoneService->ZoneWithID(run.enemyZoneID) ? run.enemyZoneID : 0;
        for (const BuffData& buff : run.playerMatchProfileData.m_buffItems) player.BuffData[buff.key] = buff.level;
    } else {
        m_seed = Random::Range(0, std::numeric_limits<int>::max());
    }
    // A resumed run seeds the generator with its old number, so it starts from the same random
    // sequence as before.
    Random::Seed(m_seed);
}

// Callers change the record through this reference and Write loads it again, so the profile
// service has to hand back the same object between the two.
MatchProfileData& SaveGameModeFeature::Run() const { return m_profileService->Load<MatchProfileData>(); }

// The exact zone is preferred, then the last one that was no corridor. If the scene has no zone 7
// but has zone 5, a record with 7 and 5 starts in 5; with neither, the default is used.
ZoneController& SaveGameModeFeature::GetSpawnZone(ZoneController& defaultSpawnZone) const {
    if (!Run().SaveDataExists()) return defaultSpawnZone;
    for (const int id : {Run().zoneID, Run().enemyZoneID}) {
        if (const auto zone = m_zoneService->ZoneWithID(id)) return *zone;
    }
    return defaultSpawnZone;
}

float SaveGameModeFeature::StartingHitPoints() const {
    const float saved = Run().playerMatchProfileData.m_HP;
    // A record with 0 hit points would start the player dead, so it counts as full health.
    return Run().SaveDataExists() && saved > 0 ? saved : IMatchPlayer::FULL_HIT_POINTS;
}

void SaveGameModeFeature::AttachGameMode(IMatch&, IGameMode&, const IGameConfiguration& config, ZoneController&) {
    if (const auto definition = m_gameService->DefinitionOfScene(config.SceneName()))
        m_definitionKey = definition->Key();
    // Restoring comes before the subscriptions below, so that setting the lives does not trigger
    // OnLivesChanged and a write of a half-restored run.
    if (Run().SaveDataExists()) Restore(config);

    m_player->ActorKilled.Add(this, &SaveGameModeFeature::OnActorKilled);
    m_player->Lives.Changed.Add(this, &SaveGameModeFeature::OnLivesChanged);
    m_zoneService->ActiveZoneChanged.Add(this, [this](const ZoneController& zone) {
        // Walking from zone 3 into a corridor keeps 3 here, while Save records the current zone
        // separately.
        if (zone.ZoneControllerType() != ZoneType::CORRIDOR) m_enemyZoneID = zone.ZoneID();
    });
    m_messageService->RegisterListener<Messages::SaveMatchData>(this, &SaveGameModeFeature::SaveMatch);
    m_messageService->RegisterListener<Messages::HostDisconnected>(this, [this] {
        GetService<UserInterfaceService>().TransitionClose();
        SaveMatch();
    });
    m_messageService->RegisterListener<Messages::ServerShutdownBegin>(
        this, [this](const Messages::ServerShutdownBegin& shutdown) {
            if (!shutdown.quitting) SaveMatch();
        });
}

// The player may already be gone, so the listeners that do not depend on it are removed before the
// check.
void SaveGameModeFeature::DetachGameMode(IMatch&, IGameMode&) {
    m_messageService->UnregisterListeners(this);
    m_zoneService->ActiveZoneChanged.RemoveAll(this);
    if (!m_player) return;
    m_player->ActorKilled.RemoveAll(this);
    m_player->Lives.Changed.RemoveAll(this);
}

// Needs the player's actor to exist, since its special move is reached through it. With 3 starting
// lives, a saved 5 becomes 3 and a saved 2 stays 2; a negative starting number sets no cap.
void SaveGameModeFeature::Restore(const IGameConfiguration& config) {
    const MatchProfileData& run = Run();
    for (const auto& [saved, counter] : SAVED_COUNTERS) ((*m_player).*counter).SetValue(run.*saved);
    // A run only ever loses lives.
    if (config.StartingLives() >= 0) m_player->Lives.SetValue(std::min<int>(m_player->Lives, config.StartingLives()));
    m_player->Killstreak.SetValue(run.playerMatchProfileData.m_streakCount);
    if (const auto special = m_player->Actor()->SpecialMove()) {
        special->SetTimeRemaining(run.playerMatchProfileData.m_specialMoveTimeRemaining);
        special->SetTime(run.playerMatchProfileData.m_specialMoveTime);
    }
    // Sent last, so that a listener reading the player finds the restored values.
    m_messageService->BroadcastMessage<Messages::ReadMatchData>();
}

bool SaveGameModeFeature::ShouldDoIt() const {
    // The key stays empty until AttachGameMode finds a definition for the scene, so nothing is
    // written before that either.
    return m_gameService->PlayerProfile().m_ftueCompleted && !m_definitionKey.empty();
}

void SaveGameModeFeature::SaveMatch() {
    if (const auto actor = m_player->Actor()) Save(*actor);
}

void SaveGameModeFeature::OnActorKilled(ActorController& actor, DestroyActorReason reason) {
    if (reason == DestroyActorReason::Killed) Save(actor);
}

void SaveGameModeFeature::OnLivesChanged(int lives, int /*previous*/) {
    if (!ShouldDoIt()) return;
    // A death can be saved before its life is spent, so this corrects the stored number afterwards
    // and leaves the rest of the record as last saved.
    Run().lives = lives;
    Write();
}

void SaveGameModeFeature::Save(ActorController& actor) {
    if (!ShouldDoIt()) return;
    MatchProfileData& run = Run();
    for (const auto& [saved, counter] : SAVED_COUNTERS) run.*saved = (*m_player).*counter;
    run.playerMatchProfileData.m_streakCount = m_player->Killstreak;
    SaveActor(actor, run.playerMatchProfileData);
    run.seed = m_seed;
    run.zoneID = m_zoneService->CurrentZone()->ZoneID();
    run.enemyZoneID = m_enemyZoneID;
    run.gameDefinitionKey = m_definitionKey;
    // Emptied before the broadcast, which hands listeners the record itself: entries of the
    // previous save are dropped, and what is added now goes out with the write below.
    run.persistData.clear();
    m_messageService->BroadcastMessage(Messages::BeforePersistGame{.provider = &run});
    Write();
}

void SaveGameModeFeature::Write() { m_profileService->Save(Run()); }

} // namespace vx::game
