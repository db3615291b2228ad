#pragma once

// The small components around a camera rig.

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace vx {
class CameraFraming;
class ImpulseSource;
class PostProcessProfile;
class PostProcessVolume;
class VirtualCamera;
} // namespace vx

namespace vx::game {

class CameraService;
class UserInterfaceService;
class ZoneController;
class ZoneService;

// Moves the virtual camera on its object back or in, to suit the size of the active zone.
class AdjustCameraDistanceFromZoneBoundsController : public Component {
public:
    static void Describe(TypeBuilder<AdjustCameraDistanceFromZoneBoundsController>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCurrentZoneChanged(ZoneController& zone);
    Routine ApplyDistance();

    ServiceRef<ZoneService> m_zoneService;
    float m_minimumDistance = 16;
    float m_maximumDistance = 48;
    float m_minimumDistanceThreshold = 0.01f;
    float m_distanceDamping = 0; // seconds of smoothing for each unit that the distance changes
    float m_scaleFactor = 0.1f;  // distance for each unit of the zone's longest side

    Ref<CameraFraming> m_framing;
    RoutineHandle m_approach;
    float m_distance = 0;
};

// Keeps the rig's listener at what a virtual camera follows, so that sounds are heard from among the players.
class CameraAudioListenerTrackFollowController : public Component {
public:
    static void Describe(TypeBuilder<CameraAudioListenerTrackFollowController>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void MoveListener(const GameObject* target) const;
    void Follow() const;

    ServiceRef<CameraService> m_cameraService;
    Ref<VirtualCamera> m_camera;
    Vec3 m_offset;
};

// Gives a volume the post-processing profile of the player's graphics preset.
class CameraPostProfileSwitchController : public Component {
public:
    static void Describe(TypeBuilder<CameraPostProfileSwitchController>& type);

private:
    void OnEnable() override;

    std::vector<Ref<PostProcessProfile>> m_volumeProfiles; // one for each preset
    Ref<PostProcessVolume> m_volume;
};

// A choice among camera rigs, which the game does not offer: every scene has the one rig.
class CameraSelectionController : public Component {
public:
    static void Describe(TypeBuilder<CameraSelectionController>& type);

private:
    ServiceRef<UserInterfaceService> m_uiService;
    std::vector<Ref<GameObject>> m_cameraPresets;
    Ref<GameObject> m_cameraHolder;
    Ref<GameObject> m_currentCamera;
};

// Marks the camera that draws a game scene.
class CameraPlaneController : public Component {};

// Shakes the camera whenever its object is enabled.
class AutoTriggerImpulseController : public Component {
public:
    static void Describe(TypeBuilder<AutoTriggerImpulseController>& type);

private:
    void OnEnable() override;

    Ref<ImpulseSource> m_impulseSource; // the one on its own object, unless another is named
};

} // namespace vx::game
