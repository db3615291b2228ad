#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace vx {

// A peer's count of its network steps.
using NetworkFrame = std::uint32_t;

// State is sent in every third step: twenty times a second.
inline constexpr NetworkFrame SEND_INTERVAL = 3;

struct NetworkPose {
    Vec3 position;
    Quat rotation;

    bool operator==(const NetworkPose&) const = default;
};

// The poses received for something that another peer moves, played back a little behind that peer's clock so that
// there is nearly always a later one to move towards.
class MotionTrack {
public:
    // A longer move between two poses is a jump, and is shown as one.
    static constexpr float SNAP_DISTANCE = 10;

    // Forgets all poses and rests at this one.
    void Restart(NetworkPose pose);
    void Add(NetworkPose pose, NetworkFrame frame);
    // The pose at that moment of the owner's clock; none once the newest has been reached and returned.
    std::optional<NetworkPose> Play(double frame);

private:
    struct Sample {
        NetworkPose pose;
        double frame;
    };

    std::vector<Sample> m_samples;
    Sample m_shown{};
};

// Follows another peer's count of network steps from the stamps on its updates.
class RemoteClock {
public:
    void Observe(NetworkFrame frame);
    NetworkFrame Newest() const { return m_newest; }
    // The moment of that peer's motion to show now.
    double PlaybackFrame() const;

private:
    NetworkFrame m_newest = 0;
    std::optional<double> m_lead; // over this peer's clock, in frames
};

} // namespace vx
