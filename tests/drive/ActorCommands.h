#pragma once

#include "drive/Driver.h"

namespace vx::game {

// A free finger on the movement stick, for as long as this object lives. Throws when no stick is on the screen.
class Thumb {
public:
    static bool HasStick();

    Thumb();
    Thumb(const Thumb&) = delete;
    ~Thumb();

    // 1 is a full deflection; x is east and y north. It counts from the next frame on.
    void Push(Vec2 deflection);
    // At full speed, that way on the ground.
    void Head(Vec3 heading);

private:
    int m_finger = 0;
    Vec2 m_center;
    float m_radius = 0;
};

// Every attached actor, oldest first.
Json DescribeActors();
// Every key, with the actor that carries it.
Json DescribeKeys();

void StickCommand(Driver& driver, Arguments& arguments, Json& answer);
void WalkCommand(Driver& driver, Arguments& arguments, Json& answer);

} // namespace vx::game
