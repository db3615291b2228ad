/*
 * Drives one property of the object between two values with a float share that runs from 0 to 1,
 * whatever the kind of property. Play rewinds and then starts a tween whose steps call Show, which
 * blends the two ends and writes the result. The ends are worked out at the first Show and kept,
 * so later plays reuse the same rest value.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/base/Describe.h"

namespace vx {

void TweenAnimation::Describe(TypeBuilder<TweenAnimation>& type) {
    type.Field("property", &TweenAnimation::m_path)
        .Field("from", &TweenAnimation::m_from)
        .Field("to", &TweenAnimation::m_to)
        .Field("duration", &TweenAnimation::duration)
        .Field("delay", &TweenAnimation::m_delay)
        .Field("ease", &TweenAnimation::m_ease)
        .Field("loops", &TweenAnimation::m_loops)
        .Field("loop", &TweenAnimation::m_loop)
        .Field("realTime", &TweenAnimation::m_realTime)
        .Field("playOnEnable", &TweenAnimation::m_playOnEnable)
        .Field("completed", &TweenAnimation::completed)
        .Method("Play", &TweenAnimation::Play)
        .Method("Rewind", &TweenAnimation::Rewind);
}

void TweenAnimation::OnEnable() {
    if (m_playOnEnable) Play();
}

void TweenAnimation::Play() {
    // Stops the earlier run, so that two tweens never write the property together, and shows the
    // start throughout the delay.
    Rewind();
    m_tween = tween::Between(*this, 0.0f, 1.0f, duration, [this](float share) { Show(share); });
    m_tween.SetEase(m_ease).SetDelay(m_delay).SetLoops(m_loops, m_loop).OnComplete(this, [this] { completed(); });
    if (m_realTime) m_tween.InRealTime();
}

void TweenAnimation::Rewind() {
    m_tween.Stop();
    Show(0);
}

void TweenAnimation::Show(float share) {
    if (!m_property) {
        const PropertyPath path = PropertyPath::Parse(m_path.Text(), m_path);
        const Vec4 rest = m_property.emplace(Object(), path).Rest();
        m_start = m_from.IsNull() ? rest : path.Overlay(rest, PropertyPath::ReadValue(m_from));
        m_end = m_to.IsNull() ? rest : path.Overlay(rest, PropertyPath::ReadValue(m_to));
    }
    m_property->Set(glm::mix(m_start, m_end, share));
}

} // namespace vx
