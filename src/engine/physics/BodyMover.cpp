#include "engine/physics/BodyMover.h"

namespace vx {
namespace {

constexpr float IMPACT_SPEED = 1; // anything slower only leans on what it meets, and does not bounce
constexpr float RESTING_SPEED = 0.1f;
constexpr float MAX_PUSH_OUT = 0.1f; // in one step
constexpr int SLIDE_PASSES = 3;

// Of two free bodies the smaller gives way, so a shot does not stop someone who is being knocked back.
bool GivesWay(const Proxy& proxy, const Proxy& to) {
    return proxy.HasFreeBody() && Length(proxy.bounds.Size()) < Length(to.bounds.Size()) / 2;
}

} // namespace

void BodyMover::Move(RigidBody& body, std::span<Proxy* const> solids, const PhysicsSettings& settings, float seconds) {
    if (body.m_gravity) body.m_velocity += settings.Gravity() * seconds;
    body.m_velocity *= Clamp01(1 - body.m_drag * seconds);

    FindNeighbours(solids, settings, Length(body.m_velocity) * seconds + MAX_PUSH_OUT);
    const Vec3 motion = UpToFirstImpact(body, MeetTouching(body, seconds));
    if (motion != Vec3(0)) body.Object().SetPosition(body.Object().Position() + motion);
    body.m_restingSeconds = Length(body.m_velocity) < RESTING_SPEED ? body.m_restingSeconds + seconds : 0;
}

void BodyMover::FindNeighbours(std::span<Proxy* const> solids, const PhysicsSettings& settings, float reach) {
    m_touching.clear();
    m_apart.clear();
    for (Proxy* own : solids) {
        const Bounds range{own->bounds.min - reach, own->bounds.max + reach};
        for (Proxy* other : m_tree.Within(range, {settings.LayersTouching(own->layer)})) {
            if (!ContactTracker::MayTouch(*own, *other) || GivesWay(*other, *own)) continue;
            const Gap gap = GapBetween(own->solid, other->solid);
            if (gap.width <= reach) (gap.width <= TOUCHING ? m_touching : m_apart).push_back({own, other, gap});
        }
    }
}

// Returns the motion that is left to the body.
Vec3 BodyMover::MeetTouching(RigidBody& body, float seconds) {
    Vec3 pushOut;
    bool struck = false;
    for (const Neighbour& neighbour : m_touching) {
        const float impulse = Rebound(body, neighbour);
        if (!m_contacts.WereTouching(*neighbour.own, *neighbour.other)) {
            // The listeners get their say first: a shot that pierces must not be thrown off its line.
            struck |= impulse > IMPACT_SPEED;
        } else if (neighbour.gap.width < -TOUCHING) {
            pushOut -= neighbour.gap.normal * neighbour.gap.width;
        }
    }
    return struck ? Vec3() : AlongTouching(body.m_velocity * seconds + ClampLength(pushOut, MAX_PUSH_OUT));
}

Vec3 BodyMover::AlongTouching(Vec3 motion) const {
    for (int pass = 0; pass < SLIDE_PASSES; ++pass) {
        float deepest = 0;
        for (const Neighbour& neighbour : m_touching) {
            const float depth = std::max(-dot(motion, neighbour.gap.normal), 0.0f);
            motion += neighbour.gap.normal * depth;
            deepest = std::max(deepest, depth);
        }
        if (deepest < TOUCHING) return motion;
    }
    return {}; // wedged
}

Vec3 BodyMover::UpToFirstImpact(RigidBody& body, Vec3 motion) {
    const Vec3 direction = Normalized(motion);
    float distance = Length(motion);
    std::optional<Neighbour> first;
    for (const Neighbour& neighbour : m_apart) {
        const auto impact = Sweep(neighbour.own->solid, direction, distance, neighbour.other->solid);
        if (!impact) continue;
        distance = impact->distance;
        first = {neighbour.own, neighbour.other, impact->gap};
    }
    if (first) Rebound(body, *first);
    return direction * distance;
}

// Turns the velocity away from the neighbour, records the contact and returns its impulse.
float BodyMover::Rebound(RigidBody& body, const Neighbour& from) {
    const Vec3 normal = from.gap.normal;
    const float closing = std::max(-dot(body.m_velocity, normal), 0.0f);
    const float impulse = closing > IMPACT_SPEED ? closing * (1 + body.m_bounciness) : closing;
    const Vec3 sliding = body.m_velocity - normal * dot(body.m_velocity, normal);
    body.m_velocity += normal * impulse - ClampLength(sliding, body.m_friction * impulse);
    m_contacts.Add(*from.own, *from.other, from.gap, impulse);
    return impulse;
}

} // namespace vx
