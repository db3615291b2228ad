#pragma once

#include "engine/content/Asset.h"

#include <vector>

namespace vx {
struct Connection;
}

namespace vx::game {

class IGameMode;
class IMatch;
class IMatchPlayer;
class MatchController;
class NetworkService;
class ZoneService;

// Who the run waits for. A zone waits for every place that the game has, less those who have given up or left, until
// the host gives the go-ahead, and from then on for those who are there and still playing. For as long as it exists it
// answers each fall in that number, starts the run without a joiner whose link is lost before its player came, and
// closes the game to newcomers once the run is under way.
class LineUp : public Tracked {
public:
    // On the host it also follows the links, and the HUD's ready-up button gives the go-ahead.
    LineUp(MatchController& match, IGameMode& mode, bool isHost);

    // The go-ahead, which every peer hears: the run starts with the players who are there.
    void Close();

private:
    void OnPlayerCreated(IMatch& match, IMatchPlayer& player);
    void OnPlayerDestroyed(IMatch& match, IMatchPlayer& player);
    void OnExpectedPlayersFell();
    void OnClientLost(const Connection& connection);

    ServiceRef<NetworkService> m_networkService;
    ServiceRef<ZoneService> m_zoneService;
    Ref<MatchController> m_match;
    Ref<IGameMode> m_mode;
    std::vector<int> m_slotsLeft; // the places whose player came and has gone since
};

} // namespace vx::game
