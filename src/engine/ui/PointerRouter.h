#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Pointer.h"

#include <map>

namespace vx {

class Canvases;

// Turns each finger's touches into the events of IPointerHandler.
class PointerRouter {
public:
    explicit PointerRouter(const Canvases& canvases) : m_canvases(canvases) {}

    void Route();

private:
    using Handlers = std::vector<Ref<IPointerHandler>>;
    struct Press {
        PointerEvent event;
        Ref<GameObject> target;
        Handlers dragHandlers;
        bool dragging = false;
        bool dragWasTaken = false;
    };

    void Begin(int finger, Vec2 point);
    void Move(Press& press, Vec2 point);
    void BeginDrag(Press& press);
    void End(const Press& press);

    const Canvases& m_canvases;
    std::map<int, Press> m_presses;
};

// The object's enabled handlers.
std::vector<Ref<IPointerHandler>> PointerHandlersOn(const GameObject& object);

// Whether a finger came down this frame outside the object's rectangle on the screen canvas. Whatever it landed on
// still gets it: this only lets a control that is open give way to a touch elsewhere.
bool AFingerLandedOutside(const GameObject& object);

} // namespace vx
