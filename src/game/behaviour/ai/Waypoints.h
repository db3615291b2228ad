#pragma once

#include "engine/scene/Component.h"
#include "game/behaviour/TreeNode.h"

namespace vx::game {

class ActorController;

// One point of a patrol.
class IAiWaypoint {
public:
    virtual ~IAiWaypoint() = default;
    virtual GameObject& Transform() const = 0;
    // Asked in every frame in which the actor stands at the point: running keeps it there.
    virtual BehaviourReturnStatus EvaluateWaypoint(ActorController& actor) = 0;
};

class IAiPath {
public:
    virtual ~IAiPath() = default;
    virtual int Length() const = 0;
    virtual IAiWaypoint& GetWaypoint(int index) const = 0;
};

class WaypointControllerBase : public Component, public IAiWaypoint {
public:
    GameObject& Transform() const override { return Object(); }
};

// A point that is passed at once.
class WaypointController final : public WaypointControllerBase {
public:
    BehaviourReturnStatus EvaluateWaypoint(ActorController&) override { return BehaviourReturnStatus::Success; }
};

// A point at which each actor waits for a while, on a clock of its own.
class DelayWaypointController final : public WaypointControllerBase {
public:
    static void Describe(TypeBuilder<DelayWaypointController>& type);

    BehaviourReturnStatus EvaluateWaypoint(ActorController& actor) override;

private:
    void OnEnable() override { m_leaveTimes.clear(); }

    float m_delay = 0;
    std::map<const ActorController*, double> m_leaveTimes; // the keys are only compared
};

} // namespace vx::game
