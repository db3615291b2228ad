#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Brush;

// Something drawn in its object's rectangle, tinted by "color" and faded by "alpha". Touches pass through it unless
// it "catchesTouches"; controls need no graphic to be touched.
class Graphic : public Component {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    // The colour's alpha.
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }
    bool CatchesTouches() const { return m_catchesTouches; }
    void SetCatchesTouches(bool catches) { m_catchesTouches = catches; }

    Color ShownColor() const { return m_color.WithAlpha(m_color.a * m_fade); }
    virtual void Paint(Brush& brush, const Rect& area) const = 0;

private:
    Color m_color;
    float m_fade = 1; // lets a clip fade a graphic whatever its colour
    bool m_catchesTouches = false;
};

// Shades the graphic on its object "from" one colour at the top (or the left, if "horizontal") "to" another. "offset"
// slides the blend along, as a fraction of the rectangle.
class GradientEffect : public Component {
public:
    static void Describe(TypeBuilder<GradientEffect>& type);

    float Offset() const { return m_offset; }
    void SetOffset(float offset) { m_offset = offset; }
    Color At(Vec2 point, const Rect& area) const;

private:
    Color m_from;
    Color m_to;
    float m_offset = 0;
    bool m_horizontal = false;
};

// A slanted glint that crosses the image on its object in "seconds", again after each "pause", while it is enabled and
// "playing".
class ShineEffect : public Component {
public:
    static void Describe(TypeBuilder<ShineEffect>& type);

    void Play();
    void Stop() { m_playing = false; }
    bool IsPlaying() const { return m_playing && IsEnabled(); }
    // How far across the glint is, from 0 to 1; nothing between two sweeps.
    std::optional<float> Progress() const;

private:
    void OnEnable() override;

    float m_seconds = 0.7f;
    float m_pause = 1.3f;
    bool m_playing = true;
    double m_startTime = 0;
};

} // namespace vx
