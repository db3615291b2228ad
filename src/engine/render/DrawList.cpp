/*
 * Turns what one camera sees into batches of triangles, lamps and sprite uses. Begin empties the
 * lists and works out the view's planes and the sun's slope; then each renderable on the camera's
 * layers draws itself through the adding methods, which append to shared batches. Models, quads
 * and lamps are first tested against the planes, ribbons are not. Level ground is noted on the
 * way. Cutting the lowest sheet and sorting the effects come last, as both rewrite indices whose
 * positions were recorded while adding.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/render/Roster.h"
#include "engine/render/Sprite.h"

namespace vx {
namespace {

// Short, so that whoever is under steady fire is still seen in their own colours most of the time.
constexpr float HIT_FLASH_SECONDS = 0.12f;
constexpr float HIT_FLASH_STRENGTH = 0.75f;
constexpr float RIPPLE_SECONDS = 0.45f;

// What stays below this height receives shadows, if it is also flat or wide: a floor or a marking, but not a foot.
constexpr float GROUND_HEIGHT = 0.2f;
constexpr float FLAT_THICKNESS = 0.08f;
constexpr float GROUND_WIDTH = 1.2f;

// Sheets of ground closer than this are taken as one height or one edge. The lowest still reaches this far under those
// above it, so that no pixel on their edges falls between the two.
constexpr float SHEET_TOLERANCE = 1e-3f;
constexpr float SHEET_OVERLAP = 0.05f;

constexpr float SHADOW_SPREAD = 0.16f; // around what stands on the ground, so that its sunny side is grounded too
constexpr float SHADOW_FADE_HEIGHT = 9;
constexpr float FAINTEST_SHADOW = 0.4f;
// Floor for how steeply the light falls, so that a shadow reaches at most 1 / 0.3, or about 3.3,
// times the height of what casts it.
constexpr float LOWEST_SUN = 0.3f;
constexpr int LAMP_SIDES = 16;

// How the shaders' bytes are scaled.
constexpr float LARGEST_PATTERN = 255.0f / 16;
// In radii of the ripple's sphere: offsets up to this far from its centre fit the bytes, and those
// beyond are clamped.
constexpr float RIPPLE_REACH = 4;
constexpr float ATLAS_SHAPE = -1;

// The conversion cuts off the fraction, so adding a half rounds to the nearest byte: 0.5 gives 128
// and 1 gives 255.
glm::u8vec4 Bytes(Vec4 values) { return glm::clamp(values, 0.0f, 1.0f) * 255.0f + 0.5f; }

// An additive of 1 brings alpha to 0, so that premultiplied blending adds the colour and dims
// nothing behind it; 0 blends in the ordinary way. The colour's own alpha scales all four values
// alike.
glm::u8vec4 Premultiplied(Color color, float additive) {
    return Bytes(Vec4(color.r, color.g, color.b, 1 - additive) * Clamp01(color.a));
}

bool IsGround(const Bounds& bounds) {
    const Vec3 size = bounds.Size();
    return bounds.max.y <= GROUND_HEIGHT && (size.y <= FLAT_THICKNESS || std::max(size.x, size.z) >= GROUND_WIDTH);
}

// The first match wins: a dissolving model stays so even when translucent, and translucent ground
// counts as SeeThrough, which keeps it out of the sheets that may hide others.
Finish FinishOf(const ModelInstance& instance, float opacity, const Bounds& bounds) {
    switch (instance.material) {
    case Material::Additive: return Finish::Additive;
    case Material::Shield: return Finish::Shield;
    case Material::Ripple: return Finish::Ripple;
    case Material::Solid: break;
    }
    if (instance.parameters.death > 0) return Finish::Dissolving;
    if (opacity < 1) return Finish::SeeThrough;
    return IsGround(bounds) ? Finish::Ground : Finish::Plain;
}

// Zero or less gives no flash. It fades slowly at first and then faster: after 0.06 s, half its
// time, it is still 0.75 * (1 - 0.25) = 0.5625.
float FlashOf(float secondsSinceHit) {
    if (secondsSinceHit <= 0) return 0;
    const float progress = Clamp01(secondsSinceHit / HIT_FLASH_SECONDS);
    return HIT_FLASH_STRENGTH * (1 - progress * progress);
}

// Of a mesh whose points are the batch's latest vertices, adds the triangles that face a viewer.
template <class Vertex> void AddFacing(Batch<Vertex>& batch, const Mesh& mesh, Vec3 viewer, bool mirrored) {
    // The mesh's vertices must already be the last in the batch, since its triangles count from
    // the first of them.
    const auto first = static_cast<std::uint32_t>(batch.vertices.size() - mesh.points.size());
    const Vertex* const vertices = batch.vertices.data() + first;
    std::vector<std::uint32_t>& indices = batch.indices;
    const std::size_t before = indices.size();
    indices.resize(before + 3 * mesh.triangles.size()); // room for all, cut to those that face
    std::uint32_t* next = indices.data() + before;
    for (const auto [a, b, c] : mesh.triangles) {
        const Vec3 corner = vertices[a].position;
        const Vec3 area = glm::cross(vertices[b].position - corner, vertices[c].position - corner);
        // A mirroring matrix turns the winding round, so the test is reversed for it. A triangle
        // seen exactly edge-on is dropped when unmirrored and kept when mirrored.
        if ((glm::dot(area, viewer - corner) > 0) == mirrored) continue;
        next[0] = first + a;
        next[1] = first + b;
        next[2] = first + c;
        next += 3;
    }
    indices.resize(static_cast<std::size_t>(next - indices.data()));
}

// Room for `count` more vertices at the end of a batch, to be written through the span from a placement copied into
// locals: a byte stored through a pointer may be any other value, so each vertex pushed onto the vector read the
// vector's ends and its placement again.
template <class Vertex> std::span<Vertex> Extend(Batch<Vertex>& batch, std::size_t count) {
    const std::size_t before = batch.vertices.size();
    batch.vertices.resize(before + count);
    // Holds only until the batch's vertices grow again, which may move them.
    return std::span(batch.vertices).subspan(before);
}

// Corners run along one side and then along the opposite one, as 0 1 and 2 3; the two triangles
// share the diagonal from 1 to 2. The vertices need not exist yet: callers pass the index that the
// first will get.
void AddQuadIndices(std::vector<std::uint32_t>& indices, std::uint32_t first) {
    for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) indices.push_back(first + corner);
}

// The area in x and z of four corners that make a level rectangle along the axes.
std::optional<Rect> LevelRectangle(std::span<const SurfaceVertex> corners) {
    Bounds bounds{corners[0].position, corners[0].position};
    for (const SurfaceVertex& corner : corners) bounds = bounds.Including(corner.position);
    // Tells whether a value lies on the low edge (0), on the high edge (1) or on neither (2).
    const auto side = [](float value, float low, float high) {
        if (std::abs(value - low) < SHEET_TOLERANCE) return 0;
        return std::abs(value - high) < SHEET_TOLERANCE ? 1 : 2;
    };
    int cornersSeen = 0;
    for (const SurfaceVertex& corner : corners) {
        const int x = side(corner.position.x, bounds.min.x, bounds.max.x);
        const int z = side(corner.position.z, bounds.min.z, bounds.max.z);
        if (x > 1 || z > 1) return std::nullopt;
        // One bit for each corner of the rectangle, so the vertices may come in any order but must
        // fill all four. Two in the same corner leave a bit unset, and so does an area narrower
        // than the tolerance.
        cornersSeen |= 1 << (x * 2 + z);
    }
    if (cornersSeen != 0b1111 || bounds.Size().y > SHEET_TOLERANCE) return std::nullopt;
    return Rect{{bounds.min.x, bounds.min.z}, {bounds.max.x, bounds.max.z}};
}

// What is left of an area once the holes are cut out of it, as rectangles.
std::vector<Rect> Uncovered(const Rect& area, std::span<const Rect> holes) {
    // The edges of the area and of the holes cut it into a grid, whose free cells are then joined.
    // With an area from 0 to 10 and a hole from 4 to 6 both ways, the edges are 0, 4, 6 and 10,
    // and only the middle one of nine cells is covered. Four rectangles remain: a strip of full
    // width before and after the hole in z, and a piece on either side of it in x.
    std::vector<float> xs{area.min.x, area.max.x}, zs{area.min.y, area.max.y};
    for (const Rect& hole : holes) {
        xs.insert(xs.end(),
                  {std::clamp(hole.min.x, area.min.x, area.max.x), std::clamp(hole.max.x, area.min.x, area.max.x)});
        zs.insert(zs.end(),
                  {std::clamp(hole.min.y, area.min.y, area.max.y), std::clamp(hole.max.y, area.min.y, area.max.y)});
    }
    for (std::vector<float>* edges : {&xs, &zs}) {
        std::ranges::sort(*edges);
        // Equal edges would make cells without any width; sorting has put them side by side.
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    // Index of the first edge not below the value. Hole edges within the area were inserted
    // unchanged, so they are found exactly; one beyond its end gives an index past the last cell,
    // hence the limits in the loops below.
    const auto cell = [](const std::vector<float>& edges, float value) {
        return static_cast<std::size_t>(std::ranges::lower_bound(edges, value) - edges.begin());
    };
    const std::size_t columns = xs.size() - 1, rows = zs.size() - 1;
    std::vector<std::uint8_t> covered(columns * rows); // not of bool, whose bits cost several instructions each
    for (const Rect& hole : holes) {
        const std::size_t left = cell(xs, hole.min.x), right = cell(xs, hole.max.x);
        for (std::size_t row = cell(zs, hole.min.y); row < std::min(cell(zs, hole.max.y), rows); ++row) {
            for (std::size_t column = left; column < std::min(right, columns); ++column)
                covered[row * columns + column] = true;
        }
    }
    // Runs along x in each row, each joined with the same run in the row before.
    std::vector<Rect> left;
    // From the first and the end column of a run to its rectangle in `left`, for the row before
    // and for the current one.
    std::map<std::pair<std::size_t, std::size_t>, std::size_t> open, stillOpen;
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t column = 0; column < columns;) {
            if (covered[row * columns + column]) {
                ++column;
                continue;
            }
            const std::size_t first = column;
            while (column < columns && !covered[row * columns + column]) ++column;
            const auto run = std::pair(first, column);
            if (const auto above = open.find(run); above != open.end()) {
                left[above->second].max.y = zs[row + 1];
                stillOpen[run] = above->second;
            } else {
                stillOpen[run] = left.size();
                left.push_back({{xs[first], zs[row]}, {xs[column], zs[row + 1]}});
            }
        }
        // A run that this row did not repeat drops out here, so its rectangle cannot grow on
        // across a gap.
        open.swap(stillOpen);
        stillOpen.clear();
    }
    return left;
}

} // namespace

// Worked out once for an instance and shared by all its pieces. `mirrored` tells AddFacing that
// the matrix reverses the winding.
struct DrawList::Placement {
    glm::mat4x3 points;
    glm::mat3 normals;
    bool mirrored;
};

void DrawList::Gather(const Camera& camera) {
    Begin(camera);
    for (const Ref<Renderable>& renderable : Roster<Renderable>::All()) {
        if (camera.layers.Has(renderable->Object().Layer())) renderable->Draw(*this);
    }
    for (const Ref<Light>& light : Roster<Light>::All()) {
        if (camera.layers.Has(light->Object().Layer())) AddLamp(*light);
    }
    UncoverLowestSheet();
    SortEffects();
}

void DrawList::Begin(const Camera& camera) {
    // The kinds stay in the map for the next view, so a batch found there may be empty.
    for (auto& [kind, batch] : surfaces) batch.Clear();
    effects.Clear();
    ground.Clear();
    sprites.clear();
    lamps.clear();
    m_effectGroups.clear();
    m_sheets.clear();

    daylight = Sun::Current();
    daylight.direction = Normalized(daylight.direction);
    // How far a shadow moves along the ground for each unit of height. Light along (0.6, -0.8, 0)
    // gives 0.75 in x, so the shadow of a point 2 high lies 1.5 away.
    m_shadowPerHeight = Flat(daylight.direction) / std::max(-daylight.direction.y, LOWEST_SUN);
    m_eye = camera.Object().Position();
    m_eyeRotation = camera.Object().Rotation();
    // A point is in view while -w <= x <= w, and likewise for y, so each sum or difference of rows
    // is a plane that is positive inside: left, right, bottom and top. Near and far are not
    // tested.
    const Mat4 rows = glm::transpose(camera.ViewProjection());
    const std::array<Vec4, 4> planes{rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
    for (std::size_t i = 0; i < planes.size(); ++i) m_sides[i] = {planes[i], glm::abs(Vec3(planes[i]))};
}

// Tests the corner furthest inwards against each plane, so a box is refused only when it lies
// wholly outside one of them; some boxes just past a corner of the view still pass. The planes
// need no normalizing, as only the sign counts.
bool DrawList::Sees(const Bounds& bounds) const {
    const Vec4 center(bounds.Center(), 1);
    const Vec3 half = bounds.Size() / 2.0f;
    return std::ranges::all_of(
        m_sides, [&](const Side& side) { return glm::dot(side.plane, center) + glm::dot(side.reach, half) >= 0; });
}

Vec3 DrawList::ShadowOf(Vec3 point) const { return Flat(point) + m_shadowPerHeight * std::max(point.y, 0.0f); }

// The highest point's shadow moves furthest, so the box is stretched by that move towards the side
// the light casts to, and by the spread on every side.
Bounds DrawList::ShadowOf(const Bounds& bounds) const {
    const Vec3 cast = m_shadowPerHeight * std::max(bounds.max.y, 0.0f);
    return {Flat(bounds.min) + glm::min(cast, 0.0f) - SHADOW_SPREAD,
            Flat(bounds.max) + glm::max(cast, 0.0f) + SHADOW_SPREAD};
}

void DrawList::Add(const ModelInstance& instance) {
    const Bounds extent = Transformed(instance.model.Extent(), instance.matrix);
    const float presence = Clamp01(instance.parameters.color.a) * (1 - instance.parameters.death);
    const bool casts = instance.castsShadow && instance.material == Material::Solid;
    // A model outside the view stays if its shadow may fall into it. One that is wholly clear or
    // wholly dissolved adds neither surface nor shadow.
    if (presence <= 0 || !(Sees(extent) || (casts && Sees(ShadowOf(extent))))) return;

    const Placement placement{instance.matrix, NormalMatrix(instance.matrix), IsMirroring(instance.matrix)};
    const std::vector<Piece>& pieces = instance.model.Pieces();
    // Coats go with pieces by index, so an instance needs at least as many of them as its model
    // has pieces.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Bounds bounds = Transformed(pieces[i].bounds, instance.matrix);
        if (Sees(bounds)) AddPiece(pieces[i], instance.coats[i], bounds, instance, placement);
        if (casts && bounds.max.y > GROUND_HEIGHT && Sees(ShadowOf(bounds))) {
            AddShadow(pieces[i].silhouette, bounds, presence * instance.coats[i].color.a, placement);
        }
    }
}

void DrawList::AddPiece(const Piece& piece, const Coat& coat, const Bounds& bounds, const ModelInstance& instance,
                        const Placement& placement) {
    const MaterialParameters& parameters = instance.parameters;
    const Color tint = piece.glow > 0 ? parameters.color * parameters.emissive : parameters.color;
    const Color color = coat.color * tint;
    const float flash = FlashOf(parameters.hit);
    // Only the colour is blended with the flash; the last byte holds the glow or the pattern's
    // size and must come through as it was passed.
    const auto flashed = [&](Color own, float last) {
        return Bytes(Lerp(own, Color{}, flash).WithAlpha(last).ToVec4());
    };
    const Finish finish = FinishOf(instance, color.a, bounds);
    const float amount = Clamp01(finish == Finish::Dissolving ? parameters.death : color.a);

    // Filled once for the whole piece, since from point to point only the position and the normal
    // differ, and for a ripple the detail.
    SurfaceVertex vertex{.color = flashed(color, std::max(piece.glow, flash)),
                         .detail = flashed(coat.patternColor * tint, piece.patternSize / LARGEST_PATTERN)};
    // Signed bytes hold -1 to 1 as -127 to 127, and the fraction is cut off: an opacity of 0.5
    // becomes 63.
    const auto amountByte = static_cast<std::int8_t>(amount * 127.0f);
    const auto [points, normals, mirrored] = placement; // see Extend
    Batch<SurfaceVertex>& batch = surfaces[{finish, piece.pattern}];
    SurfaceVertex* out = Extend(batch, piece.mesh.points.size()).data();
    for (const auto& [position, normal] : piece.mesh.points) {
        vertex.position = points * Vec4(position, 1);
        vertex.normal = glm::i8vec4(glm::i8vec3(Normalized(normals * normal) * 127.0f), amountByte);
        if (finish == Finish::Ripple) {
            // With a radius of 2, a point 4 away along x gives 4 / (2 * 4) = 0.5, which is moved
            // to 0.75 and stored as the byte 191.
            const Vec3 way = (vertex.position - parameters.sphereCenter) / (parameters.sphereRadius * RIPPLE_REACH);
            vertex.detail = Bytes({way * 0.5f + 0.5f, instance.age / RIPPLE_SECONDS});
        }
        *out++ = vertex;
    }
    const std::size_t firstIndex = batch.indices.size();
    AddFacing(batch, piece.mesh, m_eye, placement.mirrored);
    if (finish == Finish::Ground && piece.mesh.points.size() == 4) NoteSheet({finish, piece.pattern}, firstIndex);
}

// Of a piece of four corners, the latest in the batch.
void DrawList::NoteSheet(SurfaceKind kind, std::size_t firstIndex) {
    const Batch<SurfaceVertex>& batch = surfaces[kind];
    // A sheet that faces away from the eye has left no indices; it hides nothing and needs no
    // cutting.
    if (batch.indices.size() - firstIndex != 6) return;
    const std::span corners(batch.vertices.end() - 4, batch.vertices.end());
    if (const std::optional<Rect> area = LevelRectangle(corners)) {
        // The place in the indices stays right because they only grow until UncoverLowestSheet
        // cuts them.
        m_sheets.push_back({*area, corners[0].position.y, kind, firstIndex});
    }
}

void DrawList::UncoverLowestSheet() {
    if (m_sheets.size() < 2) return;
    const Sheet lowest = *std::ranges::min_element(m_sheets, {}, &Sheet::height);
    const Vec2 eye(m_eye.x, m_eye.z);
    std::vector<Rect> holes;
    for (const Sheet& sheet : m_sheets) {
        // Leaves out the lowest itself and what lies level with it. A sheet at or above the eye
        // hides nothing beneath it, and would make the divisor below zero or negative.
        if (sheet.height < lowest.height + SHEET_TOLERANCE || sheet.height >= m_eye.y) continue;
        // What it hides of the lowest, whose plane is further from the eye.
        const float stretch = (m_eye.y - lowest.height) / (m_eye.y - sheet.height);
        // Lines from the eye past the sheet's edges meet the lower plane further out. With the eye
        // at 10, the sheet at 2 and the lowest at 0, the stretch is 10 / 8 = 1.25: an edge 4 away
        // from the point under the eye hides as far as 5, less the overlap.
        const Rect hole{eye + (sheet.area.min - eye) * stretch + SHEET_OVERLAP,
                        eye + (sheet.area.max - eye) * stretch - SHEET_OVERLAP};
        // The overlap may shrink the hole of a small sheet to nothing.
        if (hole.min.x < hole.max.x && hole.min.y < hole.max.y) holes.push_back(hole);
    }
    if (holes.empty()) return;

    Batch<SurfaceVertex>& batch = surfaces[lowest.kind];
    // The new corners take their normal, colour and detail from one of the old; only the position
    // is replaced.
    SurfaceVertex corner = batch.vertices[batch.indices[lowest.firstIndex]];
    // Moves the later indices of this batch six places forward, so sheets noted after this one no
    // longer point at their triangles. This may therefore run only once after each Begin.
    batch.indices.erase(batch.indices.begin() + static_cast<std::ptrdiff_t>(lowest.firstIndex),
                        batch.indices.begin() + static_cast<std::ptrdiff_t>(lowest.firstIndex + 6));
    for (const Rect& part : Uncovered(lowest.area, holes)) {
        AddQuadIndices(batch.indices, batch.NextIndex());
        // In the corner order that AddQuadIndices expects. Holes that cover the whole area leave
        // no parts, and the sheet is then not drawn at all.
        for (const Vec2& point : {part.min, Vec2(part.max.x, part.min.y), Vec2(part.min.x, part.max.y), part.max}) {
            corner.position = {point.x, lowest.height, point.y};
            batch.vertices.push_back(corner);
        }
    }
}

void DrawList::AddShadow(const Mesh& silhouette, const Bounds& bounds, float strength, const Placement& placement) {
    const Vec3 center = bounds.Center();
    // Only a piece that reaches down to the ground is widened; the shadow of one in the air keeps
    // its outline.
    const float spread = bounds.min.y < GROUND_HEIGHT ? SHADOW_SPREAD : 0;
    const glm::mat4x3 points = placement.points; // see Extend
    GroundVertex* out = Extend(ground, silhouette.points.size()).data();
    for (const Mesh::Point& point : silhouette.points) {
        const Vec3 position = points * Vec4(point.position, 1);
        // At a strength of 1, a point on the ground gives 1, one 4.5 up gives 0.5, and from 5.4 up
        // it stays at 0.4.
        const float darkness = strength * std::max(1 - position.y / SHADOW_FADE_HEIGHT, FAINTEST_SHADOW);
        // Moves a point away from the centre by its own offset, but by no more than the spread
        // along each axis, so points near the middle move least.
        const Vec3 outward = glm::clamp(Flat(position - center), -spread, spread);
        *out++ = {ShadowOf(position) + outward, Bytes({0, 0, 0, darkness})};
    }
    // The vertices lie flat by now, so a viewer above keeps just the triangles that wind upwards.
    // A closed convex silhouette thus leaves a single layer instead of a top and an underside.
    AddFacing(ground, silhouette, center + UP * SHADOW_FADE_HEIGHT, placement.mirrored);
}

void DrawList::AddLamp(const Light& light) {
    const Vec3 position = light.Object().Position();
    if (light.intensity <= 0 || light.range <= 0 || !Sees({position - light.range, position + light.range})) return;
    const Vec3 color = Vec3(light.color.ToVec4()) * light.intensity;
    lamps.push_back({position, light.range, color});

    // The sphere of the lamp's range cuts the ground in a circle. With a range of 5 and the lamp 3
    // up, the height is 0.6, the radius 5 * sqrt(1 - 0.36) = 4, and the centre gets 0.64 of the
    // colour. From a height of the full range the circle is a mere point.
    const float height = Clamp01(std::abs(position.y) / light.range);
    const float radius = light.range * std::sqrt(1 - height * height);
    // Taken before the centre is pushed, since the whole fan counts from it.
    const std::uint32_t center = ground.NextIndex();
    ground.vertices.push_back({Flat(position), Bytes({color * (1 - height * height), 0})});
    for (std::uint32_t side = 0; side < LAMP_SIDES; ++side) {
        const Vec3 out = AngleAxis(360.0f * static_cast<float>(side) / LAMP_SIDES, UP) * FORWARD;
        // The rim has no light, so that interpolation fades the lamp out towards it.
        ground.vertices.push_back({Flat(position) + out * radius, {}});
        // The remainder closes the fan: the last side, 15, joins rim vertex 15 with rim vertex 0.
        ground.indices.insert(ground.indices.end(), {center, center + 1 + side, center + 1 + (side + 1) % LAMP_SIDES});
    }
}

// Opens an empty group, which the quads and ribbon edges after it extend; one must be open before
// either is added. The distance is negated so that ascending order starts with the furthest.
void DrawList::BeginEffect(Vec3 position, int order) {
    m_effectGroups.push_back({order, -Distance(position, m_eye), effects.indices.size(), effects.indices.size()});
}

void DrawList::Add(const EffectQuad& quad, const Sprite* sprite) {
    // Half the size of a box along the axes that holds all four corners, however the quad is
    // turned.
    const Vec3 reach = glm::abs(quad.right) + glm::abs(quad.up);
    if (quad.color.a <= 0 || !Sees({quad.center - reach, quad.center + reach})) return;
    if (sprite) sprites.push_back({sprite, effects.NextIndex()});
    AddQuadIndices(effects.indices, effects.NextIndex());
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        effects.vertices.push_back({quad.center + quad.right * corner.x + quad.up * corner.y,
                                    sprite ? corner * 0.5f + 0.5f : corner, Premultiplied(quad.color, quad.additive),
                                    sprite ? ATLAS_SHAPE : static_cast<float>(quad.shape)});
    }
    m_effectGroups.back().endIndex = effects.indices.size();
}

// Each edge adds two vertices, and a joined one makes a quad with the two before them. Those must
// still be the last in the batch, so nothing else may come between, and the first edge of a ribbon
// must not be joined.
void DrawList::AddRibbonEdge(Vec3 center, Vec3 across, Color color, float additive, Shape shape, bool joined) {
    if (joined) AddQuadIndices(effects.indices, effects.NextIndex() - 2);
    for (const float side : {-1.0f, 1.0f}) {
        effects.vertices.push_back(
            {center + across * side, {side, 0}, Premultiplied(color, additive), static_cast<float>(shape)});
    }
    m_effectGroups.back().endIndex = effects.indices.size();
}

void DrawList::SortEffects() {
    // Stable, so that groups equal in order and distance are drawn in the order in which they were
    // begun.
    std::ranges::stable_sort(m_effectGroups, {},
                             [](const EffectGroup& group) { return std::pair(group.order, group.nearness); });
    m_sortedIndices.clear();
    // Moves whole groups; within each, the triangles stay in the order in which they were added.
    for (const EffectGroup& group : m_effectGroups) {
        m_sortedIndices.insert(m_sortedIndices.end(), effects.indices.data() + group.firstIndex,
                               effects.indices.data() + group.endIndex);
    }
    // From here on the groups' ranges no longer match the indices, so sorting again needs a new
    // Begin. The swap also leaves the old memory to be filled by the next sorting.
    effects.indices.swap(m_sortedIndices);
}

} // namespace vx
