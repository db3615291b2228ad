#pragma once

#include "drive/Driver.h"

#include <map>

namespace vx::game {

// The fingers on the screen, each with its number. Points are in canvas units from the bottom left. Misuse, such as
// lifting a finger that is not down, throws.
class Fingers : public System {
public:
    // The lowest number that is not on the screen.
    int Free() const;
    void Down(int finger, Vec2 point);
    void Move(int finger, Vec2 point);
    void Up(int finger);

private:
    std::map<int, Vec2> m_down;
};

// Presses and releases the middle of a target that is not covered, over a few frames, with a free finger. Throws when
// the target is hidden or covered, naming what covers it.
void TapTarget(Driver& driver, std::string_view nameOrLabel);

void TapCommand(Driver& driver, Arguments& arguments, Json& answer);
void DragCommand(Driver& driver, Arguments& arguments, Json& answer);
void FingerDownCommand(Driver& driver, Arguments& arguments, Json& answer);
void FingerMoveCommand(Driver& driver, Arguments& arguments, Json& answer);
void FingerUpCommand(Driver& driver, Arguments& arguments, Json& answer);
void TypeCommand(Driver& driver, Arguments& arguments, Json& answer);

} // namespace vx::game
