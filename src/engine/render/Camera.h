#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace vx {

// A picture that a camera draws into and the interface shows: { "type": "RenderTexture", "size": [512, 512] }.
class RenderTexture : public Asset {
public:
    static void Describe(TypeBuilder<RenderTexture>& type);

    Vec2 size{512, 512};
};

// A perspective view along the object's forward axis. Screen positions are pixels from the bottom left; viewport
// positions run from 0 to 1; the z of both is the distance in front of the camera, negative behind it.
class Camera : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);
    // The camera that the window shows: the last enabled one without a render texture. Empty when there is none.
    static Ref<Camera> Main();

    Vec2 PixelSize() const;
    // The tangents of half the horizontal and half the vertical opening.
    Vec2 Opening() const;
    Mat4 ViewProjection() const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Ray ScreenPointToRay(Vec2 point) const;

    float fieldOfView = 40;         // vertical, in degrees
    float narrowestAspect = 0.5625; // on a narrower screen the view grows taller instead of losing width
    float nearPlane = 1;
    float farPlane = 200;
    Color background{0.09f, 0.1f, 0.16f};
    LayerMask layers;
    Ref<RenderTexture> target;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vx
