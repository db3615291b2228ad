#include "game/ui/lobby/ConnectionScreenController.h"

#include "engine/base/Describe.h"
#include "engine/content/Scenes.h"
#include "engine/replication/Network.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/messages/MessageService.h"
#include "game/flow/GameService.h"

namespace vx::game {
namespace {

constexpr float TURN_SECONDS = 0.5f;

} // namespace

void ConnectionScreenController::Describe(TypeBuilder<ConnectionScreenController>& type) {
    type.Field("m_logoImage", &ConnectionScreenController::m_logoImage)
        .Field("m_titleText", &ConnectionScreenController::m_titleText)
        .Field("m_cancelButton", &ConnectionScreenController::m_cancelButton)
        .Method("CancelButton", &ConnectionScreenController::CancelButton);
}

void ConnectionScreenController::OnEnable() {
    m_cancelButton->SetActive(true);
    GetService<MessageService>().RegisterListener<Messages::NetworkGameInfo>(
        this, [this](const Messages::NetworkGameInfo& info) { m_titleText->SetText(info.text); });

    m_logoImage->SetColor({0, 0, 0});
    m_logoImage->Object().SetLocalRotation({});
    tween::LocalRotate(m_logoImage->Object(), {0, 180, 0}, TURN_SECONDS);
    tween::Tint(*m_logoImage, {}, TURN_SECONDS).OnComplete(this, &ConnectionScreenController::StartGame);
}

void ConnectionScreenController::OnDisable() {
    m_configuration.reset();
    StopLogo();
    GetService<MessageService>().UnregisterListeners(this);
}

void ConnectionScreenController::Connect(const GameConfiguration& configuration, bool startNetworking) {
    m_configuration = configuration;
    m_startNetworking = startNetworking;
}

void ConnectionScreenController::StartGame() {
    GetService<GameService>().StartGame(m_configuration.value(), m_startNetworking);
}

void ConnectionScreenController::CancelButton() {
    StopLogo();
    m_cancelButton->SetActive(false);
    // Without networking there is no shutdown to lead home.
    if (!Network::IsRunning()) Scenes::Load(std::string(GameService::HOME_SCENE));
    GetService<GameService>().QuitGame();
}

void ConnectionScreenController::StopLogo() {
    if (!m_logoImage) return;
    tween::Stop(*m_logoImage);
    tween::Stop(m_logoImage->Object());
}

} // namespace vx::game
