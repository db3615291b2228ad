#pragma once

#include "engine/content/Asset.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Property.h"

namespace vx {

// Keyframes for the properties of an animator's object and of those below it, and calls along the way.
//
//     { "length": 0.6, "loop": true, "ease": "InOutSine",
//       "tracks": { "LegL:rotation.x": [30, -30, 30],                        // evenly spaced keys
//                   "Hips/Torso:scale": { "0": 1, "0.1 OutBack": 1.2 },      // by seconds, with the ease that leads
//                   there "CanvasGroup.alpha": 0.5 },                              // a constant, on the animator's own
//                   object
//       "events": [[0.2, "FireWeapon"], [0.4, "ShowGameObject", "Flash"]] }
//
// See PropertyPath for the properties. A track whose object is missing is skipped, so that bodies can share clips. An
// event calls the declared method on the animator's object, or else on the nearest parent that has it.
class AnimationClip : public Asset {
public:
    struct Key {
        float time;
        Vec4 value;
        Ease ease;
    };
    struct Track {
        Vec4 Evaluate(float time) const;

        std::string object;
        PropertyPath property;
        std::vector<Key> keys;
    };
    struct Event {
        float time;
        std::string method;
        Node argument;
    };

    static void Describe(TypeBuilder<AnimationClip>& type);

    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;

protected:
    void OnLoaded() override;

private:
    std::vector<Key> ReadKeys(const Node& keys) const;
    Key ReadTimedKey(std::string_view when, const Node& value) const;
    Event ReadEvent(const Node& event) const;

    Ease m_ease = Ease::InOutSine;
    std::map<std::string, Node> m_tracks;
    std::vector<Node> m_events;
};

} // namespace vx
