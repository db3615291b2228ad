/*
 * Copies vectors to and from Bullet's type, and rotations to it, with axes and units unchanged.
 */
#pragma once

#include "engine/base/Math.h"

#include <LinearMath/btTransform.h>

namespace vx {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

} // namespace vx
