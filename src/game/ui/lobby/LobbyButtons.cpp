/*
 * Runs the host's button for starting a run early, the close button of the join-or-host dialog,
 * and a waiting player's row. The start button is hidden on enable, shown by Attach on the server
 * of a networked game, and hidden again by a press or once the match has started. Attach has to
 * come after the enable, which drops the game mode and hides the button.
 */
#include "game/ui/lobby/LobbyButtons.h"

#include "engine/base/Describe.h"
#include "engine/replication/Network.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/flow/modes/IGameMode.h"
#include "game/network/NetworkService.h"
#include "game/ui/frontend/MenuTools.h"

namespace vx::game {

void JoinOrHostGameDialogController::Describe(TypeBuilder<JoinOrHostGameDialogController>& type) {
    type.Base<DialogController>().Method("CloseButton", &JoinOrHostGameDialogController::CloseButton);
}

void JoinOrHostGameDialogController::CloseButton() { GetService<DialogStackService>().Pop(); }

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
    // Both anchors go to one corner and the offset points inward from it: at 150, x is 150 for the
    // left-handed layout and -150 otherwise.
    const Vec2 corner(left ? 0 : 1, 0);
    UiRect& rect = *m_button->GetComponent<UiRect>();
    rect.SetAnchors(corner, corner);
    rect.SetAnchoredPosition({left ? m_leftHandedModeOffset : -m_leftHandedModeOffset, rect.AnchoredPosition().y});
}

void ReadyUpButtonController::Update() {
    // The match can also start without a press here, so the state is polled.
    if (GetService<NetworkService>().MatchStarted()) m_button->SetActive(false);
}

void PlayerWaitingStatusController::Describe(TypeBuilder<PlayerWaitingStatusController>& type) {
    type.Field("Name", &PlayerWaitingStatusController::Name)
        .Field("StatusText", &PlayerWaitingStatusController::StatusText);
}

} // namespace vx::game
