#pragma once

#include "engine/render/Renderable.h"

#include <span>

namespace vx {

// A band through some points that always faces the camera. Its curves run from 0 at the first point to 1 at the last.
class RibbonRenderer : public Renderable {
public:
    static void Describe(TypeBuilder<RibbonRenderer>& type);

    float width = 0.2f;
    Curve widthAlong{{{0, 1}}};
    Gradient colorAlong{{{0, Color{}}}};
    float additive = 0.5f; // from 0 (covers what is behind) to 1 (adds light to it)
    bool soft = true;      // fades towards both edges

protected:
    void DrawThrough(std::span<const Vec3> worldPoints, DrawList& list) const;
};

class LineRenderer : public RibbonRenderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    void Draw(DrawList& list) const override;

    std::vector<Vec3> points{Vec3(), FORWARD};
    bool worldSpace = false; // otherwise the points are the object's own
};

// The path that its object took in the last moments, newest point first.
class TrailRenderer : public RibbonRenderer {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);
    TrailRenderer();

    // The object's position is added in every frame anyway; this is for corners between two frames.
    void AddPosition(Vec3 position);
    void Clear();
    // Newest first.
    std::vector<Vec3> Points() const;
    void Draw(DrawList& list) const override;

    float seconds = 0.2f;

protected:
    void OnDisable() override;

private:
    struct Point {
        Vec3 position;
        double time;
    };

    void LateUpdate() override;

    // Oldest first, from m_first on: a frame adds at the end and lets the oldest go by counting, so that it touches the
    // two ends of one block, and the block closes up only once half of it has gone.
    std::vector<Point> m_points;
    std::size_t m_first = 0;
};

} // namespace vx
