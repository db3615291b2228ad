#include "engine/replication/MotionTrack.h"

#include "engine/scene/Time.h"

namespace vx {
namespace {

constexpr std::size_t MAX_SAMPLES = 16;
// In frames: nearly two updates, so that a late one does not show.
constexpr double PLAYBACK_DELAY = 2 * SEND_INTERVAL - 1;
// A clock that is further off than this is set, rather than eased, to the right time.
constexpr double MAX_CLOCK_ERROR = 30;
constexpr double CLOCK_EASING = 0.05;

double LocalFrame() { return Time::RealNow() / Time::FIXED_STEP; }

} // namespace

void MotionTrack::Restart(NetworkPose pose) {
    m_samples.clear();
    m_shown = {pose, 0};
}

void MotionTrack::Add(NetworkPose pose, NetworkFrame frame) {
    while (!m_samples.empty() && m_samples.back().frame >= frame) m_samples.pop_back();
    if (m_samples.size() == MAX_SAMPLES) m_samples.erase(m_samples.begin());
    m_samples.push_back({pose, static_cast<double>(frame)});
}

// Moving on from what was last shown, and when, makes a start from rest and a recovery from lost updates smooth too.
std::optional<NetworkPose> MotionTrack::Play(double frame) {
    Sample from = m_shown;
    from.frame = std::max(from.frame, frame - PLAYBACK_DELAY);
    m_shown.frame = frame;
    if (m_samples.empty()) return std::nullopt;

    const auto next = std::ranges::upper_bound(m_samples, frame, {}, &Sample::frame);
    if (next != m_samples.begin()) from = *std::prev(next);
    m_shown.pose = from.pose;
    if (next != m_samples.end() && frame > from.frame &&
        Distance(from.pose.position, next->pose.position) <= SNAP_DISTANCE) {
        const auto share = static_cast<float>((frame - from.frame) / (next->frame - from.frame));
        m_shown.pose = {Lerp(from.pose.position, next->pose.position, share),
                        Lerp(from.pose.rotation, next->pose.rotation, share)};
    }
    m_samples.erase(m_samples.begin(), next);
    return m_shown.pose;
}

void RemoteClock::Observe(NetworkFrame frame) {
    if (m_lead && frame == m_newest) return;
    m_newest = frame;
    const double lead = frame - LocalFrame();
    const bool isClose = m_lead && std::abs(lead - *m_lead) <= MAX_CLOCK_ERROR;
    m_lead = isClose ? std::lerp(*m_lead, lead, CLOCK_EASING) : lead;
}

double RemoteClock::PlaybackFrame() const { return LocalFrame() + m_lead.value_or(0) - PLAYBACK_DELAY; }

} // namespace vx
