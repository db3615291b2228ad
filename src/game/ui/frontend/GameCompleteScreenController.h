#pragma once

#include "game/core/ui/ScreenService.h"
#include "game/ui/ScreenContracts.h"

namespace vx {
class AudioClip;
} // namespace vx

namespace vx::game {

// Celebrates a won run, and leads on to its results.
class GameCompleteScreenController : public ScreenController, public IGameOverScreen {
public:
    static void Describe(TypeBuilder<GameCompleteScreenController>& type);

    void Initialise() override;
    void OnButtonPress();

private:
    Routine Reveal();
    void ShowResults();

    Ref<GameObject> m_lootScreen;
    Ref<GameObject> m_titleHolder, m_successImageHolder, m_continueButton;
    Ref<AudioClip> m_revealClip, m_buttonPressedClip;
    bool m_leaving = false;
};

} // namespace vx::game
