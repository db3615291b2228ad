#pragma once

#include "engine/scene/Component.h"
#include "game/behaviour/ai/Waypoints.h"

namespace vx::game {

class ActorController;
class AiBehaviourTreeController;
class DependencyInjectionContext;
enum class DestroyActorReason;

// A patrol path, which it puts on the blackboard of each enemy that the spawner on its object creates.
class EnemySpawnerAiPathController : public Component, public IAiPath {
public:
    static void Describe(TypeBuilder<EnemySpawnerAiPathController>& type);

    int Length() const override { return Count(m_waypoints); }
    IAiWaypoint& GetWaypoint(int index) const override { return *m_waypoints.at(index); }

private:
    void Awake() override;
    void OnSpawned(GameObject& enemy);
    void OnNewContext(DependencyInjectionContext& context);
    void OnActorKilled(ActorController& actor, DestroyActorReason reason);

    std::vector<Ref<IAiWaypoint>> m_waypoints;
};

} // namespace vx::game
