#include "engine/navigation/NavAgent.h"

#include "engine/base/Describe.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavMesh.h"

namespace vx {
namespace {

constexpr float ON_MESH_DISTANCE = 0.1f;
constexpr float ARRIVAL_DISTANCE = 0.05f;
// A chaser names its goal in every frame; the path it has is good until the goal has moved this far.
constexpr float REPLAN_DISTANCE = 0.3f;
// Nearer its goal than this, a crowd may hold an agent still; elsewhere it only slows it down, to this share of its
// speed at the least.
constexpr float GATHERING_DISTANCE = 3;
constexpr float LEAST_PROGRESS = 0.25f;
constexpr float PATIENCE = 1; // seconds

} // namespace

void NavAgent::Describe(TypeBuilder<NavAgent>& type) {
    type.Field("agentType", &NavAgent::m_agentType)
        .Field("radius", &NavAgent::m_radius)
        .Field("speed", &NavAgent::m_speed)
        .Field("acceleration", &NavAgent::m_acceleration)
        .Field("turnSpeed", &NavAgent::m_turnSpeed)
        .Field("stoppingDistance", &NavAgent::m_stoppingDistance);
}

// An agent asks for its mesh many times a frame, and finding a type by its name took 70 k instructions a frame in a
// crowded room.
int NavAgent::AgentTypeId() const {
    if (!m_agentTypeId) m_agentTypeId = AgentTypeNamed(m_agentType);
    return *m_agentTypeId;
}

void NavAgent::SetAgentTypeId(int id) {
    m_agentType = GetService<NavigationSettings>().AgentTypes().at(id).name;
    m_agentTypeId = id;
    DropPath();
}

NavMesh& NavAgent::Mesh() const { return World::Get<NavMeshes>().Of(AgentTypeId()); }

void NavAgent::Awake() { World::Get<Crowd>().Add(*this); }

void NavAgent::OnEnable() {
    m_stopped = false;
    SnapToMesh();
}

void NavAgent::OnDisable() {
    DropPath();
    m_velocity = m_travelled = {};
}

bool NavAgent::IsOnMesh() const {
    return IsActiveAndEnabled() && Mesh().NearestPoint(Object().Position(), ON_MESH_DISTANCE);
}

bool NavAgent::SetDestination(Vec3 destination) {
    if (!IsActiveAndEnabled()) return false;
    const bool planned = !m_corners.empty() && Distance(destination, m_plannedDestination) < REPLAN_DISTANCE;
    m_destination = destination;
    if (!planned) Replan();
    return !m_corners.empty();
}

float NavAgent::RemainingDistance() const {
    float distance = 0;
    Vec3 from = Object().Position();
    for (const Vec3& corner : m_corners) distance += Distance(std::exchange(from, corner), corner);
    return distance;
}

NavPath NavAgent::FindPath(Vec3 destination) const { return Mesh().FindPath(Object().Position(), destination); }

void NavAgent::Move(Vec3 offset) {
    if (IsActiveAndEnabled()) Slide(offset);
}

void NavAgent::Warp(Vec3 position) {
    DropPath();
    Object().SetPosition(position);
    SnapToMesh();
}

void NavAgent::Advance(float seconds) {
    if (m_meshVersion != Mesh().Version()) {
        SnapToMesh();
        if (m_destination) Replan();
    }
    if (m_stopped || m_corners.empty()) {
        m_pathVelocity = {};
    } else {
        FollowPath(seconds);
    }
    m_velocity = std::exchange(m_travelled, {}) / seconds;
}

void NavAgent::FollowPath(float seconds) {
    const float stride = std::max(Length(m_pathVelocity) * seconds, ARRIVAL_DISTANCE);
    PassCorners(stride);
    const Vec3 toCorner = Flat(m_corners.front() - Object().Position());
    const float remaining = RemainingDistance() - m_stoppingDistance;
    if (remaining <= stride) {
        Slide(ClampLength(toCorner, std::max(remaining, 0.0f)));
        m_corners.clear();
        if (m_destination != m_plannedDestination) Replan();
        return;
    }

    const Vec3 heading = Normalized(toCorner);
    const Vec3 steering = ClampLength(heading + World::Get<Crowd>().Avoidance(*this, heading, m_corners.back()), 1.0f);
    const float brakingSpeed = std::sqrt(m_acceleration * remaining);
    m_pathVelocity = MoveTowards(m_pathVelocity, steering * std::min(m_speed, brakingSpeed), m_acceleration * seconds);

    const Vec3 wanted = m_pathVelocity * seconds;
    Vec3 moved = Slide(wanted);
    // Where a wall leaves no room to step round someone who stands in the way, beside a pillar or in a gap, their push
    // and the wall would cancel the stride for as long as they stand there. So the others only hold an agent off for
    // good near its goal, where they gathered first; elsewhere it soon squeezes past.
    const float leastStride = LEAST_PROGRESS * m_speed * seconds;
    const float progress = dot(moved, heading);
    m_heldSeconds = progress < leastStride && remaining > GATHERING_DISTANCE ? m_heldSeconds + seconds : 0;
    if (m_heldSeconds > PATIENCE) moved += Slide(heading * (leastStride - progress));
    if (m_turnsObject) {
        // Leaning towards the heading keeps a jostled agent from spinning.
        const Quat facing = LookRotation(Flat(moved) + heading * (m_speed * seconds / 2));
        Object().SetRotation(RotateTowards(Object().Rotation(), facing, m_turnSpeed * seconds));
    }
    // It may have been jostled to the wrong side of a corner.
    const bool metEdge = Distance(moved, wanted) > Length(wanted) / 10;
    if (metEdge && !Mesh().IsStraightWalk(Object().Position(), m_corners.front())) Replan();
}

void NavAgent::PassCorners(float reach) {
    const Vec3 position = Object().Position();
    while (m_corners.size() > 1 &&
           (Length(Flat(m_corners[0] - position)) <= reach || Mesh().IsStraightWalk(position, m_corners[1]))) {
        m_corners.erase(m_corners.begin());
    }
}

void NavAgent::Replan() {
    m_plannedDestination = *m_destination;
    m_corners = FindPath(m_plannedDestination).corners;
}

void NavAgent::DropPath() {
    m_destination.reset();
    m_corners.clear();
    m_pathVelocity = {};
    m_heldSeconds = 0;
}

void NavAgent::SnapToMesh() {
    m_meshVersion = Mesh().Version();
    if (const auto point = Mesh().Snap(Object().Position())) Object().SetPosition(*point);
}

// Returns how far it got.
Vec3 NavAgent::Slide(Vec3 offset) {
    const Vec3 from = Object().Position();
    const Vec3 to = Mesh().Slide(from, offset).value_or(from);
    Object().SetPosition(to);
    m_travelled += to - from;
    return to - from;
}

} // namespace vx
