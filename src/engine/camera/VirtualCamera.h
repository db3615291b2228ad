#pragma once

#include "engine/scene/Component.h"

namespace vx {

// Where a camera stands and what it takes in.
struct Shot {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 0;
};

// A point of view that the real camera takes while this one is live. Of the enabled ones, that with the highest
// priority is live, and among equals the one enabled last. It stays where it is, unless a CameraFraming moves it.
class VirtualCamera : public Component {
public:
    static void Describe(TypeBuilder<VirtualCamera>& type);

    // Follows and aims for one frame. `aspect` is the picture's width over its height.
    void Track(float seconds, float aspect);
    Shot CurrentShot() const { return {Object().Position(), Object().Rotation(), fieldOfView}; }

    Ref<GameObject> follow;
    Ref<GameObject> lookAt;
    int priority = 0;
    float fieldOfView = 40;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Keeps the follow target of the virtual camera on its object in the middle of the picture, seen from the direction in
// which that object is turned.
class CameraFraming : public Component {
public:
    static void Describe(TypeBuilder<CameraFraming>& type);

    void Frame(const GameObject& target, Vec2 opening, float seconds);

    float distance = 20;
    Vec3 offset;           // from the target to the point that is framed
    float damping = 0.25f; // the seconds in which it makes up about two thirds of its lag
    float maxPullBack = 0; // how much farther it may go to keep all of a target group in view

protected:
    void OnEnable() override { m_framed.reset(); }

private:
    float PullBackFor(const GameObject& target, Vec2 opening) const;

    std::optional<Vec3> m_framed;
    float m_pullBack = 0;
};

} // namespace vx
