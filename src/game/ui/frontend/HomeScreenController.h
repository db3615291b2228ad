#pragma once

#include "game/core/ui/ScreenService.h"

namespace vx {
class GradientEffect;
class Text;
class UiRect;
} // namespace vx

namespace vx::game {

// The screen of the dungeon tab. It brings its parts in and shows the name of the dungeon in focus.
class HomeScreenController : public ScreenController {
public:
    static void Describe(TypeBuilder<HomeScreenController>& type);

    void SetDungeonName(std::string dungeonName);
    void UpdateGameModeNotifications();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<GameObject>> m_scaledIn;
    std::vector<Ref<UiRect>> m_slidFromLeft, m_slidFromRight;
    Ref<Text> m_levelName;
    Ref<GradientEffect> m_gradient;
};

} // namespace vx::game
