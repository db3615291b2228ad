#pragma once

#include "engine/physics/Physics.h"

namespace vx::game {

// The velocity with which a falling body covers `offset` in the given time.
inline Vec3 LaunchVelocity(Vec3 offset, float seconds) { return offset / seconds - physics::Gravity() * (seconds / 2); }

} // namespace vx::game
