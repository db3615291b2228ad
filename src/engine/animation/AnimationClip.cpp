/*
 * Turns a clip's raw tracks and events into keys and calls, and works out a track's value at a
 * given time. Describe fills the private nodes, then OnLoaded parses them into the public lists.
 * ReadKeys rejects an empty or falling list, and Evaluate depends on that.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/base/Collections.h"
#include "engine/base/Describe.h"

#include <charconv>

namespace vx {

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("ease", &AnimationClip::m_ease)
        .Field("tracks", &AnimationClip::m_tracks)
        .Field("events", &AnimationClip::m_events);
}

void AnimationClip::OnLoaded() {
    if (length <= 0) Fail("the length must be above 0");
    for (const auto& [name, keys] : m_tracks) {
        const std::size_t colon = name.find(':');
        const std::string object = colon == std::string::npos ? "" : name.substr(0, colon);
        // Without a colon, npos + 1 wraps round to 0, so the whole name is the property and the
        // object stays empty.
        tracks.push_back({object, PropertyPath::Parse(name.substr(colon + 1), keys), ReadKeys(keys)});
    }
    for (const Node& event : m_events) events.push_back(ReadEvent(event));
    // Stable, so events at the same time keep the order in which they were listed.
    std::ranges::stable_sort(events, {}, &Event::time);
}

std::vector<AnimationClip::Key> AnimationClip::ReadKeys(const Node& keys) const {
    std::vector<Key> read;
    if (keys.IsObject()) {
        for (const auto& [when, value] : keys.Members()) read.push_back(ReadTimedKey(when, value));
    } else {
        const std::vector<Node> values = keys.IsList() ? keys.Items() : std::vector{keys};
        // With a length of 0.6, three values land at 0, 0.3 and 0.6; a lone value lands at 0, and
        // the max spares it a division by zero.
        const float spacing = length / static_cast<float>(std::max(Count(values) - 1, 1));
        for (const Node& value : values) {
            read.push_back({spacing * static_cast<float>(read.size()), PropertyPath::ReadValue(value), m_ease});
        }
    }
    if (read.empty() || !std::ranges::is_sorted(read, {}, &Key::time)) keys.Fail("expected keys at rising times");
    return read;
}

AnimationClip::Key AnimationClip::ReadTimedKey(std::string_view when, const Node& value) const {
    float time = 0;
    const auto [end, error] = std::from_chars(when.data(), when.data() + when.size(), time);
    const std::string_view rest = when.substr(end - when.data());
    // In "0.1 OutBack" the number ends at the space, which substr(1) drops. A bare number takes
    // the clip's ease.
    const std::optional<Ease> ease = rest.empty() ? m_ease : EnumFromName<Ease>(rest.substr(1));
    if (error != std::errc() || !ease) value.Fail("expected a key such as \"0.5\" or \"0.5 OutBack\"");
    return {time, PropertyPath::ReadValue(value), *ease};
}

AnimationClip::Event AnimationClip::ReadEvent(const Node& event) const {
    const std::vector<Node> parts = event.Items();
    if (parts.size() != 2 && parts.size() != 3) event.Fail("expected [seconds, method] or [seconds, method, argument]");
    const auto time = static_cast<float>(parts[0].Number());
    if (time < 0 || time > length) event.Fail("the event lies outside the clip");
    return {time, parts[1].Text(), parts.size() == 3 ? parts[2] : Node()};
}

Vec4 AnimationClip::Track::Evaluate(float time) const {
    // The first key later than the time, so the two keys around it are never at the same time when
    // blended. Times before the first key get its value, those from the last key on get the last.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    // On or off has nothing in between, so these hold the last key's value until the next one is
    // reached.
    const bool isSwitch = property.name == "active" || property.name == "enabled";
    if (next == keys.end() || isSwitch) return last.value;
    return glm::mix(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

} // namespace vx
