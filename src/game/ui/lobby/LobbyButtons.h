#pragma once

#include "game/core/ui/DialogStackService.h"

namespace vx {
class Text;
} // namespace vx

namespace vx::game {

class IGameMode;

// Asks whether to host the selected dungeon or to look for a game, with a HostGameButtonController and a
// JoinGameButtonController.
class JoinOrHostGameDialogController : public DialogController {
public:
    static void Describe(TypeBuilder<JoinOrHostGameDialogController>& type);

    void CloseButton();
};

// Lets the host of a multiplayer game start the run with the players who are there, rather than wait for a full team.
// It shows only on the host, once a game mode is attached, and until the run is under way.
class ReadyUpButtonController : public Component {
public:
    static void Describe(TypeBuilder<ReadyUpButtonController>& type);

    void Attach(IGameMode& gameMode);
    void OnButtonPressed();

private:
    void OnEnable() override;
    void Update() override;

    Ref<GameObject> m_button;
    float m_leftHandedModeOffset = 150;
    Ref<IGameMode> m_gameMode;
};

// A player's line in a waiting room.
class PlayerWaitingStatusController : public Component {
public:
    static void Describe(TypeBuilder<PlayerWaitingStatusController>& type);

    Ref<Text> Name, StatusText;
};

} // namespace vx::game
