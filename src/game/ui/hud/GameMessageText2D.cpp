/*
 * Shows a text that rises from where it was placed and fades near the end. Initialise starts both
 * tweens in real time, so they do not follow a slowed or paused game clock, and the end of the
 * fade returns the object to the pool.
 */
#include "game/ui/hud/GameMessageText2D.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UserInterfaceService.h"

namespace vx::game {
namespace {

constexpr float RISE = 200;
constexpr float FADING_SHARE = 0.25f;

} // namespace

void GameMessageText2D::Initialise(std::string text, float duration, float size) {
    Text& label = *GetComponent<Text>();
    label.SetFontSize(size);
    label.SetText(std::move(text));
    label.SetColor({});

    tween::LocalMoveY(Object(), RISE, duration).Relative().SetEase(Ease::InOutSine).InRealTime();
    // For a duration of 2, the fade waits 1.5 seconds and takes 0.5, ending with the rise.
    tween::Between(label, 1.0f, 0.0f, duration * FADING_SHARE, [&label](float alpha) { label.SetAlpha(alpha); })
        .SetDelay(duration * (1 - FADING_SHARE))
        .SetEase(Ease::OutSine)
        .InRealTime()
        .OnComplete(this, &GameMessageText2D::GiveBack);
}

// Call it after Initialise, which sets the colour itself.
void GameMessageText2D::SetTextColor(Color color) { GetComponent<Text>()->SetColor(color); }

// The fade goes on, so that a message whose anchor was put away still returns to the pool.
void GameMessageText2D::OnDisable() { tween::Stop(Object()); }

void GameMessageText2D::GiveBack() { GetService<UserInterfaceService>().PrefabPool().Destroy(Object()); }

} // namespace vx::game
