/*
 * Draws bands through points that are given for a line and recorded for a trail. Both pass world
 * positions to DrawThrough, which adds one edge per point to the draw list. A trail records its
 * object's place in LateUpdate and passes its points on newest first, so its curves start at the
 * object.
 */
#include "engine/render/Ribbons.h"

#include "engine/base/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Time.h"

namespace vx {
namespace {

constexpr float SHORTEST_TRAIL_STEP = 0.02f;

} // namespace

void RibbonRenderer::Describe(TypeBuilder<RibbonRenderer>& type) {
    type.Base<Renderable>()
        .Field("width", &RibbonRenderer::width)
        .Field("widthAlong", &RibbonRenderer::widthAlong)
        .Field("colorAlong", &RibbonRenderer::colorAlong)
        .Field("additive", &RibbonRenderer::additive)
        .Field("soft", &RibbonRenderer::soft);
}

void RibbonRenderer::DrawThrough(std::span<const Vec3> worldPoints, DrawList& list) const {
    // A single point has no heading, and the division by last below needs at least two.
    if (worldPoints.size() < 2) return;
    const std::size_t last = worldPoints.size() - 1;
    list.BeginEffect(worldPoints.front());
    for (std::size_t i = 0; i <= last; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(last);
        // The heading spans both neighbours, which evens out corners, and the ends make do with
        // one. For three points it runs from 0 to 1, from 0 to 2 and from 1 to 2.
        const Vec3 heading = worldPoints[std::min(i + 1, last)] - worldPoints[i > 0 ? i - 1 : 0];
        const Vec3 across = Normalized(glm::cross(heading, list.Eye() - worldPoints[i]));
        list.AddRibbonEdge(worldPoints[i], across * (width * widthAlong.Evaluate(along) / 2),
                           color * colorAlong.Evaluate(along), additive, soft ? Shape::Beam : Shape::Square, i > 0);
    }
}

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Base<RibbonRenderer>().Field("points", &LineRenderer::points).Field("worldSpace", &LineRenderer::worldSpace);
}

void LineRenderer::Draw(DrawList& list) const {
    std::vector<Vec3> worldPoints = points;
    if (!worldSpace) {
        for (Vec3& point : worldPoints) point = Object().ToWorld(point);
    }
    DrawThrough(worldPoints, list);
}

TrailRenderer::TrailRenderer() {
    // By default a trail narrows to a fifth of its width and fades out towards its oldest point.
    widthAlong = {{{0, 1}, {1, 0.2f}}};
    colorAlong = {{{0, Color{}}, {1, Color{}.WithAlpha(0)}}};
}

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Base<RibbonRenderer>().Field("seconds", &TrailRenderer::seconds).Method("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    Clear(); // or a pooled shot would draw a streak from where it last ended
}

void TrailRenderer::AddPosition(Vec3 position) {
    // An object at rest adds nothing until its newest point has expired. The size is tested first
    // because back() must not be called on an empty vector.
    if (m_first < m_points.size() && Distance(position, m_points.back().position) < SHORTEST_TRAIL_STEP) return;
    m_points.push_back({position, Time::Now()});
}

void TrailRenderer::Clear() {
    m_points.clear();
    m_first = 0;
}

std::vector<Vec3> TrailRenderer::Points() const {
    std::vector<Vec3> newestFirst;
    newestFirst.reserve(m_points.size() - m_first);
    // i stays one above the index it reads, since an unsigned index could not count down past 0.
    for (std::size_t i = m_points.size(); i > m_first; --i) newestFirst.push_back(m_points[i - 1].position);
    return newestFirst;
}

void TrailRenderer::LateUpdate() {
    while (m_first < m_points.size() && Time::Now() - m_points[m_first].time > seconds) ++m_first;
    // With 10 points, 4 expired ones stay and 5 are erased. An erasure thus never moves more
    // points than it removes, which keeps the cost per point low.
    if (2 * m_first >= m_points.size()) {
        m_points.erase(m_points.begin(), m_points.begin() + static_cast<std::ptrdiff_t>(m_first));
        m_first = 0;
    }
    // This comes after the expiry, so that the new position is compared only with a point that
    // still counts.
    AddPosition(Object().Position());
}

void TrailRenderer::Draw(DrawList& list) const { DrawThrough(Points(), list); }

} // namespace vx
