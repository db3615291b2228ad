#pragma once

#include "engine/camera/VirtualCamera.h"

namespace vx {

// Makes the Camera on its object take the live virtual camera's shot, blending from one to the next.
class CameraDirector : public Component {
public:
    static void Describe(TypeBuilder<CameraDirector>& type);

    float blendSeconds = 0.8f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraRig;
    void Direct(VirtualCamera* live, Vec3 shake, float seconds);

    Ref<VirtualCamera> m_live;
    std::optional<Shot> m_shot; // the latest, without the shake
    std::optional<Shot> m_blendFrom;
    float m_blendTime = 0;
};

// One jolt of the camera, dying away.
struct Impulse {
    float amplitude = 0.25f;
    float seconds = 0.3f;
    float frequency = 14; // swings per second
};

class ImpulseSource : public Component, public Impulse {
public:
    static void Describe(TypeBuilder<ImpulseSource>& type);

    void GenerateImpulse();
};

// Moves the target groups, the live virtual camera and the directed cameras, in that order, late in each frame.
class CameraRig : public System {
public:
    CameraRig();

    static Ref<VirtualCamera> Live();
    // Makes one virtual camera live whatever the others' priorities; null ends that.
    static void SetSolo(Ref<VirtualCamera> camera) { World::Get<CameraRig>().m_solo = std::move(camera); }
    static void Shake(const Impulse& impulse);

    // Raised in every frame once the cameras have moved: the moment to place what follows the world on the screen.
    static Multicast<>& CameraUpdated() { return World::Get<CameraRig>().m_cameraUpdated; }

private:
    struct Jolt {
        Impulse impulse;
        float age = 0;
    };

    void Update();
    Vec3 AdvanceShake(float seconds);

    Ref<VirtualCamera> m_solo;
    std::vector<Jolt> m_jolts;
    Multicast<> m_cameraUpdated;
};

} // namespace vx
