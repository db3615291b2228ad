#pragma once

#include "game/core/ui/DialogStackService.h"

namespace vx {
class Text;
} // namespace vx

namespace vx::game {

class ConnectionScreenController;

// Asks whether to host the selected dungeon or to look for a game.
class JoinOrHostGameDialogController : public DialogController {
public:
    static void Describe(TypeBuilder<JoinOrHostGameDialogController>& type);

    void OnHostPressed();
    void OnJoinPressed();

private:
    Ref<ConnectionScreenController> m_connectionScreenPrefab;
    Ref<GameObject> m_availableGamesScreen;
    Ref<AudioClip> m_buttonPressedAudioClip;
};

// Lets the host of a multiplayer game say that it is ready.
class ReadyUpButtonController : public Component {
public:
    static void Describe(TypeBuilder<ReadyUpButtonController>& type);

    void OnButtonPressed();

private:
    void OnEnable() override;
    void Update() override;

    Ref<GameObject> m_button;
    float m_leftHandedModeOffset = 150;
};

// A player's line in a waiting room.
class PlayerWaitingStatusController : public Component {
public:
    static void Describe(TypeBuilder<PlayerWaitingStatusController>& type);

    Ref<Text> Name, StatusText;
};

} // namespace vx::game
