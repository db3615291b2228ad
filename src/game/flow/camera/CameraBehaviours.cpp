/*
 * Adapts the camera to the active zone, the followed target and the graphics settings. The
 * distance and listener components subscribe to an event in OnEnable; OnDisable unsubscribes them
 * and leaves the camera or listener in a settled place. The profile switch and the impulse do
 * their work once, at each enabling. A zone change sets a target distance, which a routine then
 * approaches through Dampen frame by frame.
 */
#include "game/flow/camera/CameraBehaviours.h"

#include "engine/base/Describe.h"
#include "engine/camera/CameraRig.h"
#include "engine/physics/Collider.h"
#include "engine/render/PostProcess.h"
#include "engine/scene/Time.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/profile/SettingsRecords.h"
#include "game/flow/camera/CameraController.h"
#include "game/flow/camera/CameraService.h"
#include "game/flow/zones/ZoneBoundingVolumeController.h"
#include "game/flow/zones/ZoneController.h"
#include "game/flow/zones/ZoneService.h"

namespace vx::game {
namespace {

using AdjustDistance = AdjustCameraDistanceFromZoneBoundsController;
using ListenerFollow = CameraAudioListenerTrackFollowController;

// What is left of `gap` after a critically damped spring has worked on it for `seconds`.
float Dampen(float gap, float& velocity, float smoothTime, float seconds) {
    // Without a smoothing time the gap closes at once, which also keeps zero out of the division
    // below.
    if (smoothTime <= 0) return 0;
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * seconds);
    // This is the exact solution of the spring, so the frame rate does not alter the path. A gap
    // of 10 at rest, with smoothTime 1 and 0.5 seconds, has stiffness 2, decay 0.368 and drift 10,
    // which leaves (10 + 10) * 0.368 = 7.36.
    const float drift = (velocity + stiffness * gap) * seconds;
    velocity = (velocity - stiffness * drift) * decay;
    return (gap + drift) * decay;
}

} // namespace

void AdjustDistance::Describe(TypeBuilder<AdjustDistance>& type) {
    type.Field("m_minimumDistance", &AdjustDistance::m_minimumDistance)
        .Field("m_maximumDistance", &AdjustDistance::m_maximumDistance)
        .Field("m_minimumDistanceThreshold", &AdjustDistance::m_minimumDistanceThreshold)
        .Field("m_distanceDamping", &AdjustDistance::m_distanceDamping)
        .Field("m_scaleFactor", &AdjustDistance::m_scaleFactor);
}

void AdjustDistance::OnEnable() {
    m_framing = GetComponent<CameraFraming>();
    // Until a zone change sets a target, this is the distance that OnDisable writes back.
    m_distance = m_framing->distance;
    m_zoneService->ActiveZoneChanged.Add(this, &AdjustDistance::OnCurrentZoneChanged);
}

void AdjustDistance::OnDisable() {
    m_approach.Stop();
    m_zoneService->ActiveZoneChanged.RemoveAll(this);
    // An approach that was cut short ends at its target, not halfway.
    if (m_framing) m_framing->distance = m_distance;
}

void AdjustDistance::OnCurrentZoneChanged(ZoneController& zone) {
    const Vec3 size = zone.BoundingVolume().Collider().WorldBounds().Size();
    // Height does not count. With the default values, a longest side of 300 gives 30, one of 100
    // gives 10, raised to 16, and one of 600 gives 60, lowered to 48.
    m_distance = std::min(m_maximumDistance, std::max(m_minimumDistance, std::max(size.x, size.z) * m_scaleFactor));
    // Two approaches at once would both write the distance.
    m_approach.Stop();
    m_approach = StartRoutine(ApplyDistance());
}

Routine AdjustDistance::ApplyDistance() {
    float gap = m_framing->distance - m_distance;
    // Set once from the first gap: a damping of 0.05 and a gap of 10 give 0.5 seconds. The default
    // damping of 0 makes the camera jump.
    const float smoothTime = m_distanceDamping * std::abs(gap);
    float velocity = 0;
    while (std::abs(gap) > m_minimumDistanceThreshold) {
        gap = Dampen(gap, velocity, smoothTime, Time::Delta());
        m_framing->distance = m_distance + gap;
        co_await EndOfFrame();
    }
    // The spring only nears its target, so the last bit within the threshold is set exactly.
    m_framing->distance = m_distance;
}

void ListenerFollow::Describe(TypeBuilder<ListenerFollow>& type) {
    type.Field("m_camera", &ListenerFollow::m_camera).Field("m_offset", &ListenerFollow::m_offset);
}

void ListenerFollow::OnEnable() { CameraRig::CameraUpdated().Add(this, &ListenerFollow::Follow); }

void ListenerFollow::OnDisable() {
    CameraRig::CameraUpdated().RemoveAll(this);
    // Comes after unsubscribing, so that no later camera update moves the listener away again.
    MoveListener(nullptr);
}

void ListenerFollow::Follow() const { MoveListener(m_camera->follow); }

// Without a target the listener goes back onto the camera.
void ListenerFollow::MoveListener(const GameObject* target) const {
    const Ref<CameraController> rig = m_cameraService->Camera();
    if (!rig || !rig->AudioListener()) return;
    if (target) {
        // The offset is in world axes and does not turn with the target.
        rig->AudioListener()->SetPosition(target->Position() + m_offset);
    } else {
        rig->AudioListener()->SetLocalPosition({});
    }
}

void CameraPostProfileSwitchController::Describe(TypeBuilder<CameraPostProfileSwitchController>& type) {
    type.Field("m_volumeProfiles", &CameraPostProfileSwitchController::m_volumeProfiles)
        .Field("m_volume", &CameraPostProfileSwitchController::m_volume);
}

void CameraPostProfileSwitchController::OnEnable() {
    const auto& settings = GetService<PlayerProfileService>().Load<GraphicSettingsProfileData>();
    // The preset's number is the index, so the profiles must be in the order of the presets. at()
    // throws if there are too few.
    m_volume->profile = m_volumeProfiles.at(static_cast<std::size_t>(settings.m_graphicPreset));
}

void CameraSelectionController::Describe(TypeBuilder<CameraSelectionController>& type) {
    type.Field("m_cameraPresets", &CameraSelectionController::m_cameraPresets)
        .Field("m_cameraHolder", &CameraSelectionController::m_cameraHolder)
        .Field("m_currentCamera", &CameraSelectionController::m_currentCamera);
}

void AutoTriggerImpulseController::Describe(TypeBuilder<AutoTriggerImpulseController>& type) {
    type.Field("m_impulseSource", &AutoTriggerImpulseController::m_impulseSource);
}

void AutoTriggerImpulseController::OnEnable() {
    (m_impulseSource ? m_impulseSource : GetComponent<ImpulseSource>())->GenerateImpulse();
}

} // namespace vx::game
