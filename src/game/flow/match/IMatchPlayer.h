#pragma once

#include "engine/base/Math.h"
#include "engine/base/Multicast.h"
#include "game/core/blocks/ObservableValue.h"

#include <map>
#include <string>

namespace vx {
class GameObject;
}

namespace vx::game {

class ActorController;
class IMatch;
class IMatchHud;
class XPData;
enum class DestroyActorReason;
enum class InstantiateActorReason;

// One player of a match: the counters of the run, and the actor that the player steers.
class IMatchPlayer {
public:
    static constexpr float FULL_HIT_POINTS = -1;
    static constexpr int NO_EMOJI = -1;

    virtual ~IMatchPlayer() = default;

    // Empty between a death and the respawn.
    virtual Ref<ActorController> Actor() const = 0;
    virtual GameObject& CreateActor(InstantiateActorReason reason, float hitPoints, Vec3 position, Quat rotation) = 0;
    // 0 is the host.
    virtual int SlotIndex() const = 0;
    // The player has given up, or has left the game.
    virtual bool GameOver() const = 0;
    virtual void SetGameOver(bool gameOver) = 0;
    // Whether the player has earned the merchant's next visit.
    virtual bool ReadyToLevelUp() const = 0;

    // These are set on the local player only.
    Ref<IMatch> Match;
    Ref<IMatchHud> Hud;
    Ref<XPData> MatchXPData;
    // The buff levels that the next actor starts with.
    std::map<std::string, int> BuffData;

    // The same on every peer.
    ObservableValue<std::string> Name;
    ObservableValue<int> EmojiId, Killstreak, ShopKills, MetaXP, XP, XPLevel, PerfectStages;
    // Known to the player's own peer only.
    ObservableValue<int> Coins, AdventureCoins, Lives;

    Multicast<ActorController&> ActorCreated;
    Multicast<ActorController&, DestroyActorReason> ActorKilled;
    Multicast<ActorController&, DestroyActorReason> ActorDestroyed;
};

} // namespace vx::game
