#pragma once

#include "engine/content/Asset.h"
#include "game/flow/modes/IGameMode.h"

namespace vx::game {

class ActorController;
class GameService;
class IMatchPlayer;
class MessageService;
class PlayerProfileService;
class ZoneService;
struct MatchProfileData;
enum class DestroyActorReason;

// Keeps the run in progress on disk, so that it outlives a closed game or a lost host, and brings it back when the next
// match starts. Nothing is saved before the tutorial is done, or in a dungeon that cannot be picked.
class SaveGameModeFeature : public Tracked, public IGameModeFeature {
public:
    // Seeds the run and hands the saved buffs to the player, so it comes before the player's actor.
    explicit SaveGameModeFeature(IMatchPlayer& player);

    // Where and how the player starts: as saved, or else afresh.
    ZoneController& GetSpawnZone(ZoneController& defaultSpawnZone) const;
    float StartingHitPoints() const;
    // The last zone that was no corridor.
    int EnemyZoneID() const { return m_enemyZoneID; }

    void AttachGameMode(IMatch& match, IGameMode& mode, const IGameConfiguration& config,
                        ZoneController& spawnZone) override;
    void DetachGameMode(IMatch& match, IGameMode& mode) override;
    // Does nothing while the player has no actor: the save at its death stands.
    void SaveMatch();

private:
    MatchProfileData& Run() const;
    bool ShouldDoIt() const;
    void Restore(const IGameConfiguration& config);
    void Save(ActorController& actor);
    void Write();
    void OnActorKilled(ActorController& actor, DestroyActorReason reason);
    void OnLivesChanged(int lives, int previous);

    ServiceRef<GameService> m_gameService;
    ServiceRef<MessageService> m_messageService;
    ServiceRef<PlayerProfileService> m_profileService;
    ServiceRef<ZoneService> m_zoneService;
    Ref<IMatchPlayer> m_player;
    std::string m_definitionKey;
    int m_seed = 0;
    int m_enemyZoneID = 0;
};

} // namespace vx::game
