/*
 * Builds the tweens that widgets share, and broadcasts the cue names. Each motion first ends what
 * still runs on its target, so that it starts from a known scale or place. The tween is returned,
 * so a caller can still change its ease.
 */
#include "game/ui/hud/WidgetMotion.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "game/core/messages/MessageService.h"

namespace vx::game {

void cue::Broadcast(std::string_view name) {
    GetService<MessageService>().BroadcastMessage(Messages::UITransitionMessage{.componentName = std::string(name)});
}

void SettleScale(GameObject& object) {
    tween::Stop(object);
    object.SetLocalScale(Vec3(1));
}

Tween Swell(GameObject& object, float amount, float seconds) {
    SettleScale(object);
    return tween::PunchScale(object, Vec3(amount), seconds, 0, 0).SetEase(Ease::InSine);
}

Tween GrowIn(GameObject& object, float seconds) {
    tween::Stop(object);
    return tween::Scale(object, Vec3(1), seconds).From(Vec3(0));
}

// The rectangle's offset from its anchor is what moves, so the widget lands right even if the window changes meanwhile.
Tween SlideIn(GameObject& widget, ScreenEdge edge, float delay) {
    constexpr float SECONDS = 0.5f;
    constexpr float CLEARANCE = 20;
    UiRect& rect = *widget.GetComponent<UiRect>();
    // Completed, not stopped: the position read below becomes the goal, and a slide cut off
    // halfway would make its halfway point the new resting place.
    tween::Complete(rect);
    const Rect area = UiRect::WorldAreaOf(widget);
    // On a screen 1000 wide, a widget from x 800 to 950 at the right starts 220 further right, its
    // near edge at 1020.
    const float away =
        edge == ScreenEdge::Left ? -area.max.x - CLEARANCE : Canvas::ScreenSize().x - area.min.x + CLEARANCE;
    const Vec2 place = rect.AnchoredPosition();
    return tween::AnchoredMove(rect, place, SECONDS)
        .From(place + Vec2(away, 0))
        .SetEase(Ease::InOutSine)
        .SetDelay(delay);
}

} // namespace vx::game
