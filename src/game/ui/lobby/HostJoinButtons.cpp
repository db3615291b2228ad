/*
 * Drives the buttons for hosting and joining a game. The shared base shows its holder while the
 * dungeon in focus takes more than one player, and keeps that up to date through the list adapter
 * if there is one. The derived classes add what a press does: hosting opens the connection screen,
 * and joining pushes a dialog.
 */
#include "game/ui/lobby/HostJoinButtons.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "game/core/ui/DialogStackService.h"
#include "game/flow/modes/GameModeDefinition.h"
#include "game/ui/frontend/DungeonListAdapter.h"
#include "game/ui/frontend/MenuTools.h"
#include "game/ui/lobby/ConnectionScreenController.h"

namespace vx::game {

void SessionButtonController::Describe(TypeBuilder<SessionButtonController>& type) {
    type.Field("m_dungeonListAdapter", &SessionButtonController::m_dungeonListAdapter)
        .Field("m_holder", &SessionButtonController::m_holder)
        .Field("m_buttonPressedAudioClip", &SessionButtonController::m_buttonPressedAudioClip)
        .Method("OnButtonPress", &SessionButtonController::OnButtonPress);
}

void SessionButtonController::PlayClick() const { PlaySound(m_buttonPressedAudioClip); }

void SessionButtonController::OnEnable() {
    if (m_dungeonListAdapter)
        m_dungeonListAdapter->AdapterItemFocusChanged.Add(this, &SessionButtonController::OnFocusChanged);
    // The event reports later changes of focus, so the first state is taken from the profile.
    // Without an adapter this is the one time it is judged.
    OnFocusChanged(Profile().m_dungeonSelectedID);
}

void SessionButtonController::OnDisable() {
    if (m_dungeonListAdapter) m_dungeonListAdapter->AdapterItemFocusChanged.RemoveAll(this);
}

void SessionButtonController::OnFocusChanged(int index) {
    const auto dungeon = DungeonAt(index);
    // No dungeon at the index hides the button, as does a dungeon for one player.
    m_holder->SetActive(dungeon && dungeon->MaximumPlayers() > 1);
}

void HostGameButtonController::Describe(TypeBuilder<HostGameButtonController>& type) {
    type.Base<SessionButtonController>().Field("m_connectionScreenPrefab",
                                               &HostGameButtonController::m_connectionScreenPrefab);
}

void HostGameButtonController::OnButtonPress() {
    PlayClick();
    // The carousel may have glided on behind the dialog, even to a dungeon that is still locked and must not be hosted.
    const auto dungeon = SelectedDungeon();
    if (!dungeon || !IsUnlocked(*dungeon)) {
        // Nothing is hosted in this case; the dialog around the button, if there is one, closes.
        if (const auto dialog = GetComponentInParent<DialogController>()) dialog->Close();
        return;
    }
    // No dialog needs closing here, as OpenAsHost pops them all.
    ConnectionScreenController::OpenAsHost(*m_connectionScreenPrefab, *dungeon);
}

void JoinGameButtonController::Describe(TypeBuilder<JoinGameButtonController>& type) {
    type.Base<SessionButtonController>().Field("m_availableGamesScreen",
                                               &JoinGameButtonController::m_availableGamesScreen);
}

void JoinGameButtonController::OnButtonPress() {
    PlayClick();
    // The selected dungeon is not passed on, since a client plays what the host has chosen.
    GetService<DialogStackService>().Push(*m_availableGamesScreen);
}

} // namespace vx::game
