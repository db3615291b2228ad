#include "game/flow/modes/GameModeController.h"

#include "engine/base/Describe.h"
#include "engine/content/Scenes.h"
#include "engine/replication/Network.h"
#include "engine/scene/Time.h"
#include "game/actors/ActorController.h"
#include "game/core/messages/MessageService.h"
#include "game/core/profile/PaidStart.h"
#include "game/core/ui/DialogStackService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/GameService.h"
#include "game/flow/camera/CameraController.h"
#include "game/flow/camera/CameraService.h"
#include "game/flow/features/ContinueGameModeFeature.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/flow/match/MatchController.h"
#include "game/flow/zones/ZoneController.h"
#include "game/flow/zones/ZoneMarkers.h"
#include "game/flow/zones/ZoneService.h"
#include "game/network/NetworkService.h"
#include "game/network/ProtocolTokens.h"
#include "game/progression/XPData.h"
#include "game/progression/loot/LootService.h"
#include "game/progression/merchant/ShopGameModeFeature.h"
#include "game/ui/hud/HudParts.h"

namespace vx::game {
namespace {

// How long a host keeps the game up for the others to leave first.
constexpr double HOST_LINGER_SECONDS = 10;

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
        .Field("m_ftueLootItemDropKey", &GameModeController::m_ftueLootItemDropKey);
}

void GameModeController::OnEnable() {
    auto& messages = GetService<MessageService>();
    messages.UnregisterListeners(this);
    messages.RegisterListener(this, &GameModeController::OnServerShutdownDone);
    if (!Network::IsClient()) return;
    // A client joins with a stand-in configuration, and learns only here what is being played.
    m_gameService->Configuration().SetSceneName(Scenes::Current());
    m_gameService->Configuration().SetPlayerCount(m_networkService->SlotCount());
}

// Setting up, on every peer: the one place that says in which order, as each step needs what those before it made.
void GameModeController::Attached() {
    // The sides of the last match are forgotten before this one's actors are filed under theirs.
    SetUpTeams();
    m_gameService->PlayGameBGMMusic();
    // Whatever is made from here on finds the match and the camera rig through the services.
    m_gameService->SetMatch(m_match);
    m_cameraService->SetCameraRig(m_camera);
    m_player = m_match->CreatePlayer();
    m_player->Lives.SetValue(m_gameService->Configuration().StartingLives());
    m_player->MatchXPData = m_matchXPData;

    // The zones make their connections as they link up, and each gets its door then.
    m_doors.emplace(ZoneDoors::Prefabs{m_doorPrefab, m_entranceDoorPrefab, m_gameExitDoorPrefab});
    SetUpZones();
    // A saved run picks its zone among those, seeds the dice and hands the player the buffs its actor will start with.
    ZoneController& spawnZone = m_saveGameFeature.emplace(*m_player).GetSpawnZone(*m_spawnZone);
    m_zoneService->SetSpawnZone(spawnZone);

    // These follow the actor from its making on. The result hears of a death ahead of the features, so that a last
    // death is on the disk as a loss before the run is saved at it.
    m_spectator.emplace(*this, *m_camera, *m_match);
    m_result.emplace(*m_match, *m_player, *m_saveGameFeature);
    CreatePlayerActor(spawnZone);
    // The HUD's parts bind to the player and the actor it now has. The host's ready-up button is one of them.
    m_hud = m_player->Hud = m_match->CreateHud();
    m_lineUp.emplace(*m_match, *this, IsOwner());

    // The zone feature hands the HUD's zone widgets their zone. The saved run is restored onto the actor, and saved at
    // a death before the continue feature spends a life on it.
    const GameConfiguration& configuration = m_gameService->Configuration();
    m_zoneFeature.AttachGameMode(*m_match, *this, configuration, spawnZone);
    m_saveGameFeature->AttachGameMode(*m_match, *this, configuration, spawnZone);
    m_continueGameModeFeature->AttachGameMode(*m_match, *this, configuration, spawnZone);
    m_match->MatchEnded.Add(this, &GameModeController::OnMatchEnded);
    m_rewards.emplace(*m_player, m_enemyLootDropData, m_ftueLootItemDropKey);
    m_shopGameModeFeature->AttachGameMode(*m_match, *this, configuration, spawnZone);
    m_zoneService->ActiveZoneChanged.Add(this, [this] {
        if (m_runHasBegun) StartRoutine(SaveTheNewZone());
    });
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
    m_zoneService->InitializeAllZones(*m_zonesParent);
    if (!m_spawnZone) m_spawnZone = m_zoneService->Zones().at(0);
}

void GameModeController::CreatePlayerActor(ZoneController& spawnZone) {
    SpawnPose pose{spawnZone.Object().Position(), spawnZone.Object().Rotation()};
    if (const auto plane = spawnZone.GetComponentInChildren<PlayerSpawnPlaneController>()) {
        pose = plane->GetSpawnPositionAndRotation(m_gameService->Configuration().PlayerCount(), m_player->SlotIndex());
    }
    m_player->ActorCreated.Add(this, [this](ActorController& actor) {
        m_playerActor = actor;
        m_spectator->Follow(actor);
    });
    m_player->ActorDestroyed.Add(this, [this] { m_playerActor = nullptr; });
    m_player->CreateActor(InstantiateActorReason::StartOfRoom, m_saveGameFeature->StartingHitPoints(), pose.position,
                          pose.rotation);
}

// The connecting screen goes behind the clouds, which then open on the game.
void GameModeController::RevealGame() {
    m_uiService->SetTransitionType(TransitionType::Clouds);
    m_uiService->TransitionClose([self = Ref(this)] {
        if (!self || self->m_terminated || self->m_match->HasEnded()) return;
        self->m_match->ChangeScreen(nullptr);
        self->BeginRun();
        self->m_uiService->TransitionOpen([] { GetService<GameService>().StartGameTransitionFinished(); });
    });
}

// While the run goes on.

// The host's go-ahead.
void GameModeController::OnEvent(const StartMatchEvent&) {
    if (m_lineUp) m_lineUp->Close();
}

void GameModeController::Spectate() {
    DestroyHud();
    m_spectator->Spectate(*m_spectatorHudPrefab);
}

void GameModeController::DestroyHud() {
    if (m_hud) m_gameService->DestroyGameObject(std::exchange(m_hud, {})->HudObject());
}

// Saved at the deaths alone, a run that the game is killed in loses every room since, or the whole run and the energy
// paid for it while the player is still in the first room. So the run is saved as soon as it has begun, and again as
// each zone becomes active, once all that answers the change has: a game that stops in the middle of a run offers it
// again from the zone it was in.
//
// It has begun as the connecting screen goes behind the clouds, with the cancel on it. Until then the start can still
// be given up, and a start cancelled behind the covered screen must leave no run to offer; a quit asked for by then
// is that cancel. The note of the energy paid for the start goes only once the run is on the disk.
void GameModeController::BeginRun() {
    if (m_gameService->IsQuitting()) return;
    m_runHasBegun = true;
    GetService<MessageService>().BroadcastMessage<Messages::SaveMatchData>();
    SettlePaidStart();
}

Routine GameModeController::SaveTheNewZone() {
    co_await EndOfFrame();
    if (!m_terminated && !m_match->HasEnded()) GetService<MessageService>().BroadcastMessage<Messages::SaveMatchData>();
}

// Ending.

void GameModeController::OnMatchEnded(IMatch&, int winningTeam) {
    m_result->Record(winningTeam, !m_match->HasEndedForEveryone());
    // A death in the last moments must neither save the finished run nor offer to continue it.
    m_saveGameFeature->DetachGameMode(*m_match, *this);
    m_continueGameModeFeature->DetachGameMode(*m_match, *this);
    CloseMenus();
    m_uiService->TransitionClose([self = Ref(this)] {
        if (self && !self->m_terminated) self->StartRoutine(self->LeaveGame());
    });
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

// Tearing down, once, in an order of its own.
void GameModeController::Terminate() {
    if (!m_player || std::exchange(m_terminated, true)) return;
    // Open menus close and the game runs again. A menu may be bound to the player, who goes last.
    CloseMenus();
    m_gameService->StopGameBGM();
    // Enemies find their way by the zones. Once those are gone, nothing is to think.
    m_gameService->DetachAllActorInput();
    m_zoneService->TerminateAllZones();
    // The HUD objects go back before their parts are detached from the zones, the player and the match.
    if (m_spectator) m_spectator->StopSpectating();
    DestroyHud();

    m_rewards.reset();
    m_result.reset();
    m_lineUp.reset();
    m_doors.reset();
    m_match->MatchEnded.RemoveAll(this);
    m_zoneService->ActiveZoneChanged.RemoveAll(this);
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
        alone.SetMatchMode(MatchMode::SinglePlayer);
        alone.SetPlayerCount(1);
        return m_gameService->StartGame(alone, true);
    }
    if (!over) m_networkService->Error("Unexpected Network Shutdown", std::string(EnumName(shutdown.reason)));
    Scenes::Load(std::string(GameService::HOME_SCENE));
}

} // namespace vx::game
