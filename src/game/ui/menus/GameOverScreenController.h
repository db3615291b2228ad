#pragma once

#include "game/core/ui/DialogStackService.h"
#include "game/ui/ScreenContracts.h"

namespace vx {
class Text;
}

namespace vx::game {

// Asks a player who has died whether to go on. In the tutorial there is no giving up.
class GameOverScreenController : public DialogController, public IGameContinueScreen {
public:
    static void Describe(TypeBuilder<GameOverScreenController>& type);

    void Initialise(int lives) override;
    void ContinuePressed() { Answer(Continue, m_confirmAudioClip); }
    void QuitGameButtonPressed() { Answer(Quit, m_buttonPressAudioClip); }

private:
    void Answer(Multicast<> answer, const Ref<AudioClip>& sound);

    Ref<GameObject> m_backgroundHolder, m_quitButton;
    Ref<Text> m_dungeonProgressText, m_livesText;
    Ref<AudioClip> m_confirmAudioClip, m_buttonPressAudioClip;
};

} // namespace vx::game
