#pragma once

#include "game/ui/frontend/ModeSelectors.h"

namespace vx::game {

class ConnectionScreenController;
class GameModeDefinition;
namespace Messages {
struct UITransitionMessage;
}

// PLAY. For several players it opens the host-or-join dialog. For one it takes the energy at once, and starts the game
// when the top bar's counter has shown the payment.
class PlayGameButtonController : public SelectionWidget {
public:
    static void Describe(TypeBuilder<PlayGameButtonController>& type);

    void OnButtonPress();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh() override;
    void OnTransitionMessage(const Messages::UITransitionMessage& message);
    void Pay(GameModeDefinition& dungeon);
    void StartGame(const GameModeDefinition& dungeon);

    Ref<ConnectionScreenController> m_connectionScreenPrefab;
    Ref<GameObject> m_joinOrHostGameDialog, m_advertsPrefab;
    Ref<Text> m_modeDescriptionText;
    Ref<GameObject> m_costHolder;
    Ref<AudioClip> m_buttonPressAudioClip, m_startAdventureAudioClip;
    Ref<GameModeDefinition> m_paidFor;
};

} // namespace vx::game
