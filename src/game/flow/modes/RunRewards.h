#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace vx::game {

class ActorController;
class EnemyLootDropData;
class IMatch;
class IMatchPlayer;
class ZoneController;
enum class DestroyActorReason;

// For as long as it exists, turns kills and new zones into the local player's loot, experience and counters. Every peer
// sees every kill, so each player is rewarded for it, whoever made it.
class RunRewards : public Tracked {
public:
    // The first chest gives the item `ftueLootItemDropKey`, if there is one, in place of its loot.
    RunRewards(IMatchPlayer& player, Ref<EnemyLootDropData> drops, std::string ftueLootItemDropKey);

private:
    void OnActorKilled(IMatch* match, ActorController& actor, DestroyActorReason reason);
    void OnActorDestroyed(IMatch* match, ActorController& actor, DestroyActorReason reason);
    void OnCurrentZoneChanged(ZoneController& zone);
    void IncrementXPAndLevels(const ActorController& enemy);
    void DropLoot(const ActorController& actor);
    bool IsTutorialItemDue() const;

    Ref<IMatchPlayer> m_player;
    Ref<EnemyLootDropData> m_drops;
    std::string m_ftueLootItemDropKey;
};

} // namespace vx::game
