#pragma once

#include "drive/Driver.h"
#include "support/TemporaryFolder.h"

namespace vx::bench {

// A fight without end in one big room, where nobody dies. The host's game has as many real guests as asked for, and
// stand-ins for the rest of the three players.
class Brawl {
public:
    struct Size {
        float side;
        int enemies;
        int liveShots; // kept up by making the enemies fire out of turn
        int guests = 0;
    };

    explicit Brawl(const Size& size);

    // Heals everyone, and returns how many shots are missing.
    int Upkeep();
    // Has the enemies fire that many shots out of turn.
    void Fire(int shots);
    void KeepGoing() { Fire(Upkeep()); }
    void StepHost() { m_games.front().driver->StepFrame(); }
    void Play(double seconds);
    std::uint64_t BytesReceivedByAGuest();

private:
    struct Game {
        TemporaryFolder data;
        std::unique_ptr<game::Driver> driver;
    };

    void Launch(std::vector<std::string> findHosts);
    void Join(std::uint16_t port);
    void Populate();
    Vec3 RandomPlace() const;

    Size m_size;
    std::deque<Game> m_games;
};

} // namespace vx::bench
