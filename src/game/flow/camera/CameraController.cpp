#include "game/flow/camera/CameraController.h"

#include "engine/base/Describe.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/flow/GameService.h"
#include "game/flow/camera/CameraService.h"

namespace vx::game {
namespace {

constexpr float TARGET_RADIUS = 2;
constexpr float TRADITIONAL_EXTRA_PITCH = 22;

} // namespace

void CameraController::Describe(TypeBuilder<CameraController>& type) {
    type.Field("m_audioListener", &CameraController::m_audioListener)
        .Field("m_targetGroup", &CameraController::m_targetGroup)
        .Field("m_playerCamera", &CameraController::m_playerCamera);
}

void CameraController::OnEnable() { m_service->SetCameraRig(this); }

void CameraController::OnDisable() {
    if (m_service->Camera() == this) m_service->SetCameraRig(nullptr);
}

// The settings store a camera preset that the rig itself never reads: a switch that says "Traditional" and leaves the
// view as it was would report a change that was not made, so that preset tilts the player camera down a little more.
void CameraController::Update() {
    const auto preset = GetService<GameService>().PlayerProfile().m_cameraPreset;
    const float pitch = preset == PlayerProfileData::CameraSettings::Traditional ? TRADITIONAL_EXTRA_PITCH : 0;
    if (!m_playerCamera || pitch == m_presetPitch) return;
    GameObject& view = m_playerCamera->Object();
    view.SetLocalRotation(view.LocalRotation() * AngleAxis(pitch - std::exchange(m_presetPitch, pitch), RIGHT));
}

vx::Camera& CameraController::Camera() const { return *GetComponent<vx::Camera>(); }

GameObject& CameraController::TargetGroupTransform() const { return m_targetGroup->Object(); }

void CameraController::AddTarget(GameObject& target, bool active) {
    if (m_targetGroup) m_targetGroup->AddMember(target, active ? 1.0f : 0.0f, TARGET_RADIUS);
}

void CameraController::RemoveTarget(GameObject& target) {
    if (m_targetGroup) m_targetGroup->RemoveMember(target);
}

void CameraController::SetWeight(GameObject& target, float weight) {
    if (auto* member = m_targetGroup ? m_targetGroup->FindMember(target) : nullptr) member->weight = weight;
}

void CameraController::AddSubtractWeight(GameObject& target, float addWeight) {
    if (auto* member = m_targetGroup ? m_targetGroup->FindMember(target) : nullptr) member->weight += addWeight;
}

} // namespace vx::game
