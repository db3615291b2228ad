#include "engine/render/ModelPart.h"

#include "engine/base/Describe.h"

#include <glm/gtc/matrix_transform.hpp>

namespace vx {
namespace {

// What a part gets unless it says otherwise. Small things go without detail that nobody would see.
constexpr float BEVEL_SHARE = 0.18f;
constexpr float LARGEST_BEVEL = 0.14f;
constexpr float SMALLEST_BEVELLED_BOX = 0.12f;
constexpr float SMALLEST_BEVELLED_CYLINDER = 0.3f;
constexpr float SMALLEST_SHADOW = 0.3f;
constexpr float PATTERN_SHADE = 0.9f;
constexpr int MOST_FACETED_SIDES = 6;
constexpr int MOST_SIDES = 64;

int DefaultSides(float diameter) { return diameter < 0.35f ? 8 : diameter < 1.5f ? 12 : 20; }

Swatch LookUp(Swatch swatch, const Palette& colors) {
    if (swatch.name.empty()) return swatch;
    const std::optional<Color> color = colors.Find(swatch.name);
    if (!color) Fail("the palette has no colour \"{}\"", swatch.name);
    return {swatch.name, *color};
}

// A colour that the nesting part sets is final; the others stay open to palettes further out.
void Repaint(Swatch& swatch, const Palette& ofPart, const Palette& ofModel) {
    if (const std::optional<Color> color = ofPart.Find(swatch.name)) swatch = {"", *color};
    swatch.color = ofModel.Find(swatch.name).value_or(swatch.color);
}

std::vector<Mat4> Copied(const std::vector<Mat4>& placements, const Mat4& step, int count) {
    std::vector<Mat4> copies;
    for (Mat4 placement : placements) {
        for (int i = 0; i < count; ++i, placement = step * placement) copies.push_back(placement);
    }
    return copies;
}

} // namespace

void Codec<Dimensions>::Read(Dimensions& dimensions, const Node& node, Reader& reader) {
    if (node.IsList() && node.Items().size() == 2) {
        const Vec2 size = ReadValue<Vec2>(node, reader);
        dimensions.size = {size, size.x};
    } else {
        dimensions.size = ReadValue<Vec3>(node, reader);
    }
    if (glm::any(glm::lessThanEqual(dimensions.size, Vec3(0)))) node.Fail("a size must be above zero");
}

void Codec<Repetitions>::Read(Repetitions& repetitions, const Node& node, Reader& reader) {
    repetitions.list = node.IsList() ? ReadValue<std::vector<Repetition>>(node, reader)
                                     : std::vector{ReadValue<Repetition>(node, reader)};
}

void Repetition::Describe(TypeBuilder<Repetition>& type) {
    type.Field("count", &Repetition::count).Field("step", &Repetition::step).Field("turn", &Repetition::turn);
}

void ModelPart::Describe(TypeBuilder<ModelPart>& type) {
    type.Field("box", &ModelPart::box)
        .Field("wedge", &ModelPart::wedge)
        .Field("cylinder", &ModelPart::cylinder)
        .Field("cone", &ModelPart::cone)
        .Field("sphere", &ModelPart::sphere)
        .Field("dome", &ModelPart::dome)
        .Field("capsule", &ModelPart::capsule)
        .Field("torus", &ModelPart::torus)
        .Field("disc", &ModelPart::disc)
        .Field("quad", &ModelPart::quad)
        .Field("lathe", &ModelPart::lathe)
        .Field("prism", &ModelPart::prism)
        .Field("model", &ModelPart::model)
        .Field("parts", &ModelPart::parts)
        .Field("bevel", &ModelPart::bevel)
        .Field("sides", &ModelPart::sides)
        .Field("faceted", &ModelPart::faceted)
        .Field("hole", &ModelPart::hole)
        .Field("depth", &ModelPart::depth)
        .Field("taper", &ModelPart::taper)
        .Field("lean", &ModelPart::lean)
        .Field("at", &ModelPart::at)
        .Field("on", &ModelPart::on)
        .Field("rotate", &ModelPart::rotate)
        .Field("scale", &ModelPart::scale)
        .Field("repeat", &ModelPart::repeat)
        .Field("mirror", &ModelPart::mirror)
        .Field("color", &ModelPart::color)
        .Field("patternColor", &ModelPart::patternColor)
        .Field("palette", &ModelPart::palette)
        .Field("shade", &ModelPart::shade)
        .Field("glow", &ModelPart::glow)
        .Field("pattern", &ModelPart::pattern)
        .Field("patternSize", &ModelPart::patternSize)
        .Field("shadow", &ModelPart::shadow);
}

std::vector<Piece> ModelPart::Build(const Palette& colors, const Swatch& inherited) const {
    if (KindCount() != 1) Fail("a part is exactly one of: a primitive, a \"model\", a group of \"parts\"");
    const std::vector<Piece> contents = Contents(colors, color ? LookUp(*color, colors) : inherited);

    std::vector<Piece> pieces;
    for (const Mat4& placement : Placements(ExtentOf(contents))) {
        for (Piece piece : contents) {
            piece.mesh.Transform(placement);
            piece.silhouette.Transform(placement);
            if (!shadow) piece.silhouette = {};
            piece.bounds = piece.mesh.Extent();
            piece.shade *= shade;
            piece.glow = std::max(piece.glow, glow);
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

int ModelPart::KindCount() const {
    return !!box + !!wedge + !!cylinder + !!cone + !!sphere + !!dome + !!capsule + !!torus + !!disc + !!quad +
           (lathe.size() >= 2) + (prism.size() >= 3) + !!model + !parts.empty();
}

std::vector<Piece> ModelPart::Contents(const Palette& colors, const Swatch& swatch) const {
    if (!model && parts.empty()) return {Primitive(colors, swatch)};

    std::vector<Piece> pieces = model ? model->Pieces() : std::vector<Piece>();
    for (const ModelPart& part : parts) std::ranges::move(part.Build(colors, swatch), std::back_inserter(pieces));
    for (Piece& piece : pieces) {
        Repaint(piece.color, palette, colors);
        Repaint(piece.patternColor, palette, colors);
    }
    return pieces;
}

Piece ModelPart::Primitive(const Palette& colors, const Swatch& swatch) const {
    Piece piece{.mesh = ShapedMesh(Detail::Full),
                .color = swatch,
                .patternColor = patternColor ? LookUp(*patternColor, colors) : swatch,
                .patternShade = patternColor ? 1 : PATTERN_SHADE,
                .pattern = pattern,
                .patternSize = patternSize};
    if (faceted.value_or(sides && *sides <= MOST_FACETED_SIDES)) piece.mesh.Facet();
    piece.bounds = piece.mesh.Extent();
    if (Length(piece.bounds.Size() * scale) >= SMALLEST_SHADOW) piece.silhouette = ShapedMesh(Detail::Silhouette);
    return piece;
}

Mesh ModelPart::BareMesh(Detail detail) const {
    const auto sidesOf = [&](const std::optional<Dimensions>& round) { return SidesFor(round->size.x, detail); };
    if (box) return Mesh::Box(box->size, BevelFor(box->size, SMALLEST_BEVELLED_BOX, detail));
    if (wedge) return Mesh::Box(wedge->size, 0);
    if (cylinder) {
        const float edge = BevelFor(cylinder->size, SMALLEST_BEVELLED_CYLINDER, detail);
        return Mesh::Cylinder(cylinder->size, sidesOf(cylinder), edge, hole);
    }
    if (cone) return Mesh::Cylinder(cone->size, sidesOf(cone), 0, 0);
    if (sphere) return Mesh::Sphere(sphere->size, sidesOf(sphere));
    if (dome) return Mesh::Dome(dome->size, sidesOf(dome));
    if (capsule) return Mesh::Capsule(capsule->size, sidesOf(capsule));
    if (torus) return Mesh::Torus(torus->size, sidesOf(torus));
    if (disc) return Mesh::Disc(*disc, SidesFor(2 * disc->x, detail), hole); // sides come cheap on a flat thing
    if (quad) return Mesh::Quad(*quad);
    if (!lathe.empty()) return Mesh::Lathe(lathe, SidesFor(2 * std::ranges::max(lathe, {}, &Vec2::x).x, detail));
    return Mesh::Prism(prism, depth);
}

Mesh ModelPart::ShapedMesh(Detail detail) const {
    Mesh mesh = BareMesh(detail);
    if (wedge) {
        mesh.Taper({taper.x, 0}, lean - Vec2(0, wedge->size.z / 2));
    } else {
        mesh.Taper(cone ? Vec2(0) : taper, lean);
    }
    return mesh;
}

int ModelPart::SidesFor(float diameter, Detail detail) const {
    const int full = std::clamp(sides.value_or(DefaultSides(diameter)), 3, MOST_SIDES);
    return detail == Detail::Full ? full : std::min(full, DefaultSides(diameter) / 2 + 1);
}

float ModelPart::BevelFor(Vec3 size, float smallestBevelled, Detail detail) const {
    if (detail == Detail::Silhouette) return 0;
    const float thinnest = std::min({size.x, size.y, size.z});
    const float automatic = thinnest < smallestBevelled ? 0 : std::min(thinnest * BEVEL_SHARE, LARGEST_BEVEL);
    return std::clamp(bevel.value_or(automatic), 0.0f, thinnest / 2);
}

std::vector<Mat4> ModelPart::Placements(const Bounds& extent) const {
    const Mat4 identity(1);
    const Mat4 toPivot = glm::translate(identity, {0, on ? -extent.min.y : 0, 0});
    std::vector placements{glm::translate(identity, on.value_or(at)) * glm::scale(glm::mat4_cast(rotate), scale) *
                           toPivot};
    for (const auto& [count, step, turn] : repeat.list) {
        placements = Copied(placements, glm::translate(identity, step) * glm::mat4_cast(turn), count);
    }
    for (const char axis : mirror) {
        if (axis < 'x' || axis > 'z') Fail("\"mirror\" takes the letters x, y and z");
        Vec3 flip(1);
        flip[axis - 'x'] = -1;
        placements = Copied(placements, glm::scale(identity, flip), 2);
    }
    return placements;
}

Bounds ExtentOf(const std::vector<Piece>& pieces) {
    Bounds extent = pieces.empty() ? Bounds() : pieces.front().bounds;
    for (const Piece& piece : pieces) extent = extent.Including(piece.bounds.min).Including(piece.bounds.max);
    return extent;
}

} // namespace vx
