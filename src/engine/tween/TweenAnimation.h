#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/tween/Property.h"
#include "engine/tween/Tween.h"

namespace vx {

// A tween of one property of its object, set up in content: the simplest way to make something spin, bob or fade.
//
//     "TweenAnimation": { "property": "position.y", "to": 0.3, "duration": 1, "loops": -1, "loop": "Yoyo" }
//
// "from" and "to" each default to the rest value; see PropertyPath for the properties.
class TweenAnimation : public Component {
public:
    static void Describe(TypeBuilder<TweenAnimation>& type);

    // Plays from the start.
    void Play();
    // Stops, and shows the start.
    void Rewind();

    float duration = 1;
    EventList<> completed;

protected:
    void OnEnable() override;
    void OnDisable() override { m_tween.Stop(); }

private:
    void Show(float share);

    Node m_path, m_from, m_to;
    float m_delay = 0;
    Ease m_ease = Ease::OutQuad;
    int m_loops = 1;
    Loop m_loop = Loop::Restart;
    bool m_realTime = false;
    bool m_playOnEnable = true;

    std::optional<AnimatedProperty> m_property;
    Vec4 m_start, m_end;
    Tween m_tween;
};

} // namespace vx
