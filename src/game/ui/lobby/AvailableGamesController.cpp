/*
 * Lists the sessions that can be joined, and hands the chosen one to the connection screen.
 * Enabling the dialog starts the network client. Each session list that then arrives rebuilds the
 * entries from nothing, and the searching indicator stays up while no session fits. An entry keeps
 * what it needs for its button, so a press does not go back to the list.
 */
#include "game/ui/lobby/AvailableGamesController.h"

#include "engine/base/Describe.h"
#include "engine/replication/Network.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/messages/MessageService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/network/NetworkService.h"
#include "game/network/ProtocolTokens.h"
#include "game/ui/frontend/MenuTools.h"
#include "game/ui/lobby/ConnectionScreenController.h"

namespace vx::game {
namespace {

constexpr float SPIN_SECONDS = 0.5f;
constexpr float SPIN_PAUSE = 0.25f;
constexpr std::size_t SHOWN_ID_LENGTH = 5;

std::string UpperCase(std::string text) {
    // std::toupper is undefined for negative values other than EOF, which a plain char can hold,
    // hence the cast to unsigned char.
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

bool HasRoomForUs(const Session& session, int capacity) {
    // With a capacity of 4, a session of 3 connections still has room and one of 4 does not. The
    // chosen game mode is compared as a number, so the values below 4 pass.
    return session.source == SessionSource::Relay && session.isOpen && session.isVisible &&
           session.connectionsCurrent < capacity && static_cast<int>(Profile().m_gameMode) < capacity;
}

} // namespace

void LobbyRoomEntryController::Describe(TypeBuilder<LobbyRoomEntryController>& type) {
    type.Field("m_roomNameText", &LobbyRoomEntryController::m_roomNameText)
        .Field("m_playersText", &LobbyRoomEntryController::m_playersText)
        .Field("m_connectionScreenPrefab", &LobbyRoomEntryController::m_connectionScreenPrefab)
        .Method("OnButtonPress", &LobbyRoomEntryController::OnButtonPress);
}

void LobbyRoomEntryController::Initialise(const Session& session, const SessionDataProtocolToken& hostData) {
    // Copied, as the button may be pressed long after the update that brought this session.
    m_session = session;
    m_definitionName = hostData.definitionName;
    // A host named "castle" with the id "ab12cd34" is shown as "CASTLE-ab12c". A shorter id is
    // shown whole.
    m_roomNameText->SetText(fmt::format("{}-{}", UpperCase(session.hostName), session.id.substr(0, SHOWN_ID_LENGTH)));
    m_playersText->SetText(fmt::format("{}/{} PLAYERS", session.connectionsCurrent, hostData.connectionsMax));
}

void LobbyRoomEntryController::OnButtonPress() {
    ConnectionScreenController::OpenAsClient(*m_connectionScreenPrefab, m_session, UpperCase(m_definitionName));
}

void AvailableGamesController::Describe(TypeBuilder<AvailableGamesController>& type) {
    type.Base<DialogController>()
        .Field("m_scrollRectTransform", &AvailableGamesController::m_scrollRectTransform)
        .Field("m_roomEntryPrefab", &AvailableGamesController::m_roomEntryPrefab)
        .Field("m_spinnerImage", &AvailableGamesController::m_spinnerImage)
        .Method("CloseButton", &AvailableGamesController::CloseButton);
}

void AvailableGamesController::CloseButton() {
    GetService<DialogStackService>().Pop();
    // This belongs to the button and not to OnDisable: the connection screen pops the dialogs on
    // the way into a game, and the client has to keep running then.
    Network::Shutdown();
}

void AvailableGamesController::OnEnable() {
    ClearEntries();
    m_spinnerImage->SetFillAmount(0);
    GetService<MessageService>().RegisterListener<Messages::ServerStarted>(this,
                                                                           &AvailableGamesController::StartSpinner);
    GetService<NetworkService>().OnSessionListUpdated.Add(this, &AvailableGamesController::OnSessionListUpdated);
    // Started last, so that both listeners are in place for the first message and the first list.
    Network::StartClient();
}

void AvailableGamesController::OnDisable() {
    GetService<MessageService>().UnregisterListeners(this);
    GetService<NetworkService>().OnSessionListUpdated.RemoveAll(this);
    tween::Stop(*this);
}

// The ring closes and then opens again, always running the same way round.
void AvailableGamesController::StartSpinner() {
    // The fill direction is switched while the ring is empty or full, when the switch cannot be
    // seen. One round takes 0.5 + 0.5 + 0.25 = 1.25 seconds. The sequence belongs to this
    // component, which is how OnDisable can stop it.
    tween::Sequence(*this)
        .AppendCallback(this, [this] { m_spinnerImage->SetFillFrom(FillFrom::Clockwise); })
        .Append(tween::Fill(*m_spinnerImage, 1, SPIN_SECONDS).SetEase(Ease::InQuad))
        .AppendCallback(this, [this] { m_spinnerImage->SetFillFrom(FillFrom::CounterClockwise); })
        .Append(tween::Fill(*m_spinnerImage, 0, SPIN_SECONDS).SetEase(Ease::InQuad))
        .AppendInterval(SPIN_PAUSE)
        .SetLoops(Tween::FOREVER);
}

void AvailableGamesController::OnSessionListUpdated(const SessionList& sessions) {
    ClearEntries();
    LocalPrefabPool& pool = GetService<UserInterfaceService>().PrefabPool();
    for (const auto& [id, session] : sessions) {
        const auto* hostData = session.hostData.As<SessionDataProtocolToken>();
        // Host data of another kind gives null, and its session is skipped.
        if (!hostData || !HasRoomForUs(session, hostData->connectionsMax)) continue;
        pool.Instantiate(*m_roomEntryPrefab, m_scrollRectTransform)
            .GetComponent<LobbyRoomEntryController>()
            ->Initialise(session, *hostData);
        // ClearEntries has just shown the indicator, so it is hidden here by the first session
        // that fits.
        m_spinnerImage->Object().Parent()->SetActive(false);
    }
}

void AvailableGamesController::ClearEntries() {
    for (const auto& entry : m_scrollRectTransform->Children())
        GetService<UserInterfaceService>().PrefabPool().Destroy(*entry);
    m_spinnerImage->Object().Parent()->SetActive(true);
}

} // namespace vx::game
