#pragma once

// The ways in which widgets bind themselves to a running match. A part must accept being detached twice.

#include "engine/base/Ref.h"
#include "game/core/ui/DialogStackService.h"

namespace vx {
class GameObject;
}

namespace vx::game {

class IMatch;
class IMatchPlayer;
class ZoneGameModeFeature;

// The HUD's root and those of its active parts that need the match.
class IMatchHud {
public:
    virtual ~IMatchHud() = default;

    virtual void AttachMatch(IMatch& match) = 0;
    virtual void DetachMatch(IMatch& match) = 0;
    // Where collected coins fly to. Only the root knows.
    virtual Ref<GameObject> CoinsRectTransform() const { return {}; }
    virtual Ref<GameObject> AdventureCoinsRectTransform() const { return {}; }

    GameObject& HudObject() const;
};

// A part of the match HUD, active or not, that shows the local player.
class IMatchPlayerHud {
public:
    virtual ~IMatchPlayerHud() = default;
    virtual void AttachPlayer(IMatchPlayer& player) = 0;
    virtual void DetachPlayer(IMatchPlayer& player) = 0;
};

// An active part of the match HUD that follows the current zone.
class IZoneHud {
public:
    virtual ~IZoneHud() = default;
    virtual void AttachZone(ZoneGameModeFeature& feature) = 0;
    virtual void DetachZone(ZoneGameModeFeature& feature) = 0;
};

// A part of a player's actor HUD, or a dialog that is pushed through the match.
class IPlayerHud : public IPlayerView {
public:
    virtual void AttachPlayer(IMatchPlayer& player) = 0;
};

} // namespace vx::game
