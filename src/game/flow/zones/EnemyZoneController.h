#pragma once

#include "game/flow/zones/ZoneController.h"

namespace vx::game {

class ActorController;
class GameService;
class IMatch;
namespace Messages {
struct BeforePersistGame;
}

// A room that places one of its groups of enemy spawners when it activates, and completes when the enemies are dead.
// Which group it drew is saved with the run.
class EnemyZoneController : public ZoneController {
public:
    static void Describe(TypeBuilder<EnemyZoneController>& type);

    // The index of the group; 0 before the zone has drawn one.
    int Seed() const { return m_seed; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnTeamDestroyed(IMatch* match, int team);
    void OnActorCreated(ActorController& actor);
    void OnBeforePersistGame(const Messages::BeforePersistGame& message);
    void SpawnEnemies();
    std::optional<int> TakeSavedSeed();

    ServiceRef<GameService> m_gameService;
    std::vector<Ref<GameObject>> m_enemiesPrefab;
    bool m_spawnsEveryTime = false;

    Ref<GameObject> m_enemiesInstance;
    int m_seed = 0;
    bool m_hasSpawned = false;
    bool m_foughtByAnotherPeer = false; // its enemies came here before the room was full on this peer
};

// A shop room. The merchant comes for its zone type, ADVENTURE_SHOP.
class ShopZoneController : public EnemyZoneController {};

} // namespace vx::game
