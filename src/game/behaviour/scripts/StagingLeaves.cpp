/*
 * Stages a scene by handing cameras, music and sounds to their services, and paces it with a wait.
 * The camera leaves share Aim, which sets what the camera looks at and follows, and differ in
 * whether they replace the current camera or push one. Subclasses change how targets are found by
 * overriding Resolve. Only the wait spans several evaluations.
 */
#include "game/behaviour/scripts/StagingLeaves.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/platform/Input.h"
#include "engine/scene/Random.h"
#include "game/core/audio/AudioService.h"
#include "game/core/blocks/GameObjectExtensions.h"
#include "game/flow/camera/CameraService.h"

namespace vx::game {

void SetCameraBehaviourTreeNode::Describe(TypeBuilder<SetCameraBehaviourTreeNode>& type) {
    type.Field("m_camera", &SetCameraBehaviourTreeNode::m_camera)
        .Field("m_lookAt", &SetCameraBehaviourTreeNode::m_lookAt)
        .Field("m_follow", &SetCameraBehaviourTreeNode::m_follow);
}

void SetCameraBehaviourTreeNode::Aim() {
    // Dereferences the camera, so callers must have one.
    Report(Success, "Camera set to {}", m_camera->Object().Name());
    m_camera->lookAt = Resolve(m_lookAt);
    m_camera->follow = Resolve(m_follow);
}

void SetCameraBehaviourTreeNode::Act() {
    // The camera is optional here: without one there is nothing to aim, and null goes on to the
    // service.
    if (m_camera) Aim();
    GetService<CameraService>().SetCamera(m_camera, true);
}

void PushCameraBehaviourTreeNode::Act() {
    // Aimed before it is pushed, so that it does not take over with its old targets. Unlike Act in
    // the base, this requires a camera.
    Aim();
    GetService<CameraService>().PushCamera(*m_camera);
}

Ref<GameObject> PushVirtualCameraBehaviourTreeNode::Resolve(const Ref<GameObject>& target) const {
    const Ref<GameObject> resolved = GameObjectResolveProxyExtension::ResolveTransformProxy(target);
    // A target that does not resolve is used as it is, which also lets plain objects be given
    // here.
    return resolved ? resolved : target;
}

void PopCameraBehaviourTreeNode::Act() { GetService<CameraService>().PopCamera(); }

void PlayAudioBGMBehaviourTreeNode::Describe(TypeBuilder<PlayAudioBGMBehaviourTreeNode>& type) {
    type.Field("m_audioClip", &PlayAudioBGMBehaviourTreeNode::m_audioClip);
}

void PlayAudioBGMBehaviourTreeNode::Act() { GetService<AudioService>().PlayBGM(m_audioClip, VOLUME); }

void StopAudioBGMBehaviourTreeNode::Act() { GetService<AudioService>().StopBGM(); }

void PlayAudioSfxBehaviorTreeNode::Describe(TypeBuilder<PlayAudioSfxBehaviorTreeNode>& type) {
    type.Field("m_audioClip", &PlayAudioSfxBehaviorTreeNode::m_audioClip)
        .Field("m_parent", &PlayAudioSfxBehaviorTreeNode::m_parent);
}

void PlayAudioSfxBehaviorTreeNode::Act() {
    if (m_parent) {
        // The empty offset places the sound at the parent itself.
        GetService<AudioService>().Play3D(m_audioClip, {}, m_parent);
    } else {
        GetService<AudioService>().Play2D(m_audioClip);
    }
}

void InstantiateGameObjectBehaviourTreeNode::Describe(TypeBuilder<InstantiateGameObjectBehaviourTreeNode>& type) {
    type.Field("m_prefab", &InstantiateGameObjectBehaviourTreeNode::m_prefab)
        .Field("m_parentTransform", &InstantiateGameObjectBehaviourTreeNode::m_parentTransform);
}

void WaitBehaviourTreeNode::Describe(TypeBuilder<WaitBehaviourTreeNode>& type) {
    type.Field("m_minimumTime", &WaitBehaviourTreeNode::m_minimumTime)
        .Field("m_maximumTime", &WaitBehaviourTreeNode::m_maximumTime)
        .Field("m_tapToSkip", &WaitBehaviourTreeNode::m_tapToSkip);
}

BehaviourReturnStatus WaitBehaviourTreeNode::OnEnterBehaviour() {
    // Drawn anew on each entry, so a repeated wait can differ in length. Bounds of 2 and 5 give a
    // time between them, and equal bounds a fixed one.
    return StartCountdown(m_timeLeft, Random::Range(m_minimumTime, m_maximumTime));
}

BehaviourReturnStatus WaitBehaviourTreeNode::OnEvaluate() {
    // Only a touch that has just begun counts. A finger resting on the screen since before the
    // wait is in another phase and does not skip it.
    const bool tapped = std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) > 0;
    if (m_tapToSkip && (tapped || !Input::KeysPressed().empty())) return Success;
    return CountDown(m_timeLeft);
}

} // namespace vx::game
