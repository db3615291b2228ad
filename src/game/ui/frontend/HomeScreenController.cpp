/*
 * Animates the parts of the home screen whenever it is enabled and keeps its background gradient
 * drifting until it is disabled. The parts come in three lists that scale in, slide from the left
 * or slide from the right. The name label is written from outside through SetDungeonName.
 */
#include "game/ui/frontend/HomeScreenController.h"

#include "engine/base/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/ui/frontend/MenuTools.h"
#include "game/ui/frontend/ModeSelectors.h"

namespace vx::game {
namespace {

constexpr float GRADIENT_DRIFT = 0.3f;
constexpr float GRADIENT_SECONDS = 10;

void SlideIn(UiRect& rect, float distance) {
    // The slide is relative to where the part stands now. A slide still under way must therefore
    // be finished first, or its halfway point would become the new resting place.
    tween::Complete(rect);
    tween::AnchoredMove(rect, {distance, 0}, SCALE_IN_TRANSITION_TIME).Relative().From().SetEase(Ease::InOutCubic);
}

} // namespace

void HomeScreenController::Describe(TypeBuilder<HomeScreenController>& type) {
    type.Field("m_scaledIn", &HomeScreenController::m_scaledIn)
        .Field("m_slidFromLeft", &HomeScreenController::m_slidFromLeft)
        .Field("m_slidFromRight", &HomeScreenController::m_slidFromRight)
        .Field("m_levelName", &HomeScreenController::m_levelName)
        .Field("m_gradient", &HomeScreenController::m_gradient);
}

void HomeScreenController::SetDungeonName(std::string dungeonName) { m_levelName->SetText(std::move(dungeonName)); }

void HomeScreenController::UpdateGameModeNotifications() {
    for (const auto& tile : GetComponentsInChildren<GameModeDefinitionButtonController>()) tile->UpdateNotification();
}

void HomeScreenController::OnEnable() {
    const float width = GetService<UserInterfaceService>().ScreenWidth();
    for (const auto& part : m_scaledIn) ScaleIn(*part);
    // With a width of 1000, a part resting at x = 200 starts from -800 here, and from 1200 if it
    // is in the right-hand list.
    for (const auto& part : m_slidFromLeft) SlideIn(*part, -width);
    for (const auto& part : m_slidFromRight) SlideIn(*part, width);
    // The offset goes from 0 to 0.3 in 10 seconds and back in another 10. It loops without end,
    // which is why OnDisable has to stop it.
    tween::Between(*m_gradient, 0.0f, GRADIENT_DRIFT, GRADIENT_SECONDS,
                   [gradient = m_gradient](float offset) { gradient->SetOffset(offset); })
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::FOREVER, Loop::Yoyo);
    UpdateGameModeNotifications();
}

void HomeScreenController::OnDisable() { tween::Stop(*m_gradient); }

} // namespace vx::game
