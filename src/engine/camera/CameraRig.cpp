/*
 * Turns the live virtual camera's shot into the pose and field of view of real cameras. The rig's
 * constructor hooks Update to the camera phase; each update ages the jolts into one shake and
 * passes it with the live camera to every enabled director. A director keeps its last shot between
 * frames without the shake, so that blends start from a steady picture.
 */
#include "engine/camera/CameraRig.h"

#include "engine/base/Describe.h"
#include "engine/camera/TargetGroup.h"
#include "engine/render/Camera.h"
#include "engine/render/Roster.h"
#include "engine/scene/Time.h"

namespace vx {
namespace {

// However many blasts go off together, the picture stays readable.
constexpr float MAX_SHAKE = 0.8f;
// The two axes swing out of step, so that the camera does not just slide along a line.
constexpr float SIDEWAYS_FREQUENCY = 0.77f;

Shot Blend(const Shot& from, const Shot& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.rotation, to.rotation, t),
            Lerp(from.fieldOfView, to.fieldOfView, t)};
}

} // namespace

void CameraDirector::Describe(TypeBuilder<CameraDirector>& type) {
    type.Field("blendSeconds", &CameraDirector::blendSeconds);
}

void CameraDirector::OnEnable() {
    World::Get<CameraRig>();
    Roster<CameraDirector>::Add(*this);
    // With no earlier shot to blend from, a director that is enabled again cuts straight to the
    // live camera.
    m_shot.reset();
    m_blendFrom.reset();
}

void CameraDirector::OnDisable() { Roster<CameraDirector>::Remove(*this); }

void CameraDirector::Direct(VirtualCamera* live, Vec3 shake, float seconds) {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera) return;
    if (m_live != live) {
        m_live = live;
        // This is the shot last shown, even one halfway through a blend, so a change in the middle
        // of a blend does not jump.
        m_blendFrom = m_shot;
        m_blendTime = 0;
    }
    m_blendTime += seconds;
    // Comes before the division below: a blendSeconds of 0 drops the blend here and is never
    // divided by. At 0.2 of 0.8 seconds the blend goes on, with 0.25 passed to SmoothStep.
    if (m_blendTime >= blendSeconds) m_blendFrom.reset();

    if (live) {
        const Vec2 opening = camera->Opening();
        live->Track(seconds, opening.x / std::tan(glm::radians(camera->fieldOfView / 2)));
        m_shot = live->CurrentShot();
        if (m_blendFrom) m_shot = Blend(*m_blendFrom, *m_shot, SmoothStep(0, 1, m_blendTime / blendSeconds));
    }
    // Without a live camera the last shot is held and still shakes; if there has been none, the
    // camera is left alone.
    if (!m_shot) return;
    // The rotation turns the shake from the camera's own axes into the world's.
    Object().SetPose(m_shot->position + m_shot->rotation * shake, m_shot->rotation);
    camera->fieldOfView = m_shot->fieldOfView;
}

void ImpulseSource::Describe(TypeBuilder<ImpulseSource>& type) {
    type.Field("amplitude", &ImpulseSource::amplitude)
        .Field("seconds", &ImpulseSource::seconds)
        .Field("frequency", &ImpulseSource::frequency)
        .Method("GenerateImpulse", &ImpulseSource::GenerateImpulse);
}

void ImpulseSource::GenerateImpulse() { CameraRig::Shake(*this); }

CameraRig::CameraRig() { World::On(Phase::Cameras).Add(this, &CameraRig::Update); }

Ref<VirtualCamera> CameraRig::Live() {
    // A solo camera that has been destroyed reads as empty, so the priorities decide again.
    if (const Ref<VirtualCamera>& solo = World::Get<CameraRig>().m_solo) return solo;
    Ref<VirtualCamera> live;
    for (const Ref<VirtualCamera>& camera : Roster<VirtualCamera>::All()) {
        // Among equal priorities the last in the roster wins.
        if (!live || camera->priority >= live->priority) live = camera;
    }
    return live;
}

void CameraRig::Shake(const Impulse& impulse) { World::Get<CameraRig>().m_jolts.push_back({impulse}); }

void CameraRig::Update() {
    const float seconds = Time::Delta();
    for (const Ref<TargetGroup>& group : Roster<TargetGroup>::All()) group->Recenter();
    const Vec3 shake = AdvanceShake(seconds);
    for (const Ref<CameraDirector>& director : Roster<CameraDirector>::All()) director->Direct(Live(), shake, seconds);
    m_cameraUpdated();
}

Vec3 CameraRig::AdvanceShake(float seconds) {
    for (Jolt& jolt : m_jolts) jolt.age += seconds;
    // What remains has an age below its seconds, so the division below never meets a zero
    // duration.
    std::erase_if(m_jolts, [](const Jolt& jolt) { return jolt.age >= jolt.impulse.seconds; });

    Vec3 shake;
    for (const auto& [impulse, age] : m_jolts) {
        // The strength falls with the square of the time left: an amplitude of 0.25 is down to
        // 0.0625 at half time.
        const float left = 1 - age / impulse.seconds;
        const float phase = 2 * PI * impulse.frequency * age;
        shake += Vec3(std::sin(phase * SIDEWAYS_FREQUENCY), std::cos(phase), 0) * impulse.amplitude * left * left;
    }
    return ClampLength(shake, MAX_SHAKE);
}

} // namespace vx
