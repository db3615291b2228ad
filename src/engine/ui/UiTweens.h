#pragma once

// Tweens of the toolkit's components. Each has that component as its target, for tween::Stop.

#include "engine/tween/Tween.h"

namespace vx {

class CanvasGroup;
class Graphic;
class Image;
class UiRect;

namespace tween {

Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color color, float seconds);
Tween Fill(Image& image, float amount, float seconds);
Tween AnchoredMove(UiRect& rect, Vec2 position, float seconds);
Tween Resize(UiRect& rect, Vec2 size, float seconds);

} // namespace tween
} // namespace vx
