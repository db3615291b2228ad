#pragma once

namespace vx::bench {

// The yardstick for this machine: the milliseconds of a bare Bullet step with 400 static boxes, and moving kinematic
// capsules and spheres.
float PhysicsFloor(int capsules, int spheres);

} // namespace vx::bench
