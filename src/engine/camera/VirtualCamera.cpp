/*
 * Places a virtual camera's object so that its follow target stays framed, then turns it towards
 * lookAt. Track does this for one frame and leaves the position to an enabled CameraFraming on the
 * same object, which steps back along the direction the object has at that moment. If the target
 * carries a TargetGroup, the framing also steps back to fit the group's box.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/base/Describe.h"
#include "engine/camera/TargetGroup.h"
#include "engine/render/Roster.h"

namespace vx {

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
    type.Field("follow", &VirtualCamera::follow)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("priority", &VirtualCamera::priority)
        .Field("fieldOfView", &VirtualCamera::fieldOfView);
}

void VirtualCamera::OnEnable() { Roster<VirtualCamera>::Add(*this); }
void VirtualCamera::OnDisable() { Roster<VirtualCamera>::Remove(*this); }

void VirtualCamera::Track(float seconds, float aspect) {
    const Ref<CameraFraming> framing = GetComponent<CameraFraming>();
    const bool framed = follow && framing && framing->IsEnabled();
    // The tangent is half the picture's height at distance 1, and times the aspect half its width:
    // 90 degrees and an aspect of 2 give an opening of (2, 1).
    if (framed) framing->Frame(*follow, Vec2(aspect, 1) * std::tan(glm::radians(fieldOfView / 2)), seconds);
    // Aiming at what is being framed would turn the camera by its own lag, a little more in every frame.
    if (lookAt && !(framed && lookAt == follow.Get())) Object().LookAt(lookAt->Position());
}

void CameraFraming::Describe(TypeBuilder<CameraFraming>& type) {
    type.Field("distance", &CameraFraming::distance)
        .Field("offset", &CameraFraming::offset)
        .Field("damping", &CameraFraming::damping)
        .Field("maxPullBack", &CameraFraming::maxPullBack);
}

void CameraFraming::Frame(const GameObject& target, Vec2 opening, float seconds) {
    const Vec3 wanted = target.Position() + offset;
    // Worked out before m_framed is assigned, so the first frame after enabling jumps straight to
    // the target. With damping at 0.25, a step of 0.25 seconds makes up 1 - 1/e of the lag, about
    // 63 percent.
    const float share = m_framed && damping > 0 ? 1 - std::exp(-seconds / damping) : 1;
    m_framed = Lerp(m_framed.value_or(wanted), wanted, share);
    m_pullBack = Lerp(m_pullBack, PullBackFor(target, opening), share);
    Object().SetPosition(*m_framed - Object().Forward() * (distance + m_pullBack));
}

float CameraFraming::PullBackFor(const GameObject& target, Vec2 opening) const {
    const Ref<TargetGroup> group = target.GetComponent<TargetGroup>();
    const std::optional<Bounds> bounds = group ? group->WeightedBounds() : std::nullopt;
    if (!bounds) return 0;
    const Vec3 half = bounds->Size() / 2.0f;
    // Projects the half box on the picture's axes; divided by the opening, that is the distance at
    // which it fits. A half box of 30 by 12 and an opening of (2, 1) need 15 and 12, so a distance
    // of 10 grows by 5 if maxPullBack allows it.
    const Vec2 needed =
        Vec2(glm::dot(half, glm::abs(Object().Right())), glm::dot(half, glm::abs(Object().Up()))) / opening;
    return std::clamp(std::max(needed.x, needed.y) - distance, 0.0f, maxPullBack);
}

} // namespace vx
