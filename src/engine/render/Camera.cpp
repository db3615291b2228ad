/*
 * Converts between world, viewport and pixel positions for a camera and builds its view and
 * projection matrix. All of it rests on PixelSize, which gives the shape of the picture, and on
 * Opening, which turns that shape and the field of view into tangents. The conversions and the
 * matrix share these two, so that a picked point agrees with what is drawn there. Enabled cameras
 * enter a roster, from which Main chooses.
 */
#include "engine/render/Camera.h"

#include "engine/base/Describe.h"
#include "engine/platform/Device.h"
#include "engine/render/Roster.h"

#include <glm/gtc/matrix_transform.hpp>

namespace vx {
namespace {

constexpr float LEAST_DEPTH = 1e-4f;

} // namespace

void RenderTexture::Describe(TypeBuilder<RenderTexture>& type) { type.Field("size", &RenderTexture::size); }

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("narrowestAspect", &Camera::narrowestAspect)
        .Field("nearPlane", &Camera::nearPlane)
        .Field("farPlane", &Camera::farPlane)
        .Field("background", &Camera::background)
        .Field("layers", &Camera::layers)
        .Field("target", &Camera::target);
}

void Camera::OnEnable() { Roster<Camera>::Add(*this); }
void Camera::OnDisable() { Roster<Camera>::Remove(*this); }

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    for (const Ref<Camera>& camera : Roster<Camera>::All()) {
        if (!camera->target) main = camera;
    }
    return main;
}

// At least one pixel each way, since Opening divides by the height and by the aspect.
Vec2 Camera::PixelSize() const { return glm::max(target ? target->size : Device::Current().screenSize, 1.0f); }

Vec2 Camera::Opening() const {
    const Vec2 pixels = PixelSize();
    const float aspect = pixels.x / pixels.y;
    // At an aspect of 0.45 the last factor is 0.5625 / 0.45 = 1.25: the width becomes that of
    // aspect 0.5625, and the height grows by a quarter.
    return Vec2(aspect, 1) * std::tan(glm::radians(fieldOfView / 2)) * std::max(1.0f, narrowestAspect / aspect);
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = Opening() * nearPlane;
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) *
           glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    // Keeps the division away from zero in the camera's own plane; the z returned is still the
    // true one.
    const float depth = std::abs(seen.z) < LEAST_DEPTH ? LEAST_DEPTH : seen.z;
    return {Vec2(seen) / (Opening() * depth) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec3 seen = Vec3((Vec2(point) * 2.0f - 1.0f) * Opening(), 1) * point.z;
    return Object().Position() + Object().Rotation() * seen;
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }
Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(PixelSize(), 1)); }

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorld({point, nearPlane});
    return {origin, Normalized(origin - Object().Position())};
}

} // namespace vx
