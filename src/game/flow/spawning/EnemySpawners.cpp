/*
 * Supplies the spawners of actors with their network tokens and runs the booth that releases
 * enemies in a series. The booth's Update counts down, checks the limits and starts the animation;
 * the clip then calls Spawn, which creates the enemy and restarts the countdown. OnSpawn, reached
 * through the base class, counts what is left to release. A spawner of booths passes its own
 * parameters to each booth it creates.
 */
#include "game/flow/spawning/EnemySpawners.h"

#include "engine/animation/Animator.h"
#include "engine/base/Describe.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Time.h"
#include "game/actors/ActorController.h"
#include "game/actors/movement/NavigationService.h"
#include "game/network/ProtocolTokens.h"

namespace vx::game {

void EnemySpawnerController::Describe(TypeBuilder<EnemySpawnerController>& type) {
    type.Base<GameObjectSpawnerController>()
        .Field("m_layer", &EnemySpawnerController::m_layer)
        .Field("m_agentTypeId", &EnemySpawnerController::m_agentTypeId)
        .Field("m_teamIndex", &EnemySpawnerController::m_teamIndex);
}

Token EnemySpawnerController::AttachToken() const {
    return InstantiateActorProtocolToken{
        .reason = InstantiateActorReason::StartOfRoom,
        .teamIndex = m_teamIndex,
        .layer = Layers::Index(m_layer),
        .navAgentTypeId = GetService<NavigationService>().GetAgentTypeId(m_agentTypeId),
        .modifierJson = "{}",
    };
}

Token EnemySpawnerController::DetachToken() const {
    return DestroyActorProtocolToken{.teamIndex = m_teamIndex, .reason = DestroyActorReason::EndOfRoom};
}

void MultipleEnemySpawnerParameters::Describe(TypeBuilder<MultipleEnemySpawnerParameters>& type) {
    using Parameters = MultipleEnemySpawnerParameters;
    type.Field("m_prefab", &Parameters::m_prefab)
        .Field("m_lifeTime", &Parameters::m_lifeTime)
        .Field("m_spawnRate", &Parameters::m_spawnRate)
        .Field("m_totalToSpawn", &Parameters::m_totalToSpawn)
        .Field("m_concurrentSpawnedLimit", &Parameters::m_concurrentSpawnedLimit);
}

void MultipleEnemySpawnerController::Describe(TypeBuilder<MultipleEnemySpawnerController>& type) {
    type.Base<GameObjectSpawnerController>()
        .Field("m_animator", &MultipleEnemySpawnerController::m_animator)
        .Field("m_parameters", &MultipleEnemySpawnerController::m_parameters)
        .Method("StartSpawning", &MultipleEnemySpawnerController::StartSpawning)
        .Method("StopSpawning", &MultipleEnemySpawnerController::StopSpawning);
}

void MultipleEnemySpawnerController::OnEnable() {
    // The base class destroys the instances on disable only for an automatic spawner, so the
    // enemies released here outlast a disabled booth.
    m_auto = false;
    m_stopped = true;
    // A booth from the pool must not count the enemies of its last life against its limit.
    ForgetInstances();
    // Assigns the parameters to themselves for the sake of the counters, which start afresh with
    // each life.
    SetParameters(m_parameters);
}

void MultipleEnemySpawnerController::SetParameters(const MultipleEnemySpawnerParameters& parameters) {
    m_parameters = parameters;
    m_enemiesRemaining = parameters.m_totalToSpawn;
    m_countdown = parameters.m_spawnRate;
    // With -1 the booth never runs out of time, while 0 leaves none, so Update returns before it
    // spawns anything.
    m_lifeTimeRemaining = parameters.m_lifeTime > -1 ? parameters.m_lifeTime : UNLIMITED;
}

void MultipleEnemySpawnerController::Update() {
    if (m_stopped) return;
    // Time spent stopped, including the wait for the clip to call Spawn, does not use up the
    // lifetime.
    m_lifeTimeRemaining -= Time::Delta();
    if (m_lifeTimeRemaining <= 0) return;
    if (m_enemiesRemaining > 0 && m_countdown <= 0 && HasFreePlace()) {
        // Stopping here keeps the trigger from firing again on the next frames; Spawn lifts the
        // stop.
        m_stopped = true;
        m_animator->SetTrigger("Spawn");
    } else {
        // At a rate of 2 the count runs from 2 down to 0 and stays there while the limit is
        // reached, so the next enemy comes as soon as a place is free.
        m_countdown = std::max(m_countdown - Time::Delta(), 0.0f);
    }
}

bool MultipleEnemySpawnerController::HasFreePlace() const {
    // An instance that is gone or dead takes no place: with a limit of 2, one living and one dead
    // enemy give 1 < 2.
    const auto alive = std::ranges::count_if(Instances(), [](const Ref<GameObject>& enemy) {
        return enemy && enemy->GetComponent<ActorController>()->IsAlive();
    });
    return alive < m_parameters.m_concurrentSpawnedLimit;
}

Ref<GameObject> MultipleEnemySpawnerController::Spawn() {
    m_stopped = false;
    m_countdown = m_parameters.m_spawnRate;
    return GameObjectSpawnerController::Spawn();
}

Token MultipleEnemySpawnerController::AttachToken() const {
    return InstantiateActorProtocolToken{
        .teamIndex = ENEMY_TEAM,
        .layer = Layers::Index("Enemy"),
        .navAgentTypeId = GetService<NavigationService>().GetAgentTypeId(NavigationService::ENEMY_AGENT_TYPE),
        .modifierJson = "{}",
    };
}

void MultipleEnemySpawnerController::OnSpawn(GameObject& instance) {
    GameObjectSpawnerController::OnSpawn(instance);
    // Counted here and not in Spawn, because the base Spawn returns before OnSpawn on a peer that
    // leaves the spawning to the host.
    --m_enemiesRemaining;
}

void MultiEnemySpawnerSpawnerController::Describe(TypeBuilder<MultiEnemySpawnerSpawnerController>& type) {
    type.Base<EnemySpawnerController>().Field("m_parameters", &MultiEnemySpawnerSpawnerController::m_parameters);
}

void MultiEnemySpawnerSpawnerController::OnSpawn(GameObject& instance) {
    EnemySpawnerController::OnSpawn(instance);
    // Replaces the parameters the booth's prefab came with and resets its counters, but does not
    // start it.
    instance.GetComponentInChildren<MultipleEnemySpawnerController>()->SetParameters(m_parameters);
}

} // namespace vx::game
