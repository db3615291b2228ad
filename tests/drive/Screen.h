#pragma once

// What a player could see and touch of the interface. Points are in canvas units from the bottom left.

#include "engine/scene/GameObject.h"

namespace vx::game {

// Back to front, without markup.
std::vector<std::string> VisibleTexts();
bool IsTextVisible(std::string_view part);
// The names of the visible buttons, covered or not.
std::vector<std::string> VisibleButtons();

struct Target {
    Ref<GameObject> object;
    Vec2 point;                // the middle of its visible part
    Ref<GameObject> coveredBy; // what would catch a touch there in its stead
};

// The visible object with that name or label, or else with a label that contains it. Of several, the frontmost that is
// not covered.
std::optional<Target> FindTarget(std::string_view nameOrLabel);

// Why a finger at that point would not press the object, as it stands now; empty when it would. The object is pressed
// when it is still visible under the finger, nothing covers it there, and the press goes to it (or to the control that
// it is a part of), which takes it.
std::string WhyPressMisses(const GameObject& object, Vec2 point);

} // namespace vx::game
