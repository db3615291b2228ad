#pragma once

#include "engine/base/Multicast.h"

namespace vx::game {

class IMatch;
class ZoneController;
class IGameConfiguration;

// The script of a run, as its features and the menus see it.
class IGameMode {
public:
    virtual ~IGameMode() = default;

    virtual void StartMatch() = 0;
    // Turns the local view to the players who are still in the game.
    virtual void Spectate() = 0;

    Multicast<> MatchStarted;
};

// A set of rules that the game mode plugs into a match at its set-up and takes out at its tear-down.
class IGameModeFeature {
public:
    virtual ~IGameModeFeature() = default;

    virtual void AttachGameMode(IMatch& match, IGameMode& mode, const IGameConfiguration& config,
                                ZoneController& spawnZone) = 0;
    virtual void DetachGameMode(IMatch& match, IGameMode& mode) = 0;
};

} // namespace vx::game
