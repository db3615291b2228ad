/*
 * Hands the waypoints of this object to each spawned enemy that has a behaviour tree, by
 * registering itself as the path in that tree's context. Awake hooks the spawner on the same
 * object, OnSpawned hooks the enemy, and OnNewContext does the registering. OnActorKilled undoes
 * all of it when the enemy dies.
 */
#include "game/flow/spawning/EnemySpawnerAiPathController.h"

#include "engine/base/Describe.h"
#include "game/actors/ActorController.h"
#include "game/behaviour/ai/AiBehaviourTreeController.h"
#include "game/core/services/DependencyInjectionContext.h"
#include "game/flow/spawning/EnemySpawners.h"

namespace vx::game {

void EnemySpawnerAiPathController::Describe(TypeBuilder<EnemySpawnerAiPathController>& type) {
    type.Field("m_waypoints", &EnemySpawnerAiPathController::m_waypoints);
}

void EnemySpawnerAiPathController::Awake() {
    GetComponent<EnemySpawnerController>()->Spawned.Add(this, &EnemySpawnerAiPathController::OnSpawned);
}

void EnemySpawnerAiPathController::OnSpawned(GameObject& enemy) {
    const auto tree = enemy.GetComponentInChildren<AiBehaviourTreeController>();
    // An enemy without a tree gets no Killed handler either, which is why OnActorKilled can use
    // the tree unchecked.
    if (!tree) return;
    enemy.GetComponent<ActorController>()->Killed.Add(this, &EnemySpawnerAiPathController::OnActorKilled);
    tree->NewContext.Add(this, &EnemySpawnerAiPathController::OnNewContext);
    // The event only tells of later contexts, so the one the tree already has is filled here.
    OnNewContext(tree->Context());
}

void EnemySpawnerAiPathController::OnNewContext(DependencyInjectionContext& context) {
    context.Unregister<Ref<IAiPath>>(AiBehaviourTreeController::PATH_KEY);
    context.Register<Ref<IAiPath>>(this, AiBehaviourTreeController::PATH_KEY);
}

// The enemy's object will be used again, perhaps by a spawner without a path.
void EnemySpawnerAiPathController::OnActorKilled(ActorController& actor, DestroyActorReason) {
    actor.Killed.RemoveAll(this);
    const auto tree = actor.GetComponentInChildren<AiBehaviourTreeController>();
    tree->NewContext.RemoveAll(this);
    tree->Context().Unregister<Ref<IAiPath>>(AiBehaviourTreeController::PATH_KEY);
}

} // namespace vx::game
