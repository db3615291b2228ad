/*
 * Creates instances of a prefab through the game service and keeps track of them until they leave
 * or are taken back. Spawn places the instance, records it, gives it its name and saved state, and
 * only then calls OnSpawn, where derived classes and listeners of Spawned come in. Destroy empties
 * the record and removes what was in it. A second, simpler component places copies from the local
 * pool and keeps no record of them.
 */
#include "game/flow/spawning/GameObjectSpawnerController.h"

#include "engine/base/Describe.h"
#include "engine/replication/Network.h"
#include "game/core/pools/LocalPrefabPool.h"
#include "game/flow/GameService.h"
#include "game/flow/spawning/Persistence.h"

namespace vx::game {

void GameObjectSpawnerController::Describe(TypeBuilder<GameObjectSpawnerController>& type) {
    type.Field("m_prefab", &GameObjectSpawnerController::m_prefab)
        .Field("m_transform", &GameObjectSpawnerController::m_transform)
        .Field("m_serverOnly", &GameObjectSpawnerController::m_serverOnly)
        .Field("m_auto", &GameObjectSpawnerController::m_auto)
        .Field("m_dontAutoDestroy", &GameObjectSpawnerController::m_dontAutoDestroy)
        .Method("Spawn", &GameObjectSpawnerController::Spawn)
        .Method("ManualSpawn", &GameObjectSpawnerController::ManualSpawn)
        .Method("SpawnAtTransform", &GameObjectSpawnerController::SpawnAtTransform)
        .Method("SetSpawnTransform", &GameObjectSpawnerController::SetSpawnTransform)
        .Method("Destroy", &GameObjectSpawnerController::Destroy);
}

void GameObjectSpawnerController::OnEnable() {
    // Spawn is virtual, so an automatic spawner of a derived class runs its own version.
    if (m_auto) Spawn();
}

void GameObjectSpawnerController::OnDisable() {
    // When the whole scene goes, the instances go with it.
    if (m_auto && !m_dontAutoDestroy && !Object().Root().IsBeingDestroyed()) Destroy();
}

bool GameObjectSpawnerController::ShouldDoIt() const { return !m_serverOnly || Network::IsServer(); }

Ref<GameObject> GameObjectSpawnerController::Spawn() {
    if (!ShouldDoIt()) return {};
    const GameObject& at = SpawnTransform();
    GameObject& instance = m_gameService->InstantiateGameObject(*Prefab(), at.Position(), at.Rotation(), AttachToken());
    m_instances.emplace_back(instance);
    // Spawn may run many times, but one subscription serves all the instances.
    m_gameService->ObjectLeaving.AddUnique(this, &GameObjectSpawnerController::RemoveInstance);

    if (const auto identity = instance.GetComponent<IUUID>()) {
        // The name is the path of the spawner, not of the instance, and it must be set before
        // Read, which may look up the saved state by it.
        identity->SetID(FullGameObjectPath(Object()));
        if (const auto persistent = instance.GetComponent<IPersistObject>()) persistent->Read();
    }
    // Comes last, so that listeners find the instance already recorded, named and restored.
    OnSpawn(instance);
    return instance;
}

Ref<GameObject> GameObjectSpawnerController::SpawnAtTransform(GameObject& spawnPoint) {
    // The new place stays set, so later calls of plain Spawn use it too.
    SetSpawnTransform(spawnPoint);
    return Spawn();
}

void GameObjectSpawnerController::Destroy() {
    // Unsubscribing and emptying the list come before the loop, so that no instance leaving during
    // it can change the list being walked.
    m_gameService->ObjectLeaving.RemoveAll(this);
    for (const Ref<GameObject>& instance : std::exchange(m_instances, {})) {
        if (instance) m_gameService->DestroyGameObject(*instance, DetachToken());
    }
}

void InstantiateGameObjectController::Describe(TypeBuilder<InstantiateGameObjectController>& type) {
    type.Field("m_prefab", &InstantiateGameObjectController::m_prefab)
        .Method("InstantiatePrefabInstance", &InstantiateGameObjectController::InstantiatePrefabInstance);
}

void InstantiateGameObjectController::InstantiatePrefabInstance() {
    GameObject& instance = m_gameService->PrefabPool().Instantiate(*m_prefab, Object().Position(), Object().Rotation());
    // The pool is given only a position and a rotation, so the scale is set separately.
    instance.SetLocalScale(Object().Scale());
}

} // namespace vx::game
