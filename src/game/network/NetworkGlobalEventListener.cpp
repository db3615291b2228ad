/*
 * Follows a session from start to shutdown by answering the engine's callbacks. A start resets the
 * flags and installs protocol and pool, then a server that has a scene creates its session and
 * grants slots to those who ask to join. A failure is stored in m_failure before networking is
 * shut down. The shutdown callback notes whether a game was under way, so that the step queued for
 * afterwards can tidy up, load the home scene and explain what went wrong.
 */
#include "game/network/NetworkGlobalEventListener.h"

#include "engine/base/Describe.h"
#include "engine/content/Scenes.h"
#include "engine/platform/Device.h"
#include "engine/replication/Network.h"
#include "game/core/messages/MessageService.h"
#include "game/core/pools/LocalPrefabPool.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/flow/GameService.h"
#include "game/flow/modes/GameModeDefinition.h"
#include "game/network/NetworkPrefabPool.h"
#include "game/network/NetworkProtocol.h"
#include "game/network/NetworkService.h"

namespace vx::game {
namespace {

// Slot 0 is the host's, so the search starts at 1, and a gap is filled before the numbers grow:
// with 1 and 3 taken, the result is 2.
int SmallestFreeSlot() {
    std::vector<int> taken;
    for (const Connection& connection : Network::Connections()) {
        taken.push_back(connection.acceptToken.As<AcceptProtocolToken>()->index);
    }
    int slot = 1;
    while (Contains(taken, slot)) ++slot;
    return slot;
}

} // namespace

void NetworkGlobalEventListener::OnNetworkStartBegin() {
    m_failure.reset();
    m_inGameScene = false;
    m_networkService->SetMatchStarted(false);
    m_poolObject = GameObject::Create("NetworkPrefabPool");
    Network::Install(NetworkProtocol(), m_poolObject->AddComponent<NetworkPrefabPool>().PrefabPool());
}

void NetworkGlobalEventListener::OnNetworkStartDone() {
    m_messageService->BroadcastMessage<Messages::ServerStarted>();
    m_hostDisconnected = false;
    // A start from a debug button has no scene to go to.
    if (!Network::IsServer() || m_networkService->Scene().empty()) return;
    try {
        CreateSession();
    } catch (const std::exception&) {
        // Networking is stopped before the exception travels on; otherwise a server without a
        // session would be left running.
        Network::Shutdown(DisconnectReason::Error);
        throw;
    }
}

void NetworkGlobalEventListener::CreateSession() {
    const auto& definitions = m_gameService->GameModeDefinitionData();
    const int selected = m_gameService->PlayerProfile().DungeonIndex(Count(definitions));
    // Without any game mode definitions the scene's name serves as the session's name.
    const std::string name = definitions.empty() ? m_networkService->Scene() : definitions[selected]->Name();
    const SessionDataProtocolToken hostData{m_gameService->Configuration().PlayerCount(), name};
    Network::CreateSession(name, hostData, m_networkService->Scene());
}

void NetworkGlobalEventListener::SessionListUpdated(const SessionList& sessions) {
    if (!sessions.empty() && !m_networkService->IsConnecting()) m_networkService->OnSessionListUpdated(sessions);
}

void NetworkGlobalEventListener::ConnectRequest(const Endpoint& requester, const Token& connectToken) {
    // A request without the game's own connect token, or one that comes when the last slot is
    // gone, gets no Accept.
    if (!connectToken.As<ConnectProtocolToken>() || m_networkService->IsGameFull()) return;
    Network::Accept(requester, AcceptProtocolToken{SmallestFreeSlot(), m_networkService->SlotCount()});
}

void NetworkGlobalEventListener::OnNetworkStartFailed() {
    GiveUp({"Could Not Start", "The network port is in use."}, DisconnectReason::Error);
}

void NetworkGlobalEventListener::ConnectFailed(const Endpoint&) {
    GiveUp({"Could Not Join", "The host did not answer."}, DisconnectReason::Timeout);
}

void NetworkGlobalEventListener::ConnectRefused(const Endpoint&) {
    GiveUp({"Could Not Join", "That game is full or has already begun."}, DisconnectReason::Disconnected);
}

void NetworkGlobalEventListener::GiveUp(Failure failure, DisconnectReason reason) {
    // Has to be stored before Shutdown: OnNetworkShutdownBegin reads it to tell that a game was
    // being started, which the connecting flag, cleared next, can no longer show.
    m_failure = std::move(failure);
    m_networkService->SetConnecting(false);
    Network::Shutdown(reason);
}

void NetworkGlobalEventListener::Disconnected(const Connection& connection) {
    m_networkService->SetConnecting(false);
    // A lost client is left to the service, while the loss of the host is remembered for the
    // shutdown messages.
    if (connection.id != HOST_PEER) return m_networkService->ClientLost(connection);
    m_hostDisconnected = true;
    m_messageService->BroadcastMessage<Messages::HostDisconnected>();
}

void NetworkGlobalEventListener::EntityAttached(NetworkEntity& entity) { m_networkService->EntityAttached(entity); }
void NetworkGlobalEventListener::EntityDetached(NetworkEntity& entity) { m_networkService->EntityDetached(entity); }

void NetworkGlobalEventListener::OnNetworkShutdownBegin(ShutdownActions& whenDone, DisconnectReason reason) {
    // A client that has only been looking at the list of sessions has not left home.
    const bool hadSetOut = Network::IsServer() ? !m_networkService->Scene().empty()
                                               : m_networkService->IsConnecting() || Network::ServerConnection();
    // Worked out now and captured by value, because OnShutdownDone clears the connecting flag
    // before it needs the answer.
    const bool wasStartingGame = m_failure || hadSetOut;
    whenDone.emplace_back([=, this] { OnShutdownDone(reason, wasStartingGame); });
    m_messageService->BroadcastMessage(
        Messages::ServerShutdownBegin{m_networkService->IsQuitting(), m_hostDisconnected, reason});
}

void NetworkGlobalEventListener::OnShutdownDone(DisconnectReason reason, bool wasStartingGame) {
    Guarded(*this, [&] {
        m_messageService->BroadcastMessage(
            Messages::ServerShutdownDone{m_networkService->IsQuitting(), m_hostDisconnected, reason});
    });
    m_networkService->SetConnecting(false);
    // The object is kept across scenes, so it has to be destroyed by hand; its OnDestroy then
    // disposes of the idle objects.
    if (m_poolObject) m_poolObject->Destroy();
    m_gameService->PrefabPool().Reset();
    if (wasStartingGame && !m_inGameScene && !Device::Current().quitRequested) ReturnHome(reason);
}

void NetworkGlobalEventListener::ReturnHome(DisconnectReason reason) {
    Scenes::Load(std::string(GameService::HOME_SCENE));
    // The quit mark alone would not do: that of an earlier game stays set until the next one starts.
    const bool wasCancelled = m_networkService->IsQuitting() && !m_failure;
    // The player backed out, so no popup is due. A stored failure outweighs the quit mark and is
    // shown even when that mark is set.
    if (wasCancelled) return;
    const Failure failure = m_failure.value_or(Failure{"Unexpected Network Shutdown", std::string(EnumName(reason))});
    m_networkService->Error(failure.title, failure.message);
}

} // namespace vx::game
