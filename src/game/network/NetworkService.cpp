/*
 * Answers the game's questions about the session, such as slots, names and players, and passes
 * requests on to the services that carry them out. Enabling it creates the listener object that
 * handles the network callbacks. On a client, slot number and slot count come from the token the
 * host sent on accepting; elsewhere the slot is 0 and the count comes from the local
 * configuration.
 */
#include "game/network/NetworkService.h"

#include "engine/base/Describe.h"
#include "engine/platform/Device.h"
#include "engine/replication/Network.h"
#include "engine/scene/Random.h"
#include "game/core/messages/MessageService.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/ui/GenericPopupController.h"
#include "game/flow/GameService.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/network/NetworkGlobalEventListener.h"

namespace vx::game {
namespace {

constexpr std::string_view BOT_NAME_SYMBOLS = "*$^#";
constexpr int BOT_NAME_NUMBERS = 99;

AcceptProtocolToken OwnAcceptToken() {
    const std::optional<Connection> connection = Network::ServerConnection();
    // A client that asks for its slot too early, while still connecting, is stopped here.
    if (!connection) Fail("this client has no slot before it is accepted");
    return *connection->acceptToken.As<AcceptProtocolToken>();
}

} // namespace

void NetworkService::Describe(TypeBuilder<NetworkService>& type) {
    type.Field("m_genericPopupPrefab", &NetworkService::m_genericPopupPrefab)
        .Field("m_botFirstNames", &NetworkService::m_botFirstNames)
        .Field("m_botSecondNames", &NetworkService::m_botSecondNames)
        .Field("m_allowJoinInProgress", &NetworkService::m_allowJoinInProgress);
}

void NetworkService::OnEnable() {
    GameObject& listener = GameObject::Create("NetworkGlobalEventListener");
    // A session goes on through scene changes, so its listener has to outlive them.
    listener.KeepAcrossScenes();
    listener.AddComponent<NetworkGlobalEventListener>();
}

std::string NetworkService::Name() const { return m_playerProfileService->Load<PlayerProfileData>().m_name; }

std::string NetworkService::GetRandomBotName() const {
    std::string name = Random::Pick(m_botFirstNames);
    const std::string& second = Random::Pick(m_botSecondNames);
    if (Random::Value() >= 0.5f) {
        // Lowers the first name alone, as the second is added afterwards: Max and Power become
        // maxPower. The cast to unsigned char is needed because std::tolower is undefined for most
        // negative values.
        for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    name += second;
    // About half of the names stop here; the rest get a symbol and a number, as in maxPower#42.
    if (Random::Value() < 0.5f) return name;
    name += BOT_NAME_SYMBOLS[Random::Range(0, Count(BOT_NAME_SYMBOLS))];
    return name + std::to_string(Random::Range(0, BOT_NAME_NUMBERS));
}

int NetworkService::SlotIndex() const { return Network::IsClient() ? OwnAcceptToken().index : 0; }

int NetworkService::SlotCount() const {
    return Network::IsClient() ? OwnAcceptToken().count : m_gameService->Configuration().PlayerCount();
}

// The host fills a slot without being a connection, hence the 1: with four slots the game is full
// at three connections.
bool NetworkService::IsGameFull() const { return Count(Network::Connections()) + 1 >= SlotCount(); }
std::optional<Connection> NetworkService::LocalConnection() const { return Network::ServerConnection(); }

int NetworkService::PlayersWithGameOver() const {
    const auto isPlaying = [](const Ref<IMatchPlayer>& player) { return !player->GameOver(); };
    const auto playing = std::ranges::count_if(FindComponents<IMatchPlayer>(), isPlaying);
    // Subtracts from the configured number, so a place without a match player counts as over: 4
    // places with 1 still playing give 3.
    return m_gameService->Configuration().PlayerCount() - static_cast<int>(playing);
}

void NetworkService::SetMatchStarted(bool started) {
    m_matchStarted = started;
    // A started match is closed to newcomers unless joining in progress is allowed; the start of
    // networking passes false and so opens it again.
    Network::SetSessionOpen(!started || m_allowJoinInProgress);
}

void NetworkService::SetStatusText(std::string text) {
    m_messageService->BroadcastMessage(Messages::NetworkGameInfo{std::move(text)});
}

void NetworkService::Error(const std::string& title, const std::string& message) {
    // Closing the window shuts networking down too, and that is nothing to report.
    if (Device::Current().quitRequested) return;
    m_dialogStackService->Push(*m_genericPopupPrefab).Initialise(title, message);
}

void NetworkService::QuitGame() { m_gameService->QuitGame(); }
bool NetworkService::IsQuitting() const { return m_gameService->IsQuitting(); }

} // namespace vx::game
