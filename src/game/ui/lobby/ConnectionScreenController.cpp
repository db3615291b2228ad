/*
 * Puts a connection screen in place of the front end and starts a game from it. The three Open
 * functions prepare a configuration, bring up the screen with Show and store the settings with
 * Connect. Nothing starts until the logo's tint is complete and calls StartGame, so settings made
 * right after Show are in time. Cancelling leads out by one of two ways, depending on whether a
 * game was started.
 */
#include "game/ui/lobby/ConnectionScreenController.h"

#include "engine/base/Describe.h"
#include "engine/content/Scenes.h"
#include "engine/replication/Network.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/messages/MessageService.h"
#include "game/core/profile/PaidStart.h"
#include "game/core/ui/DialogStackService.h"
#include "game/flow/GameService.h"
#include "game/flow/modes/GameModeDefinition.h"
#include "game/network/NetworkService.h"
#include "game/ui/frontend/Bars.h"

namespace vx::game {
namespace {

constexpr float TURN_SECONDS = 0.5f;
constexpr Color BLACK{0, 0, 0};

} // namespace

void ConnectionScreenController::Describe(TypeBuilder<ConnectionScreenController>& type) {
    type.Field("m_logoImage", &ConnectionScreenController::m_logoImage)
        .Field("m_titleText", &ConnectionScreenController::m_titleText)
        .Field("m_cancelButton", &ConnectionScreenController::m_cancelButton)
        .Method("CancelConnectionButton", &ConnectionScreenController::CancelConnectionButton);
}

void ConnectionScreenController::Open(const ConnectionScreenController& prefab, const GameModeDefinition& dungeon) {
    // A dungeon's default is a game for one.
    Show(prefab, dungeon.Name()).Connect(dungeon.DefaultConfiguration(), true);
}

void ConnectionScreenController::OpenAsHost(const ConnectionScreenController& prefab,
                                            const GameModeDefinition& dungeon) {
    GameConfiguration configuration = dungeon.DefaultConfiguration();
    // The default configuration is for one player, so both the mode and the number of players have
    // to be set for a hosted game.
    configuration.SetMatchMode(MatchMode::Server);
    configuration.SetPlayerCount(dungeon.MaximumPlayers());
    Show(prefab, dungeon.Name()).Connect(configuration, true);
}

void ConnectionScreenController::OpenAsClient(const ConnectionScreenController& prefab, Session session,
                                              std::string status) {
    // Any dungeon will do, as the scene comes from the host.
    GameConfiguration configuration = GetService<GameService>().GameModeDefinitionData().at(0)->DefaultConfiguration();
    configuration.SetMatchMode(MatchMode::Client);
    ConnectionScreenController& screen = Show(prefab, std::move(status));
    // False, because the client is already running, and StartGame passes this on.
    screen.Connect(configuration, false);
    // Set after Show, since OnEnable clears it, and well before StartGame reads it at the end of
    // the tint.
    screen.m_sessionToJoin = std::move(session);
}

void ConnectionScreenController::Connect(const GameConfiguration& configuration, bool startNetworking) {
    m_configuration = configuration;
    m_startNetworking = startNetworking;
}

void ConnectionScreenController::CancelConnectionButton() {
    // First of all, because the end of the tint would call StartGame: a cancel within the first
    // half second would otherwise be followed by a game.
    StopTurning();
    m_cancelButton->SetActive(false);
    // The player gave up the start, and with it the energy paid for it.
    SettlePaidStart();
    // Both are needed. Someone who joins from the session list has networking running before any
    // game is started, and then there is nothing to quit yet.
    if (m_started && Network::IsRunning()) return GetService<GameService>().QuitGame();
    // There is no game yet whose end would lead home.
    Network::Shutdown();
    Scenes::Load(std::string(GameService::HOME_SCENE));
}

ConnectionScreenController& ConnectionScreenController::Show(const ConnectionScreenController& prefab,
                                                             std::string status) {
    // Dialogs are emptied before the screen changes, so none from the front end stays on top of
    // the new one.
    auto& dialogs = GetService<DialogStackService>();
    while (!dialogs.Empty()) dialogs.Pop();
    ConnectionScreenController& screen = GetService<ScreenService>().ChangeScreen(prefab);
    for (const BarSlot slot : {BarSlot::Top, BarSlot::Bottom}) GetService<BarsService>().SetBar(slot, nullptr);
    GetService<NetworkService>().SetStatusText(std::move(status));
    return screen;
}

void ConnectionScreenController::OnEnable() {
    // Start and session are reset at each enable, so nothing is carried over from an earlier
    // attempt.
    m_started = false;
    m_sessionToJoin.reset();
    m_cancelButton->SetActive(true);
    GetService<MessageService>().RegisterListener<Messages::NetworkGameInfo>(
        this, [this](const Messages::NetworkGameInfo& info) { m_titleText->SetText(info.text); });

    m_logoImage->Object().SetLocalRotation(Quat());
    tween::LocalRotate(m_logoImage->Object(), {0, 180, 0}, TURN_SECONDS);
    tween::Tint(*m_logoImage, Color(), TURN_SECONDS)
        .From(BLACK)
        .OnComplete(this, &ConnectionScreenController::StartGame);
}

void ConnectionScreenController::OnDisable() {
    StopTurning();
    GetService<MessageService>().UnregisterListeners(this);
}

void ConnectionScreenController::StartGame() {
    // From here on, cancelling goes through QuitGame if networking runs.
    m_started = true;
    auto& game = GetService<GameService>();
    game.StartGame(m_configuration, m_startNetworking);
    // Only now, or the host's scene could arrive before the configuration is there.
    if (m_sessionToJoin) game.JoinSession(*m_sessionToJoin);
}

void ConnectionScreenController::StopTurning() {
    // The tint runs on the image and the turn on its object, so each needs its own stop.
    tween::Stop(*m_logoImage);
    tween::Stop(m_logoImage->Object());
}

} // namespace vx::game
