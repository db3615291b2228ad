#pragma once

#include "engine/navigation/Navigation.h"
#include "engine/scene/Component.h"

namespace vx {

class NavMesh;

// Walks its object over the navigation mesh of its agent type: to a destination, keeping clear of other agents, or by
// relative moves. Enabling it puts it on the mesh and clears "stopped"; disabling it drops its path, though others
// still walk round it. Where there is no mesh it stands still.
//
//     "NavAgent": { "agentType": "Enemy", "radius": 0.45, "speed": 3.5, "acceleration": 40, "turnSpeed": 720,
//                   "stoppingDistance": 0 }
class NavAgent final : public Component {
public:
    static void Describe(TypeBuilder<NavAgent>& type);

    int AgentTypeId() const;
    void SetAgentTypeId(int id);
    // The room that it keeps from other agents.
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    // Whether it faces the way it walks along a path.
    void SetTurnsObject(bool turns) { m_turnsObject = turns; }

    bool IsOnMesh() const;
    // Of the last frame, whether it came from a path or from Move.
    Vec3 Velocity() const { return m_velocity; }
    // A stopped agent keeps its path but does not follow it.
    bool IsStopped() const { return m_stopped; }
    void SetStopped(bool stopped) { m_stopped = stopped; }

    // Finds the path at once, and again whenever the mesh changes. False when disabled or without a mesh.
    bool SetDestination(Vec3 destination);
    // Along the path; 0 without one.
    float RemainingDistance() const;
    // Works while disabled too.
    NavPath FindPath(Vec3 destination) const;

    // Slides along the edges of the mesh.
    void Move(Vec3 offset);
    // Puts the object on the mesh near `position`, or right there when no mesh is near, and drops the path.
    void Warp(Vec3 position);

private:
    friend class Crowd;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    void FollowPath(float seconds);
    void PassCorners(float reach);
    void Replan();
    void DropPath();
    void SnapToMesh();
    Vec3 Slide(Vec3 offset);
    NavMesh& Mesh() const;

    std::string m_agentType;
    mutable std::optional<int> m_agentTypeId; // of m_agentType, looked up at the first need
    float m_radius = 0.45f;
    float m_speed = 3.5f;
    float m_acceleration = 40;
    float m_turnSpeed = 720;
    float m_stoppingDistance = 0;
    bool m_turnsObject = true;

    bool m_stopped = false;
    std::optional<Vec3> m_destination;
    Vec3 m_plannedDestination;
    std::vector<Vec3> m_corners; // still to be passed
    unsigned m_meshVersion = 0;
    Vec3 m_pathVelocity;
    float m_heldSeconds = 0; // for which others have kept it from making headway
    Vec3 m_travelled;        // in this frame
    Vec3 m_velocity;
};

} // namespace vx
