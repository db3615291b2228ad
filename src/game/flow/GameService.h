#pragma once

#include "engine/base/Math.h"
#include "engine/base/Multicast.h"
#include "engine/content/Asset.h"
#include "engine/replication/Token.h"
#include "game/actors/teams/TeamModel.h"
#include "game/core/pools/LocalPrefabPool.h"
#include "game/core/services/ServiceWithController.h"
#include "game/flow/GameController.h"
#include "game/flow/modes/GameConfiguration.h"

#include <map>

namespace vx {
class AudioClip;
class GameObject;
class NetworkEntity;
struct Session;
} // namespace vx

namespace vx::game {

class ActorController;
class GameModeDefinition;
class IMatch;
class IMatchDataProvider;
class StatusEffectController;
struct PlayerProfileData;
enum class DestroyActorReason;

// The hub of a session. It starts and quits games, routes every spawn and destroy to the network or to the local pool,
// files every actor under its team and reports its death, and refills the player's energy.
class GameService : public ServiceWithController<GameController> {
public:
    static constexpr std::string_view FTUE_SCENE = "TEST_FTUE_Dungeon";
    static constexpr std::string_view HOME_SCENE = "Home";

    static void Describe(TypeBuilder<GameService>& type);

    // Starts the energy tick, once, and gives a new player the device's name.
    void Initialize();
    // One tick of the energy refill.
    void Update();

    // A client's networking already runs, so it passes false.
    void StartGame(const GameConfiguration& configuration, bool startNetworking);
    void StartNetworking(MatchMode mode);
    void JoinSession(const Session& session);
    void QuitGame();
    bool IsQuitting() const { return m_isQuitting; }
    // Of the current or the last game.
    GameConfiguration& Configuration() { return m_configuration; }
    bool IsTutorial() const { return m_configuration.SceneName() == FTUE_SCENE; }
    const Ref<IMatch>& Match() const { return m_match; }
    void SetMatch(Ref<IMatch> match) { m_match = std::move(match); }
    // Empty outside a match, and while the player is dead.
    Ref<ActorController> LocalPlayerActor() const;

    // The modes that can be picked; the profile's selected dungeon is an index into them.
    const std::vector<Ref<GameModeDefinition>>& GameModeDefinitionData() const { return m_configurationData; }
    // Both are empty when no mode of that list fits.
    Ref<GameModeDefinition> DefinitionWithKey(std::string_view key) const;
    Ref<GameModeDefinition> DefinitionOfScene(std::string_view sceneName) const;

    // A template with a network entity is created on every peer; any other comes from the local pool.
    GameObject& InstantiateGameObject(const GameObject& prefab, Vec3 position, Quat rotation, Token attachToken = {});
    // Always local. The instance has the template's own pose below `parent` by the time it is enabled.
    GameObject& InstantiateGameObject(const GameObject& prefab, GameObject& parent);
    // Does nothing to an entity that is not attached or that another peer owns.
    void DestroyGameObject(GameObject& object, Token detachToken = {});
    // For local effects: straight back to the pool, without the notices of a lifetime or an actor.
    void ReturnToPool(GameObject& object);
    LocalPrefabPool& PrefabPool() { return m_prefabPool; }

    TeamCollectionModel& TeamsModel() { return m_teams; }
    const ActorList& ActorsForTeam(int team);
    ActorList ActorsForTeamAlive(int team);
    // The living enemies that the actor sees, nearest first.
    ActorList TargetActors(ActorController& actor, bool lineOfSight);
    void SortByDistance(ActorList& actors, const ActorController& actor);
    void DestroyAllEnemies();

    void AttachAllActorInput();
    void DetachAllActorInput();
    // The local player's actor keeps its input meanwhile, so that it can be given back.
    void AttachActorJoystickInput();
    void DetachActorJoystickInput();

    void PauseGame();
    void UnpauseGame();
    // The match's tune plays at this volume, so that it sits well under the fight.
    static constexpr float MUSIC_VOLUME = 0.25f;
    const Ref<AudioClip>& DefaultMusic() const { return m_soundClip; }
    void PlayGameBGMMusic();
    void StopGameBGM();
    // Throws for an unknown key.
    StatusEffectController& GetStatusEffect(std::string_view key) const;
    // Empty for an unknown key.
    Ref<StatusEffectController> FindStatusEffect(std::string_view key) const;
    IMatchDataProvider& MatchDataProvider();
    PlayerProfileData& PlayerProfile();

    int FtueSpawnBotRoomIndex() const { return m_ftueSpawnBotRoomIndex; }
    int FtueSpecialMoveIndex() const { return m_ftueSpecialMoveIndex; }
    int FtueGainXPIndex() const { return m_ftueSpecialGainXPIndex; }

    Multicast<ActorController&> ActorCreated;
    // Once per actor, also for one that leaves without dying. The match is null outside a match.
    Multicast<IMatch*, ActorController&, DestroyActorReason> ActorKilled;
    Multicast<IMatch*, ActorController&, DestroyActorReason> ActorDestroyed;
    // A death has left the team empty.
    Multicast<IMatch*, int /*team*/> TeamKilled;
    // The clouds have opened on a new match.
    Multicast<> StartGameTransitionFinished;
    // An object is on its way back to a pool: whoever keeps it must forget it, or will meet its successor.
    Multicast<GameObject&> ObjectLeaving;

private:
    void OnEnable() override;
    void InstantiateHook(GameObject& object);
    void DestroyHook(GameObject& object);
    void OnActorKilled(ActorController& actor, DestroyActorReason reason);
    void OnActorDestroyed(ActorController& actor, DestroyActorReason reason);
    void FirstTimeInitialize();
    void RefreshEnergy();

    std::vector<Ref<StatusEffectController>> m_statusEffectControllers;
    std::vector<Ref<GameModeDefinition>> m_configurationData;
    Ref<AudioClip> m_soundClip;
    int m_ftueSpawnBotRoomIndex = 0;
    int m_ftueSpecialMoveIndex = 3;
    int m_ftueSpecialGainXPIndex = 6;

    GameConfiguration m_configuration;
    Ref<IMatch> m_match;
    TeamCollectionModel m_teams;
    LocalPrefabPool m_prefabPool{"GameLocalPrefabPool"};
    std::map<std::string, Ref<StatusEffectController>, std::less<>> m_statusEffects;
    bool m_isQuitting = false;
};

} // namespace vx::game
