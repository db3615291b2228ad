/*
 * Animates single properties of toolkit components by handing a getter and setter of the component
 * to the general tween. The public functions differ only in the pair they pass to Through, so a
 * tween changes a component by the same calls as other code.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace vx::tween {
namespace {

// The bound calls hold a plain pointer and do not keep the target alive. V must come out the same
// from getter, setter and end.
template <class T, class V> Tween Through(T& target, V (T::*get)() const, void (T::*set)(V), V end, float seconds) {
    return To(target, std::bind_front(get, &target), std::bind_front(set, &target), end, seconds);
}

} // namespace

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Through(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return Through(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Tint(Graphic& graphic, Color color, float seconds) {
    return Through(graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

Tween Fill(Image& image, float amount, float seconds) {
    return Through(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween AnchoredMove(UiRect& rect, Vec2 position, float seconds) {
    return Through(rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, position, seconds);
}

// Starts from the laid-out size, but sets the one that counts only along axes that do not stretch.
Tween Resize(UiRect& rect, Vec2 size, float seconds) {
    return Through(rect, &UiRect::Size, &UiRect::SetSize, size, seconds);
}

} // namespace vx::tween
