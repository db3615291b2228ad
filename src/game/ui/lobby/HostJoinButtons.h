#pragma once

// The two buttons of the multiplayer dialog.

#include "engine/scene/Component.h"

namespace vx {
class AudioClip;
} // namespace vx

namespace vx::game {

class ConnectionScreenController;
class DungeonListAdapter;

// A way into a game for several players. It is offered for a dungeon for more than one: the dungeon in the focus of
// the carousel when one is set, and otherwise the selected one, as in the dialog, which has no carousel of its own.
class SessionButtonController : public Component {
public:
    static void Describe(TypeBuilder<SessionButtonController>& type);

    virtual void OnButtonPress() = 0;

protected:
    void PlayClick() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFocusChanged(int index);

    Ref<DungeonListAdapter> m_dungeonListAdapter;
    Ref<GameObject> m_holder;
    Ref<AudioClip> m_buttonPressedAudioClip;
};

// Hosts the selected dungeon for as many players as it takes.
class HostGameButtonController final : public SessionButtonController {
public:
    static void Describe(TypeBuilder<HostGameButtonController>& type);

    void OnButtonPress() override;

private:
    Ref<ConnectionScreenController> m_connectionScreenPrefab;
};

// Opens the list of the games that are open to join.
class JoinGameButtonController final : public SessionButtonController {
public:
    static void Describe(TypeBuilder<JoinGameButtonController>& type);

    void OnButtonPress() override;

private:
    Ref<GameObject> m_availableGamesScreen;
};

} // namespace vx::game
