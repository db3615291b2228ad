#pragma once

#include "game/actors/teams/TeamModel.h"
#include "game/flow/spawning/GameObjectSpawnerController.h"

namespace vx {
class Animator;
}

namespace vx::game {

// Spawns an actor: an enemy, unless it is given another team.
class EnemySpawnerController : public GameObjectSpawnerController {
public:
    static void Describe(TypeBuilder<EnemySpawnerController>& type);

protected:
    Token AttachToken() const override;
    Token DetachToken() const override;

private:
    std::string m_layer = "Enemy";
    std::string m_agentTypeId = "Enemy";
    int m_teamIndex = ENEMY_TEAM;
};

// What a spawn booth releases, and how fast.
struct MultipleEnemySpawnerParameters {
    static void Describe(TypeBuilder<MultipleEnemySpawnerParameters>& type);

    Ref<GameObject> m_prefab;
    float m_lifeTime = -1; // for how many seconds it goes on spawning; -1 is without end
    float m_spawnRate = 0; // seconds from one enemy to the next
    int m_totalToSpawn = 1;
    int m_concurrentSpawnedLimit = 1;
};

// A spawn booth: an enemy that releases other enemies one after another. It starts stopped. When an enemy is due it
// fires its animator's trigger "Spawn", and an event of that clip calls Spawn.
class MultipleEnemySpawnerController : public GameObjectSpawnerController {
public:
    static void Describe(TypeBuilder<MultipleEnemySpawnerController>& type);

    void SetParameters(const MultipleEnemySpawnerParameters& parameters);
    Ref<GameObject> Spawn() override;
    void StartSpawning() { m_stopped = false; }
    void StopSpawning() { m_stopped = true; }

    Ref<GameObject> Prefab() const override { return m_parameters.m_prefab; }
    void SetPrefab(Ref<GameObject> prefab) override { m_parameters.m_prefab = std::move(prefab); }

private:
    void OnEnable() override;
    void Update() override;
    Token AttachToken() const override;
    void OnSpawn(GameObject& instance) override;
    bool HasFreePlace() const;

    Ref<Animator> m_animator;
    MultipleEnemySpawnerParameters m_parameters;
    bool m_stopped = true;
    float m_countdown = 0;
    float m_lifeTimeRemaining = 0;
    int m_enemiesRemaining = 0;
};

// Spawns a booth and tells it what to release.
class MultiEnemySpawnerSpawnerController : public EnemySpawnerController {
public:
    static void Describe(TypeBuilder<MultiEnemySpawnerSpawnerController>& type);

private:
    void OnSpawn(GameObject& instance) override;

    MultipleEnemySpawnerParameters m_parameters;
};

} // namespace vx::game
