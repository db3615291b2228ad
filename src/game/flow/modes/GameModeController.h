#pragma once

#include "engine/content/Asset.h"
#include "game/flow/features/SaveGameModeFeature.h"
#include "game/flow/features/ZoneGameModeFeature.h"
#include "game/flow/modes/IGameMode.h"
#include "game/flow/modes/LineUp.h"
#include "game/flow/modes/RunResult.h"
#include "game/flow/modes/RunRewards.h"
#include "game/flow/modes/Spectator.h"
#include "game/flow/modes/ZoneDoors.h"
#include "game/flow/zones/ZoneType.h"
#include "game/network/ReplicatedEventListener.h"

namespace vx::game {

class CameraController;
class CameraService;
class ContinueGameModeFeature;
class IMatchHud;
class MatchController;
class NetworkService;
class ShopGameModeFeature;
class UserInterfaceService;
class XPData;
namespace Messages {
struct ServerShutdownDone;
}

// The script of a run, on a scene entity of its own. When that attaches, every peer sets up its own side: its player
// and actor, the zones and doors, the HUD and the features, in the order that `Attached` gives. When the match ends it
// writes the result, tears all of that down once, in the order that `Terminate` gives, and leaves for the home scene.
class GameModeController : public ReplicatedEventListener<ITransformState>, public IGameMode {
public:
    static void Describe(TypeBuilder<GameModeController>& type);

    void StartMatch() override { Entity()->Send(StartMatchEvent{}); }
    void Spectate() override;
    Ref<ActorController> SpectatedActor() const { return m_spectator ? m_spectator->SpectatedActor() : nullptr; }
    void DestroyHud();
    void Terminate();

private:
    void OnEnable() override;
    void Attached() override;
    void Detached() override { Terminate(); }
    void OnEvent(const StartMatchEvent& event) override;

    void SetUpTeams();
    void SetUpZones();
    void CreatePlayerActor(ZoneController& spawnZone);
    void RevealGame();
    void BeginRun();

    Routine SaveTheNewZone();
    void OnMatchEnded(IMatch& match, int winningTeam);
    void CloseMenus();
    Routine LeaveGame();
    void OnServerShutdownDone(const Messages::ServerShutdownDone& shutdown);

    ServiceRef<GameService> m_gameService;
    ServiceRef<NetworkService> m_networkService;
    ServiceRef<UserInterfaceService> m_uiService;
    ServiceRef<CameraService> m_cameraService;
    ServiceRef<ZoneService> m_zoneService;

    Ref<CameraController> m_camera;
    Ref<MatchController> m_match;
    Ref<GameObject> m_zonesParent;
    Ref<ZoneController> m_spawnZone; // the first zone, unless another is named
    ConnectionDirection m_direction = ConnectionDirection::North;
    Ref<GameObject> m_doorPrefab, m_entranceDoorPrefab, m_gameExitDoorPrefab;
    Ref<GameObject> m_spectatorHudPrefab;
    Ref<ContinueGameModeFeature> m_continueGameModeFeature;
    Ref<ShopGameModeFeature> m_shopGameModeFeature;
    Ref<EnemyLootDropData> m_enemyLootDropData;
    Ref<XPData> m_matchXPData;
    std::string m_ftueLootItemDropKey;

    // Made by the set-up, in its order, and ended by the tear-down, in its own.
    Ref<IMatchPlayer> m_player;
    Ref<IMatchHud> m_hud;
    Ref<ActorController> m_playerActor; // the local player's, also while it is dying
    std::optional<ZoneDoors> m_doors;
    std::optional<SaveGameModeFeature> m_saveGameFeature;
    std::optional<Spectator> m_spectator; // kept after the tear-down: the camera follows its actor until the scene goes
    std::optional<RunResult> m_result;
    std::optional<LineUp> m_lineUp;
    std::optional<RunRewards> m_rewards;
    ZoneGameModeFeature m_zoneFeature;
    bool m_runHasBegun = false; // the start can no longer be cancelled, and the run is saved
    bool m_terminated = false;
};

} // namespace vx::game
