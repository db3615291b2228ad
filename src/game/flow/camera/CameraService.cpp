/*
 * Switches virtual cameras on and off through a stack whose top is the one in charge, and passes
 * target calls on to the current scene's rig.
 */
#include "game/flow/camera/CameraService.h"

#include "engine/camera/CameraRig.h"
#include "game/flow/camera/CameraController.h"

namespace vx::game {

void CameraService::SetCamera(VirtualCamera* camera, bool enabled) {
    if (camera) {
        camera->Object().SetActive(enabled);
    } else {
        CameraRig::SetSolo(nullptr);
    }
}

// The camera below is left active, as only a pop switches one off.
void CameraService::PushCamera(VirtualCamera& camera) {
    EraseEmpty(m_cameraStateStack);
    m_cameraStateStack.emplace_back(camera);
    SetCamera(&camera, true);
}

void CameraService::PopCamera() {
    // The cameras of earlier scenes are gone.
    EraseEmpty(m_cameraStateStack);
    if (m_cameraStateStack.empty()) return;
    SetCamera(m_cameraStateStack.back(), false);
    m_cameraStateStack.pop_back();
    // With A below B, a pop turns B off and A on; popping A as well leaves none and clears the
    // solo override.
    SetCamera(m_cameraStateStack.empty() ? nullptr : m_cameraStateStack.back().Get(), true);
}

void CameraService::AddTarget(GameObject& target, bool active) {
    if (m_camera) m_camera->AddTarget(target, active);
}

void CameraService::RemoveTarget(GameObject& target) {
    if (m_camera) m_camera->RemoveTarget(target);
}

void CameraService::SetTargetWeight(GameObject& target, float weight) {
    if (m_camera) m_camera->SetWeight(target, weight);
}

} // namespace vx::game
