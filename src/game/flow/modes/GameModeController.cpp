#include "game/flow/modes/GameModeController.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/Scenes.h"
#include "engine/replication/Network.h"
#include "game/actors/ActorController.h"
#include "game/combat/weapons/IWeapon.h"
#include "game/core/feedback/AnalyticsService.h"
#include "game/core/messages/MessageService.h"
#include "game/core/profile/MatchProfileData.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/ui/DialogStackService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/GameService.h"
#include "game/flow/camera/CameraController.h"
#include "game/flow/camera/CameraService.h"
#include "game/flow/features/ContinueGameModeFeature.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/flow/match/MatchController.h"
#include "game/flow/zones/ZoneBoundingVolumeController.h"
#include "game/flow/zones/ZoneConnections.h"
#include "game/flow/zones/ZoneController.h"
#include "game/flow/zones/ZoneMarkers.h"
#include "game/flow/zones/ZoneService.h"
#include "game/network/NetworkService.h"
#include "game/progression/XPData.h"
#include "game/progression/loot/LootService.h"
#include "game/progression/merchant/ShopGameModeFeature.h"
#include "game/ui/hud/DoorTextController.h"
#include "game/ui/hud/HudParts.h"
#include "game/ui/lobby/LobbyButtons.h"

namespace vx::game {
namespace {

constexpr float FOLLOWED_ACTOR_WEIGHT = 1.5f;
// How long a host keeps the game up for the others to leave first.
constexpr double HOST_LINGER_SECONDS = 10;

// A door shows a room's number, counted from one: that of its next zone (the earlier of the two, which made it), or
// failing that of its previous one. The way out says so.
void SetDoorText(const ZoneConnectionController& connection, DoorTextController& text) {
    for (const auto& zone : {connection.PreviousZone(), connection.NextZone()}) {
        if (zone && zone->ZoneID() >= 0) text.SetText(std::to_string(zone->ZoneID() + 1));
    }
    if (connection.HasDoorString("GameExit")) text.SetText("End");
}

} // namespace

void GameModeController::Describe(TypeBuilder<GameModeController>& type) {
    type.Field("m_camera", &GameModeController::m_camera)
        .Field("m_match", &GameModeController::m_match)
        .Field("m_zonesParent", &GameModeController::m_zonesParent)
        .Field("m_spawnZone", &GameModeController::m_spawnZone)
        .Field("m_direction", &GameModeController::m_direction)
        .Field("m_doorPrefab", &GameModeController::m_doorPrefab)
        .Field("m_entranceDoorPrefab", &GameModeController::m_entranceDoorPrefab)
        .Field("m_gameExitDoorPrefab", &GameModeController::m_gameExitDoorPrefab)
        .Field("m_spectatorHudPrefab", &GameModeController::m_spectatorHudPrefab)
        .Field("m_continueGameModeFeature", &GameModeController::m_continueGameModeFeature)
        .Field("m_shopGameModeFeature", &GameModeController::m_shopGameModeFeature)
        .Field("m_enemyLootDropData", &GameModeController::m_enemyLootDropData)
        .Field("m_matchXPData", &GameModeController::m_matchXPData)
        .Field("m_ftueLootItemDropKey", &GameModeController::m_ftueLootItemDropKey)
        .Field("m_music", &GameModeController::m_music);
}

void GameModeController::OnEnable() {
    auto& messages = GetService<MessageService>();
    messages.UnregisterListeners(this);
    messages.RegisterListener(this, &GameModeController::OnServerShutdownDone);
    if (!Network::IsClient()) return;
    // A client joins with a stand-in configuration, and learns only here what is being played.
    m_gameService->Configuration().sceneName = Scenes::Current();
    m_gameService->Configuration().playerCount = m_networkService->SlotCount();
}

// Setting up. Each step relies on those before it.

void GameModeController::Attached() {
    SetUpTeams();
    m_gameService->SetDungeonMusic(m_music);
    m_gameService->PlayGameBGMMusic();
    m_gameService->SetMatch(m_match);
    m_cameraService->SetCameraRig(m_camera);
    m_player = m_match->CreatePlayer();
    m_player->Lives.SetValue(m_gameService->Configuration().startingLives);
    m_player->MatchXPData = m_matchXPData;

    SetUpZones();
    ZoneController& spawnZone = m_saveGameFeature.emplace(*m_player).GetSpawnZone(*m_spawnZone);
    m_zoneService->SetSpawnZone(spawnZone);
    CreatePlayerActor(spawnZone);
    m_hud = m_player->Hud = m_match->CreateHud();
    if (const auto readyUp = m_hud->HudObject().GetComponentInChildren<ReadyUpButtonController>(); readyUp && IsOwner())
        readyUp->Attach(*this);
    AttachFeatures(spawnZone);
    RevealGame();
}

void GameModeController::SetUpTeams() {
    TeamCollectionModel& teams = m_gameService->TeamsModel();
    teams.Clear();
    teams.GetTeam(FRIENDLY_TEAM).SetTeamAlignment(ENEMY_TEAM, Alignment::Enemy);
    teams.GetTeam(FRIENDLY_TEAM).SetTeamAlignment(NEUTRAL_PLAYER_TARGETABLE_TEAM, Alignment::Enemy);
    teams.GetTeam(ENEMY_TEAM).SetTeamAlignment(FRIENDLY_TEAM, Alignment::Enemy);
}

void GameModeController::SetUpZones() {
    m_zoneService->SetDirection(m_direction);
    m_zoneService->ConnectionCreated.Add(this, &GameModeController::OnZoneConnectionCreated);
    m_zoneService->InitializeAllZones(*m_zonesParent);
    if (!m_spawnZone) m_spawnZone = m_zoneService->Zones().at(0);
}

void GameModeController::OnZoneConnectionCreated(ZoneConnectionController& connection) {
    const Ref<GameObject> prefab = connection.HasDoorString("GameExit")   ? m_gameExitDoorPrefab
                                   : connection.HasDoorString("Entrance") ? m_entranceDoorPrefab
                                                                          : m_doorPrefab;
    const GameObject& object = m_gameService->InstantiateGameObject(*prefab, connection.Object());
    if (const auto door = object.GetComponent<FtueDungeonDoorController>(); door && door->DoorText()) {
        SetDoorText(connection, *door->DoorText());
    }
    if (const auto door = object.GetComponent<IZoneConnection>()) {
        connection.Activated.Add(&object, [door] { door->OnActivate(); });
        connection.Deactivated.Add(&object, [door] { door->OnDeactivate(); });
    }
}

void GameModeController::CreatePlayerActor(ZoneController& spawnZone) {
    SpawnPose pose{spawnZone.Object().Position(), spawnZone.Object().Rotation()};
    if (const auto plane = spawnZone.GetComponentInChildren<PlayerSpawnPlaneController>()) {
        pose = plane->GetSpawnPositionAndRotation(m_gameService->Configuration().playerCount, m_player->SlotIndex());
    }
    m_player->ActorCreated.Add(this, [this](ActorController& actor) {
        m_playerActor = actor;
        Follow(actor);
    });
    m_player->ActorDestroyed.Add(this, [this] { m_playerActor = nullptr; });
    m_player->ActorKilled.Add(this, &GameModeController::OnPlayerActorKilled);
    m_player->CreateActor(InstantiateActorReason::StartOfRoom, m_saveGameFeature->StartingHitPoints(), pose.position,
                          pose.rotation);
}

void GameModeController::AttachFeatures(ZoneController& spawnZone) {
    const GameConfiguration& configuration = m_gameService->Configuration();
    m_zoneFeature.AttachGameMode(*m_match, *this, configuration, spawnZone);
    m_saveGameFeature->AttachGameMode(*m_match, *this, configuration, spawnZone);
    m_zoneService->ActiveZoneChanged.Add(this, &GameModeController::OnCurrentZoneChanged);
    m_continueGameModeFeature->AttachGameMode(*m_match, *this, configuration, spawnZone);
    m_match->MatchStarted.Add(this, &GameModeController::OnMatchStarted);
    m_match->MatchEnded.Add(this, &GameModeController::OnMatchEnded);
    m_match->ExpectedPlayersFell.Add(this, &GameModeController::OnExpectedPlayersFell);
    m_rewards.emplace(*m_player, m_enemyLootDropData, m_ftueLootItemDropKey);
    m_shopGameModeFeature->AttachGameMode(*m_match, *this, configuration, spawnZone);
}

// The connecting screen goes behind the clouds, which then open on the game.
void GameModeController::RevealGame() {
    m_uiService->SetTransitionType(TransitionType::Clouds);
    m_uiService->TransitionClose([self = Ref(this)] {
        if (!self || self->m_terminated || self->m_match->HasEnded()) return;
        self->m_match->ChangeScreen(nullptr);
        self->m_uiService->TransitionOpen([] { GetService<GameService>().StartGameTransitionFinished(); });
    });
}

// Following an actor with the camera: the player's own, or the one being watched.

void GameModeController::Follow(ActorController& actor) {
    m_cameraService->SetTargetWeight(actor.Object(), FOLLOWED_ACTOR_WEIGHT);
    m_camera->PlayerCamera().follow = m_camera->TargetGroupTransform();
    m_cameraService->PushCamera(m_camera->PlayerCamera());
    actor.Killed.AddUnique(this, &GameModeController::OnFollowedActorKilled);
}

void GameModeController::OnFollowedActorKilled(ActorController& actor, DestroyActorReason reason) {
    actor.Killed.RemoveAll(this);
    m_spectatedActor = nullptr;
    if (reason == DestroyActorReason::Killed) m_cameraService->PopCamera();
}

void GameModeController::OnPlayerActorKilled(ActorController&, DestroyActorReason reason) {
    if (reason != DestroyActorReason::Killed) return;
    AnalyticsService::DungeonEndKilled(Scenes::Current(), m_level, reason);
    // This runs before the save at the death, so that no moment is left in which the lost run could be resumed.
    if (!m_match->HasEnded() && !ContinueGameModeFeature::CanContinue(*m_player)) WriteResult(ENEMY_TEAM);
}

void GameModeController::Spectate() {
    DestroyHud();
    m_spectatorHud = m_match->InstantiateHud(*m_spectatorHudPrefab);
    StartRoutine(SpectatorMode());
}

Routine GameModeController::SpectatorMode() {
    while (!m_terminated && !m_match->AllPlayersGameOver()) {
        for (const auto& player : m_match->ActivePlayers()) {
            const Ref<ActorController> actor = player->Actor();
            if (m_spectatedActor || !actor || !actor->IsAlive()) continue;
            m_spectatedActor = actor;
            Follow(*actor);
        }
        co_await NextFrame();
    }
}

// While the run goes on.

void GameModeController::OnMatchStarted() {
    const Ref<ActorController> actor = m_player->Actor();
    if (!actor) return;
    const Ref<GameObject> special = actor->Weapon() ? actor->Weapon()->SpecialWeaponPrefab() : Ref<GameObject>();
    AnalyticsService::DungeonStartEvent(Scenes::Current(), special ? special->Name() : "",
                                        m_gameService->PlayerProfile().m_gameMode, actor->HitPoints());
}

// The host's go-ahead: the run starts with the players who are there.
void GameModeController::OnEvent(const StartMatchEvent&) {
    if (m_terminated) return;
    m_networkService->SetMatchStarted(true);
    m_match->CloseLineUp();
}

void GameModeController::OnCurrentZoneChanged(ZoneController& zone) {
    m_networkService->SetMatchStarted(true);
    m_level = zone.ZoneName();
}

void GameModeController::OnExpectedPlayersFell() {
    if (Network::IsShuttingDown() || m_match->HasEnded()) return;
    if (m_match->AllPlayersGameOver()) return m_match->EndMatch(ENEMY_TEAM);
    // Those who are left may stand where two rooms overlap, and stay in the one they are in.
    const Ref<ZoneController> active = m_zoneService->ActiveZone();
    if (active && active->BoundingVolume().IsFilled()) return;
    for (const auto& zone : m_zoneService->Zones()) zone->BoundingVolume().ActivateIfFilled();
}

// Ending.

void GameModeController::OnMatchEnded(IMatch&, int winningTeam) {
    if (winningTeam == FRIENDLY_TEAM) {
        const Ref<ActorController> actor = m_player->Actor();
        AnalyticsService::DungeonEndEvent(Scenes::Current(), m_level, actor ? actor->HitPoints() : 0);
    }
    GetService<LootService>().CollectAll();
    WriteResult(winningTeam);
    // A death in the last moments must neither save the finished run nor offer to continue it.
    m_saveGameFeature->DetachGameMode(*m_match, *this);
    m_continueGameModeFeature->DetachGameMode(*m_match, *this);
    CloseMenus();
    m_uiService->TransitionClose([self = Ref(this)] {
        if (self && !self->m_terminated) self->StartRoutine(self->LeaveGame());
    });
}

// The result goes first: once it is on the disk, no start offers to resume the run. The saved run follows, as the
// results screen banks its loot, which the record on the disk may not yet hold all of.
void GameModeController::WriteResult(int winningTeam) {
    auto& store = GetService<PlayerProfileService>();
    PostMatchPlayerProfileData record;
    record.m_coins = m_player->Coins;
    record.MetaXP = m_player->MetaXP;
    record.XP = m_player->XP;
    record.XPLevel = m_player->XPLevel;
    record.PerfectStages = m_player->PerfectStages;
    record.WinningTeam = winningTeam;
    record.ReachedZoneName = std::to_string(m_saveGameFeature->EnemyZoneID());
    store.Save(record);
    store.Save(store.Load<MatchProfileData>());
}

// Another peer can end the match while this one is paused or shopping.
void GameModeController::CloseMenus() {
    auto& dialogs = GetService<DialogStackService>();
    while (!dialogs.Empty()) Guarded(*this, [&] { dialogs.Pop(); });
    if (Time::Scale() == 0) m_gameService->UnpauseGame();
}

Routine GameModeController::LeaveGame() {
    Terminate();
    // The host's leaving cuts everyone off, so at the end of a match it lets the others go first. A host who quits
    // alone leaves at once, and the others play on by themselves.
    const double deadline = Time::RealNow() + HOST_LINGER_SECONDS;
    const auto othersAreLeaving = [this] { return m_match->HasEndedForEveryone() && m_match->PlayersInGame() > 0; };
    while (IsOwner() && othersAreLeaving() && Time::RealNow() < deadline) co_await NextFrame();
    m_gameService->QuitGame();
}

void GameModeController::DestroyHud() {
    if (m_hud) m_gameService->DestroyGameObject(std::exchange(m_hud, {})->HudObject());
}

void GameModeController::Terminate() {
    if (!m_player || std::exchange(m_terminated, true)) return;
    CloseMenus();
    m_gameService->StopGameBGM();
    // Enemies find their way by the zones. Once those are gone, nothing is to think.
    m_gameService->DetachAllActorInput();
    m_zoneService->TerminateAllZones();
    if (m_spectatorHud) m_gameService->DestroyGameObject(*std::exchange(m_spectatorHud, {}));
    DestroyHud();

    m_rewards.reset();
    m_match->MatchStarted.RemoveAll(this);
    m_match->MatchEnded.RemoveAll(this);
    m_match->ExpectedPlayersFell.RemoveAll(this);
    m_zoneService->ActiveZoneChanged.RemoveAll(this);
    m_zoneService->ConnectionCreated.RemoveAll(this);
    m_zoneFeature.DetachGameMode(*m_match, *this);
    if (m_playerActor) {
        m_gameService->DestroyGameObject(m_playerActor->Object(),
                                         DestroyActorProtocolToken{FRIENDLY_TEAM, DestroyActorReason::EndOfRoom});
    }
    m_shopGameModeFeature->DetachGameMode(*m_match, *this);
    m_saveGameFeature.reset();
    m_continueGameModeFeature->DetachGameMode(*m_match, *this);
    m_match->DestroyAllHuds();
    m_match->DestroyPlayer();
}

void GameModeController::OnServerShutdownDone(const Messages::ServerShutdownDone& shutdown) {
    GetService<MessageService>().UnregisterListeners(this);
    const bool over = m_gameService->IsQuitting() || m_match->HasEnded();
    if (!over && shutdown.hostDisconnected) {
        // The run goes on alone, from the save made when the host went.
        GameConfiguration alone = m_gameService->Configuration();
        alone.matchMode = MatchMode::SinglePlayer;
        alone.playerCount = 1;
        return m_gameService->StartGame(alone, true);
    }
    if (!over) m_networkService->Error("Unexpected Network Shutdown", std::string(EnumName(shutdown.reason)));
    Scenes::Load(std::string(GameService::HOME_SCENE));
}

} // namespace vx::game
