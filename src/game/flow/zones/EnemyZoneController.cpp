#include "game/flow/zones/EnemyZoneController.h"

#include "engine/base/Record.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Random.h"
#include "game/actors/ActorController.h"
#include "game/core/blocks/GameObjectExtensions.h"
#include "game/core/messages/MessageService.h"
#include "game/core/profile/MatchProfileData.h"
#include "game/flow/GameService.h"
#include "game/flow/zones/ZoneBoundingVolumeController.h"
#include "game/flow/zones/ZoneService.h"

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
    m_gameService->ActorCreated.Add(this, &EnemyZoneController::OnActorCreated);
}

void EnemyZoneController::OnDisable() {
    ZoneController::OnDisable();
    GetService<MessageService>().UnregisterListeners(this);
    m_gameService->TeamKilled.RemoveAll(this);
    m_gameService->ActorCreated.RemoveAll(this);
}

// Each peer counts a room's heroes for itself, so over a slow link a guest's room may fill only once the host has
// fought it out: no death is left to hear of then, and the room would stay shut on the guest for good.
void EnemyZoneController::OnActivated() {
    m_gameService->TeamKilled.AddUnique(this, &EnemyZoneController::OnTeamDestroyed);
    const bool foughtOut =
        std::exchange(m_foughtByAnotherPeer, false) && m_gameService->ActorsForTeamAlive(ENEMY_TEAM).empty();
    SpawnEnemies();
    if (foughtOut) OnTeamDestroyed(nullptr, ENEMY_TEAM);
}

// An enemy of another peer's that appears within this room while it is not active here, and not within the room that
// is: the other peer has entered it and is fighting there.
void EnemyZoneController::OnActorCreated(ActorController& actor) {
    // Before the zones are set up, or after they are gone, there is no room to be fought.
    if (Active() || actor.IsOwner() || actor.TeamIndex() != ENEMY_TEAM || m_zoneService->Zones().empty()) return;
    const Vec3 place = actor.Object().Position();
    const auto holds = [&](const ZoneController& zone) {
        return zone.BoundingVolume().Collider().WorldBounds().Contains(place);
    };
    const Ref<ZoneController> active = m_zoneService->ActiveZone();
    if (holds(*this) && !(active && holds(*active))) m_foughtByAnotherPeer = true;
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
