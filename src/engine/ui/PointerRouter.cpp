/*
 * Turns each frame's touches into press, drag and click calls on the handlers of scene objects.
 * Route opens a Press when a finger lands, moves it, and closes it when the finger lifts. A Press
 * keeps its target until the end, while its drag handlers are gathered once, when the finger
 * passes the threshold. Every call goes through Send, which skips handlers that are not listening
 * at that moment.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/base/Log.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/UiRect.h"

namespace vx {
namespace {

// A finger may wobble this far and still tap.
constexpr float DRAG_THRESHOLD = 20;

// Asked again before each call, since a handler kept from the start of a drag may have been
// disabled since.
bool IsListening(const Ref<IPointerHandler>& handler) {
    const Ref<Component> component = handler.As<Component>();
    return component && component->IsActiveAndEnabled();
}

void Send(const std::vector<Ref<IPointerHandler>>& handlers, void (IPointerHandler::*method)(const PointerEvent&),
          const PointerEvent& event) {
    for (const Ref<IPointerHandler>& handler : handlers) {
        if (IsListening(handler)) Guarded(*handler.As<Component>(), [&] { (*handler.*method)(event); });
    }
}

} // namespace

std::vector<Ref<IPointerHandler>> PointerHandlersOn(const GameObject& object) {
    std::vector<Ref<IPointerHandler>> handlers = object.GetComponents<IPointerHandler>();
    std::erase_if(handlers, std::not_fn(IsListening));
    return handlers;
}

bool AFingerLandedOutside(const GameObject& object) {
    const Rect area = UiRect::WorldAreaOf(object);
    return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
        return touch.phase == TouchPhase::Began && !area.Contains(touch.position / Canvas::PixelsPerUnit());
    });
}

void PointerRouter::Route() {
    for (const Touch& touch : Input::Touches()) {
        const Vec2 point = touch.position / Canvas::PixelsPerUnit();
        if (touch.phase == TouchPhase::Began) Begin(touch.finger, point);
        // A finger that landed on no target has no press, so the rest of its touch is skipped.
        const auto press = m_presses.find(touch.finger);
        if (press == m_presses.end()) continue;
        Move(press->second, point);
        // The press leaves the map before its handlers run, so m_presses no longer holds it while
        // they do.
        if (touch.phase == TouchPhase::Ended) End(m_presses.extract(press).mapped());
    }
}

void PointerRouter::Begin(int finger, Vec2 point) {
    const Ref<GameObject> target = m_canvases.PressTarget(point);
    if (!target) return;
    const Press& press = m_presses[finger] = {{finger, point, {}, point}, target};
    Send(PointerHandlersOn(*target), &IPointerHandler::OnPointerDown, press.event);
}

// The position stays at the press point until the drag begins, so the first OnDrag carries the
// whole way. Pressed at x = 100, a move to 115 sends nothing, and one to 125 sends a delta of 25.
void PointerRouter::Move(Press& press, Vec2 point) {
    if (!press.dragging && Distance(point, press.event.pressPosition) > DRAG_THRESHOLD) BeginDrag(press);
    if (!press.dragging || point == press.event.position) return;
    press.event.delta = point - std::exchange(press.event.position, point);
    Send(press.dragHandlers, &IPointerHandler::OnDrag, press.event);
}

void PointerRouter::BeginDrag(Press& press) {
    press.dragging = true;
    // The climb ends after the first object with a handler that takes drags; the other handlers on
    // that object still join.
    for (Ref<GameObject> object = press.target; object && !press.dragWasTaken; object = object->Parent()) {
        for (const Ref<IPointerHandler>& handler : PointerHandlersOn(*object)) {
            press.dragHandlers.push_back(handler);
            press.dragWasTaken |= handler->TakesDrags();
        }
    }
    Send(press.dragHandlers, &IPointerHandler::OnBeginDrag, press.event);
}

void PointerRouter::End(const Press& press) {
    if (press.target) {
        const Handlers handlers = PointerHandlersOn(*press.target);
        // Settled before OnPointerUp, whose handlers could change what lies under the point. A
        // press that never became a drag is tested where it landed.
        const bool clicked = !press.dragWasTaken && m_canvases.PressTarget(press.event.position) == press.target;
        Send(handlers, &IPointerHandler::OnPointerUp, press.event);
        if (clicked) Send(handlers, &IPointerHandler::OnPointerClick, press.event);
    }
    Send(press.dragHandlers, &IPointerHandler::OnEndDrag, press.event);
}

} // namespace vx
