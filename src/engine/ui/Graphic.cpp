/*
 * Computes what the effects contribute to a graphic: the gradient's colour at a point, and how far
 * the glint has come by real time.
 */
#include "engine/ui/Graphic.h"

#include "engine/base/Describe.h"
#include "engine/scene/Time.h"

namespace vx {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::m_color)
        .Field("alpha", &Graphic::m_fade)
        .Field("catchesTouches", &Graphic::m_catchesTouches)
        .Method("SetColor", &Graphic::SetColor);
}

void GradientEffect::Describe(TypeBuilder<GradientEffect>& type) {
    type.Field("from", &GradientEffect::m_from)
        .Field("to", &GradientEffect::m_to)
        .Field("offset", &GradientEffect::m_offset)
        .Field("horizontal", &GradientEffect::m_horizontal);
}

Color GradientEffect::At(Vec2 point, const Rect& area) const {
    // The vertical blend runs from max to min, so that 0 is at the top. An offset of 0.25 gives
    // the middle the colour otherwise found a quarter of the way along.
    const float along =
        m_horizontal ? InverseLerp(area.min.x, area.max.x, point.x) : InverseLerp(area.max.y, area.min.y, point.y);
    return Lerp(m_from, m_to, along - m_offset);
}

void ShineEffect::Describe(TypeBuilder<ShineEffect>& type) {
    type.Field("seconds", &ShineEffect::m_seconds)
        .Field("pause", &ShineEffect::m_pause)
        .Field("playing", &ShineEffect::m_playing)
        .Method("Play", &ShineEffect::Play)
        .Method("Stop", &ShineEffect::Stop);
}

void ShineEffect::Play() {
    // Playing again while already playing does not restart the sweep.
    if (!std::exchange(m_playing, true)) m_startTime = Time::RealNow();
}

std::optional<float> ShineEffect::Progress() const {
    // With 0.7 seconds and a pause of 1.3 the cycle lasts 2: after 2.35 seconds the time is 0.35
    // and the progress 0.5, while after 1 second there is none.
    const float time = Repeat(static_cast<float>(Time::RealNow() - m_startTime), m_seconds + m_pause);
    return IsPlaying() && time < m_seconds ? std::optional(time / m_seconds) : std::nullopt;
}

void ShineEffect::OnEnable() { m_startTime = Time::RealNow(); }

} // namespace vx
