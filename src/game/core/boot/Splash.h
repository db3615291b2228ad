#pragma once

#include "game/core/ui/ScreenService.h"

namespace vx {
class Image;
class Text;
} // namespace vx

namespace vx::game {

// The first screen: the logo and the version.
class SplashScreenController : public ScreenController {
public:
    static void Describe(TypeBuilder<SplashScreenController>& type);

    void SetBuildInformationText(std::string text);

private:
    Ref<Text> m_buildInformationText;
};

// A black overlay with the version on it. Fading in clears it away, and fading out brings it back.
class SplashFadeController : public Component {
public:
    enum class State { FadingIn, FadedIn, FadingOut, FadedOut };

    static void Describe(TypeBuilder<SplashFadeController>& type);

    State CurrentState() const { return m_state; }
    Ref<GameObject> Content() const { return m_content; }
    void SetContent(Ref<GameObject> content) { m_content = std::move(content); }

    void Reset(bool alphaOn);
    void FadeIn(std::function<void()> listener = {});
    void FadeOut(std::function<void()> listener = {});
    void FadeInIfRequired();

private:
    void Awake() override { Reset(true); }
    void SetOpacity(float opacity);
    void Fade(float from, float to, std::function<void()> finished);

    Ref<GameObject> m_content;
    Ref<Image> m_imageBackground;
    Ref<Text> m_buildNumber;
    State m_state = State::FadedOut;
};

} // namespace vx::game
