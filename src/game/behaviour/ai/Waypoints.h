#pragma once

#include "engine/scene/Component.h"
#include "game/behaviour/TreeNode.h"

#include <map>
#include <set>

namespace vx::game {

class ActorController;

// One point of a patrol. An actor stays at it from its arrival until the point lets it go.
class IAiWaypoint {
public:
    virtual ~IAiWaypoint() = default;
    virtual GameObject& Transform() const = 0;
    // Asked in every frame in which the actor stands at the point: running keeps it there.
    virtual BehaviourReturnStatus EvaluateWaypoint(ActorController& actor) = 0;
    virtual void OnEnterWaypoint(ActorController& actor) = 0;
    virtual BehaviourReturnStatus OnEvaluateWaypoint(ActorController& actor) = 0;
    virtual void OnLeaveWaypoint(ActorController& actor) = 0;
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
class WaypointController : public WaypointControllerBase {
public:
    BehaviourReturnStatus EvaluateWaypoint(ActorController& actor) final;
    void OnEnterWaypoint(ActorController& actor) override { m_actors.insert(&actor); }
    BehaviourReturnStatus OnEvaluateWaypoint(ActorController&) override { return BehaviourReturnStatus::Success; }
    void OnLeaveWaypoint(ActorController& actor) override { m_actors.erase(&actor); }

protected:
    void OnEnable() override { m_actors.clear(); }

private:
    std::set<const ActorController*> m_actors; // those staying; the keys are only compared
};

// A point at which each actor waits for a while, on a clock of its own.
class DelayWaypointController final : public WaypointController {
public:
    static void Describe(TypeBuilder<DelayWaypointController>& type);

    void OnEnterWaypoint(ActorController& actor) override;
    // Fails for an actor that is not staying.
    BehaviourReturnStatus OnEvaluateWaypoint(ActorController& actor) override;
    void OnLeaveWaypoint(ActorController& actor) override;

private:
    void OnEnable() override;

    float m_delay = 0;
    std::map<const ActorController*, double> m_leaveTimes;
};

} // namespace vx::game
