#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerRouter.h"

namespace vx {

class Canvas;

// An active UI object with all that it inherits from those above it. It is good until the hierarchy changes.
struct UiElement {
    GameObject* object = nullptr;
    const Canvas* root = nullptr;
    Rect area;
    Color tint;
    Rect clip{Vec2(-UNLIMITED), Vec2(UNLIMITED)};
    int order = 0;
    bool catchesTouches = true;
    // Pressed controls are drawn at `world * drawnScale + drawnShift`, without moving.
    float drawnScale = 1;
    Vec3 drawnShift;
};

// All enabled canvases. Each frame it hands them the touches, lays out what changed and, where there is a screen,
// draws them.
class Canvases : public System {
public:
    Canvases();

    void Add(Canvas& canvas) { m_canvases.emplace_back(canvas); }
    void Remove(Canvas& canvas) { std::erase(m_canvases, &canvas); }

    // Back to front, canvases in the world first; those of the root canvases that pass `wanted`, or of all.
    std::vector<UiElement> Elements(const std::function<bool(const Canvas&)>& wanted = {}) const;
    // The frontmost object that catches a touch at this point of the screen canvas; empty when none does.
    Ref<GameObject> HitTest(Vec2 point) const;
    // The object whose pointer handlers a finger coming down at this point reaches: the one hit, or else the nearest
    // of its parents that has a handler.
    Ref<GameObject> PressTarget(Vec2 point) const;

private:
    void LayOut();
    void Paint(bool inScene);

    std::vector<Ref<Canvas>> m_canvases;
    Vec2 m_laidOutFor; // the screen's size
    PointerRouter m_router{*this};
};

} // namespace vx
