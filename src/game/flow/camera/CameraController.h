#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace vx {
class Camera;
class TargetGroup;
class VirtualCamera;
} // namespace vx

namespace vx::game {

class CameraService;

// A scene's camera rig. It sits on the object of the real camera, and is CameraService's rig while it is enabled.
class CameraController : public Component {
public:
    static void Describe(TypeBuilder<CameraController>& type);

    vx::Camera& Camera() const;
    VirtualCamera& PlayerCamera() const { return *m_playerCamera; }
    GameObject& TargetGroupTransform() const;
    const Ref<GameObject>& AudioListener() const { return m_audioListener; }

    void AddTarget(GameObject& target, bool active);
    void RemoveTarget(GameObject& target);
    // Both ignore an object that is no target.
    void SetWeight(GameObject& target, float weight);
    void AddSubtractWeight(GameObject& target, float addWeight);

private:
    void Awake() override { OnEnable(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    ServiceRef<CameraService> m_service;
    Ref<GameObject> m_audioListener;
    Ref<TargetGroup> m_targetGroup;
    Ref<VirtualCamera> m_playerCamera;
    float m_presetPitch = 0; // what the player's camera setting has added to the authored pitch
};

} // namespace vx::game
