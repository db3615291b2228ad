#pragma once

#include "engine/base/Math.h"

namespace vx {

// One finger, in canvas units from the bottom left: the same space as world positions on a screen canvas.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    Vec2 delta; // since the last drag event
    Vec2 pressPosition;
};

// A component with this interface makes its object's rectangle touchable. All of a finger's events stay with the
// object that it pressed; drags also go on to the handlers of that object's parents.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // After OnPointerUp, when the finger was still on the object.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // A drag that this object takes goes no further up, and ends in no click.
    virtual bool TakesDrags() const { return false; }
};

} // namespace vx
