#pragma once

// What the game flow asks of the screens and dialogs that it brings up.

#include "engine/base/Multicast.h"

namespace vx::game {

class GameConfiguration;

// The connecting screen, through which every game is started.
class IGameConnection {
public:
    virtual ~IGameConnection() = default;
    virtual void Connect(const GameConfiguration& configuration, bool startNetworking) = 0;
};

// The dialog that follows the player's death. It pops itself before it raises either answer.
class IGameContinueScreen {
public:
    virtual ~IGameContinueScreen() = default;
    // -1 stands for unlimited lives.
    virtual void Initialise(int lives) = 0;

    Multicast<> Continue;
    Multicast<> Quit;
};

// A screen that follows a match.
class IGameOverScreen {
public:
    virtual ~IGameOverScreen() = default;
    virtual void Initialise() = 0;
};

} // namespace vx::game
