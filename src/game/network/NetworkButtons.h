/*
 * Gives each debug button a network call as a template argument and runs it on click.
 */
#pragma once

// Buttons for debug screens, which start and stop networking directly.

#include "engine/replication/Network.h"
#include "engine/ui/Button.h"

namespace vx::game {

template <auto ACTION> class NetworkButton : public Button {
private:
    void Awake() override {
        Clicked.Add(this, [] { ACTION(); });
    }
};

// Shutdown can also take a reason, so a wrapper without parameters is needed for ACTION() to call
// it bare.
inline void ShutDownNetwork() { Network::Shutdown(); }

class NetworkStartSinglePlayerButton final : public NetworkButton<Network::StartSinglePlayer> {};
class NetworkStartServerButton final : public NetworkButton<Network::StartServer> {};
class NetworkStartClientButton final : public NetworkButton<Network::StartClient> {};
class NetworkShutdownButton final : public NetworkButton<ShutDownNetwork> {};

} // namespace vx::game
