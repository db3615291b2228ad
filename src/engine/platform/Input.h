#pragma once

#include "engine/base/Math.h"
#include "engine/scene/World.h"

#include <deque>
#include <string>

namespace vx {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger in this frame, in screen pixels from the bottom left.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;
};

// What the player does in this frame. The mouse is one more finger. The window, or a test, reports what happens, and it
// shows from the next frame on; a finger's press and release never fall into the same frame.
class Input : public System {
public:
    Input();

    // Oldest finger first.
    static const std::vector<Touch>& Touches() { return Self().m_touches; }
    // The oldest finger.
    static bool PointerPressed();
    static Vec2 PointerPosition() { return Self().m_pointerPosition; }

    // Keys go by the names on them: "T", "F1", "Return", "Backspace", "Escape".
    static bool KeyPressed(std::string_view key);
    static const std::vector<std::string>& KeysPressed() { return Self().m_keys; }
    static const std::string& TypedText() { return Self().m_text; }
    // Asks for the on-screen keyboard, where there is one.
    static void SetEditingText(bool editing) { Self().m_editingText = editing; }
    static bool IsEditingText() { return Self().m_editingText; }

    static void ReportTouch(int finger, TouchPhase phase, Vec2 position);
    static void ReportKey(std::string key) { Self().m_reportedKeys.push_back(std::move(key)); }
    static void ReportText(std::string_view text) { Self().m_reportedText += text; }

private:
    static Input& Self() { return World::Get<Input>(); }
    void BeginFrame();
    bool Apply(const Touch& report);

    std::vector<Touch> m_touches;
    std::deque<Touch> m_reportedTouches;
    std::vector<std::string> m_keys, m_reportedKeys;
    std::string m_text, m_reportedText;
    Vec2 m_pointerPosition;
    bool m_editingText = false;
};

} // namespace vx
