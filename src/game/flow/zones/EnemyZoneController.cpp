#include "game/flow/zones/EnemyZoneController.h"

#include "engine/base/Record.h"
#include "engine/scene/Random.h"
#include "game/core/blocks/GameObjectExtensions.h"
#include "game/core/messages/MessageService.h"
#include "game/core/profile/MatchProfileData.h"
#include "game/flow/GameService.h"

namespace vx::game {
namespace {

struct EnemyZonePersistData {
    static void Describe(TypeBuilder<EnemyZonePersistData>& type) { type.Field("seed", &EnemyZonePersistData::seed); }

    int seed = -1;
};

} // namespace

void EnemyZoneController::Describe(TypeBuilder<EnemyZoneController>& type) {
    type.Base<ZoneController>()
        .Field("m_enemiesPrefab", &EnemyZoneController::m_enemiesPrefab)
        .Field("m_spawnsEveryTime", &EnemyZoneController::m_spawnsEveryTime);
}

void EnemyZoneController::OnEnable() {
    ZoneController::OnEnable();
    GetService<MessageService>().RegisterListener(this, &EnemyZoneController::OnBeforePersistGame);
}

void EnemyZoneController::OnDisable() {
    ZoneController::OnDisable();
    GetService<MessageService>().UnregisterListeners(this);
    m_gameService->TeamKilled.RemoveAll(this);
}

void EnemyZoneController::OnActivated() {
    m_gameService->TeamKilled.AddUnique(this, &EnemyZoneController::OnTeamDestroyed);
    SpawnEnemies();
}

void EnemyZoneController::SpawnEnemies() {
    if (m_hasSpawned && !m_spawnsEveryTime) return CompleteZone();
    if (m_enemiesPrefab.empty()) return;

    const std::optional<int> saved = TakeSavedSeed();
    m_seed = saved ? *saved : Random::Range(0, Count(m_enemiesPrefab));
    LogInfo("Enemy Seed: {}", m_seed);
    if (const Ref<GameObject> group = m_enemiesPrefab[m_seed]) {
        m_hasSpawned = true;
        m_enemiesInstance = m_gameService->InstantiateGameObject(*group, Object());
    }
}

void EnemyZoneController::OnDeactivated() {
    m_gameService->TeamKilled.RemoveAll(this);
    if (m_enemiesInstance) m_gameService->DestroyGameObject(*std::exchange(m_enemiesInstance, {}));
}

void EnemyZoneController::OnTeamDestroyed(IMatch*, int team) {
    if (team != ENEMY_TEAM) return;
    if (CompleteZoneHandler.IsEmpty()) {
        CompleteZone();
    } else {
        CompleteZoneHandler(*this);
    }
}

// A blob that is malformed, or that names no group of this zone, counts as missing.
std::optional<int> EnemyZoneController::TakeSavedSeed() {
    EnemyZonePersistData saved;
    FromJson(m_gameService->MatchDataProvider().GetData(FullGameObjectPath(Object())).value_or(""), saved);
    return HasIndex(m_enemiesPrefab, saved.seed) ? std::optional(saved.seed) : std::nullopt;
}

// Every zone answers, so a resumed run finds its rooms not yet entered holding their first group.
void EnemyZoneController::OnBeforePersistGame(const Messages::BeforePersistGame& message) {
    message.provider->InsertData(FullGameObjectPath(Object()), ToJson(EnemyZonePersistData{m_seed}));
}

} // namespace vx::game
