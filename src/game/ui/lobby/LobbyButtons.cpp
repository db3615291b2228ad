#include "game/ui/lobby/LobbyButtons.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/replication/Network.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/flow/modes/GameModeDefinition.h"
#include "game/flow/modes/IGameMode.h"
#include "game/network/NetworkService.h"
#include "game/ui/frontend/DungeonListAdapter.h"
#include "game/ui/frontend/MenuTools.h"
#include "game/ui/lobby/ConnectionScreenController.h"

namespace vx::game {

void JoinOrHostGameDialogController::Describe(TypeBuilder<JoinOrHostGameDialogController>& type) {
    type.Base<DialogController>()
        .Field("m_connectionScreenPrefab", &JoinOrHostGameDialogController::m_connectionScreenPrefab)
        .Field("m_availableGamesScreen", &JoinOrHostGameDialogController::m_availableGamesScreen)
        .Field("m_buttonPressedAudioClip", &JoinOrHostGameDialogController::m_buttonPressedAudioClip)
        .Method("OnHostPressed", &JoinOrHostGameDialogController::OnHostPressed)
        .Method("OnJoinPressed", &JoinOrHostGameDialogController::OnJoinPressed);
}

void JoinOrHostGameDialogController::OnHostPressed() {
    PlaySound(m_buttonPressedAudioClip);
    // The carousel may have glided on behind the dialog.
    const auto dungeon = SelectedDungeon();
    if (!dungeon || !IsUnlocked(*dungeon)) return Close();
    ConnectionScreenController::OpenAsHost(*m_connectionScreenPrefab, *dungeon);
}

void JoinOrHostGameDialogController::OnJoinPressed() {
    PlaySound(m_buttonPressedAudioClip);
    GetService<DialogStackService>().Push(*m_availableGamesScreen);
}

void ReadyUpButtonController::Describe(TypeBuilder<ReadyUpButtonController>& type) {
    type.Field("m_button", &ReadyUpButtonController::m_button)
        .Field("m_leftHandedModeOffset", &ReadyUpButtonController::m_leftHandedModeOffset)
        .Method("OnButtonPressed", &ReadyUpButtonController::OnButtonPressed);
}

void ReadyUpButtonController::Attach(IGameMode& gameMode) {
    m_gameMode = gameMode;
    m_button->SetActive(Network::IsServer() && !Network::IsSinglePlayer());
}

void ReadyUpButtonController::OnButtonPressed() {
    m_button->SetActive(false);
    if (m_gameMode) m_gameMode->StartMatch();
}

// A pooled HUD comes back with the button as the last run left it.
void ReadyUpButtonController::OnEnable() {
    m_gameMode = nullptr;
    m_button->SetActive(false);
    const bool left = Profile().m_leftHandedMode;
    const Vec2 corner(left ? 0 : 1, 0);
    UiRect& rect = *m_button->GetComponent<UiRect>();
    rect.SetAnchors(corner, corner);
    rect.SetAnchoredPosition({left ? m_leftHandedModeOffset : -m_leftHandedModeOffset, rect.AnchoredPosition().y});
}

void ReadyUpButtonController::Update() {
    if (GetService<NetworkService>().MatchStarted()) m_button->SetActive(false);
}

void PlayerWaitingStatusController::Describe(TypeBuilder<PlayerWaitingStatusController>& type) {
    type.Field("Name", &PlayerWaitingStatusController::Name)
        .Field("StatusText", &PlayerWaitingStatusController::StatusText);
}

} // namespace vx::game
