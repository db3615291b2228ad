/*
 * Gives UI tests a world with one canvas, filled from a string of JSON, whose objects they look up
 * by name and press with synthetic touches. Show has to come before a lookup, because lookups go
 * through the canvas that it spawns. Each touch steps the world before it returns.
 */
#pragma once

#include "engine/platform/Input.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ToolkitTypes.h"
#include "engine/ui/UiRect.h"
#include "support/WorldTest.h"

namespace vx {

// A world with a 1080 x 1920 screen canvas.
class UiTest : public WorldTest {
protected:
    UiTest() {
        RegisterRenderTypes(types);
        RegisterToolkitTypes(types);
    }

    // `children` is the inside of a JSON list.
    void Show(std::string_view children) {
        canvas =
            Spawn(fmt::format(R"({{"Canvas": {{}}, "UiRect": {{"anchor": "stretch"}}, "children": [{}]}})", children));
        StepFrames();
    }

    template <class T> T& Get(std::string_view name) { return *canvas->Find(name)->GetComponent<T>(); }
    // Left, bottom, right, top.
    Vec4 Edges(std::string_view name) {
        const Rect area = UiRect::WorldAreaOf(*canvas->Find(name));
        return glm::round(Vec4(area.min, area.max));
    }

    void Touch(TouchPhase phase, Vec2 point, int finger = 0) {
        Input::ReportTouch(finger, phase, point * Canvas::PixelsPerUnit());
        StepFrames();
    }
    void Tap(Vec2 point, int finger = 0) {
        Touch(TouchPhase::Began, point, finger);
        Touch(TouchPhase::Ended, point, finger);
    }
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Touch(TouchPhase::Began, from);
        // Counts from 1 up to `frames`, so the last move lands on `to` itself: with 10 frames the
        // finger is at 0.1, 0.2 and so on to 1 of the way.
        for (int i = 1; i <= frames; ++i) Touch(TouchPhase::Moved, Lerp(from, to, static_cast<float>(i) / frames));
        Touch(TouchPhase::Ended, to);
    }

    Ref<GameObject> canvas;
};

} // namespace vx
