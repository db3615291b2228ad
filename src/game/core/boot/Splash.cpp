/*
 * Puts the build text on the splash screen and runs the overlay's fades. A single opacity drives
 * the background and the version text together, and the state follows it: FadedOut stands for
 * opacity 1, FadedIn for 0. Each fade sets its moving state first, leaves the tween to Fade, and
 * settles the state when the tween completes.
 */
#include "game/core/boot/Splash.h"

#include "engine/base/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/services/VersionService.h"

namespace vx::game {
namespace {

constexpr float FADE_SECONDS = 1;

} // namespace

void SplashScreenController::Describe(TypeBuilder<SplashScreenController>& type) {
    type.Field("_buildInformationText", &SplashScreenController::m_buildInformationText);
}

void SplashScreenController::SetBuildInformationText(std::string text) {
    m_buildInformationText->SetText(std::move(text));
}

void SplashFadeController::Describe(TypeBuilder<SplashFadeController>& type) {
    type.Field("m_content", &SplashFadeController::m_content)
        .Field("m_imageBackground", &SplashFadeController::m_imageBackground)
        .Field("m_buildNumber", &SplashFadeController::m_buildNumber)
        .Method("Reset", &SplashFadeController::Reset)
        .Method("FadeInIfRequired", &SplashFadeController::FadeInIfRequired);
}

// Jumps to an end state without a tween: true gives opacity 1 and FadedOut, false gives 0 and
// FadedIn.
void SplashFadeController::Reset(bool alphaOn) {
    SetOpacity(alphaOn ? 1 : 0);
    m_state = alphaOn ? State::FadedOut : State::FadedIn;
    m_buildNumber->SetText("Version " + GetService<VersionService>().VersionInternal());
}

void SplashFadeController::FadeIn(std::function<void()> listener) {
    m_state = State::FadingIn;
    Fade(1, 0, [this, listener] {
        // The state settles before the listener runs, so a listener that starts the opposite fade
        // does not have its new state overwritten.
        m_state = State::FadedIn;
        if (listener) listener();
        m_imageBackground->SetCatchesTouches(false);
    });
}

void SplashFadeController::FadeOut(std::function<void()> listener) {
    m_imageBackground->SetCatchesTouches(false);
    m_state = State::FadingOut;
    Fade(0, 1, [this, listener] {
        m_state = State::FadedOut;
        if (listener) listener();
    });
}

void SplashFadeController::FadeInIfRequired() {
    // In the other states the overlay is already clear or a fade is under way, and a second tween
    // would compete for the same colours.
    if (m_state == State::FadedOut) FadeIn();
}

void SplashFadeController::SetOpacity(float opacity) {
    m_imageBackground->SetColor({0, 0, 0, opacity});
    m_buildNumber->SetColor({1, 1, 1, opacity});
}

void SplashFadeController::Fade(float from, float to, std::function<void()> finished) {
    m_content->SetActive(true);
    tween::Between(*this, from, to, FADE_SECONDS, [this](float opacity) {
        SetOpacity(opacity);
    }).OnComplete(this, std::move(finished));
}

} // namespace vx::game
