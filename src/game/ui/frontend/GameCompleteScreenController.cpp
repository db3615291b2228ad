/*
 * Plays the closing celebration of a run as a short sequence and then hands over to the loot
 * screen. Initialise resets the screen and starts Reveal, which brings the parts in one by one.
 * The button press closes a white fade, and ShowResults is the callback that swaps the screen
 * before the fade opens again.
 */
#include "game/ui/frontend/GameCompleteScreenController.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/ui/frontend/MenuTools.h"

namespace vx::game {

void GameCompleteScreenController::Describe(TypeBuilder<GameCompleteScreenController>& type) {
    type.Field("m_lootScreen", &GameCompleteScreenController::m_lootScreen)
        .Field("m_titleHolder", &GameCompleteScreenController::m_titleHolder)
        .Field("m_successImageHolder", &GameCompleteScreenController::m_successImageHolder)
        .Field("m_continueButton", &GameCompleteScreenController::m_continueButton)
        .Field("m_revealClip", &GameCompleteScreenController::m_revealClip)
        .Field("m_buttonPressedClip", &GameCompleteScreenController::m_buttonPressedClip)
        .Method("OnButtonPress", &GameCompleteScreenController::OnButtonPress);
}

void GameCompleteScreenController::Initialise() {
    // Cleared on every showing, since OnButtonPress leaves it set and a second celebration could
    // not be left otherwise.
    m_leaving = false;
    m_successImageHolder->SetActive(false);
    m_continueButton->SetActive(false);
    PlaySound(m_revealClip);
    StartRoutine(Reveal());
}

void GameCompleteScreenController::OnButtonPress() {
    // The exchange sets the flag and reads its old value in one step, so a second press returns
    // here and starts no second transition.
    if (std::exchange(m_leaving, true)) return;
    PlaySound(m_buttonPressedClip);
    auto& ui = GetService<UserInterfaceService>();
    ui.SetTransitionType(TransitionType::FadeToWhite);
    ui.TransitionClose([self = Ref<GameCompleteScreenController>(this)] { self->ShowResults(); });
}

Routine GameCompleteScreenController::Reveal() {
    const std::array parts{m_titleHolder, m_successImageHolder, m_continueButton};
    for (const Ref<GameObject>& part : parts) {
        ScaleIn(*part);
        // With 0.25 seconds a part, the title starts at once, the image at 0.25 and the button at
        // 0.5.
        co_await Seconds(SCALE_IN_TRANSITION_TIME);
    }
}

void GameCompleteScreenController::ShowResults() {
    // The loot screen's object must carry an IGameOverScreen, as the result of the lookup is used
    // without a check. The transition opens after the change.
    Service().ChangeScreen(m_lootScreen.Get(),
                           [](ScreenController& screen) { screen.GetComponent<IGameOverScreen>()->Initialise(); });
    GetService<UserInterfaceService>().TransitionOpen();
}

} // namespace vx::game
