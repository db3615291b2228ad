#pragma once

#include "engine/content/Asset.h"

namespace vx {
class GameObject;
class VirtualCamera;
} // namespace vx

namespace vx::game {

class CameraController;

// How the game reaches the camera: a stack of virtual cameras, and the group of targets that the player camera frames.
// In a scene without a camera rig the target operations do nothing.
class CameraService : public Service {
public:
    // The rig of the current scene, if it has one.
    const Ref<CameraController>& Camera() const { return m_camera; }
    void SetCameraRig(Ref<CameraController> rig) { m_camera = std::move(rig); }

    // Without a camera this clears the solo override.
    void SetCamera(VirtualCamera* camera, bool enabled);
    void PushCamera(VirtualCamera& camera);
    void PopCamera();
    // Those pushed and not yet popped, less the ones of earlier scenes.
    std::size_t PushedCameraCount() const {
        return std::ranges::count_if(m_cameraStateStack, [](const Ref<VirtualCamera>& camera) { return bool(camera); });
    }

    void AddTarget(GameObject& target, bool active);
    void RemoveTarget(GameObject& target);
    void SetTargetFocus(GameObject& target, bool active) { SetTargetWeight(target, active ? 1.0f : 0.0f); }
    void SetTargetWeight(GameObject& target, float weight);

private:
    Ref<CameraController> m_camera;
    std::vector<Ref<VirtualCamera>> m_cameraStateStack;
};

} // namespace vx::game
