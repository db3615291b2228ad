#pragma once

#include "engine/render/Model.h"

namespace vx {

// The box around a primitive. In content: [width, height, depth], [width, height] where it is as deep as wide, or one
// number.
struct Dimensions {
    Vec3 size;
};

// Copies of a part, each a step and a turn about the origin further. In content: one, or a list that makes a grid.
struct Repetition {
    static void Describe(TypeBuilder<Repetition>& type);

    int count = 1;
    Vec3 step;
    Quat turn;
};

struct Repetitions {
    std::vector<Repetition> list;
};

// One entry of a model's "parts", as written. It is a primitive, another model or a group of parts.
struct ModelPart {
    static void Describe(TypeBuilder<ModelPart>& type);

    // Colours that it names are looked up in `colors`. Throws when the part makes no sense.
    std::vector<Piece> Build(const Palette& colors, const Swatch& inherited) const;

    std::optional<Dimensions> box, wedge, cylinder, cone, sphere, dome, capsule, torus;
    std::optional<Vec2> disc, quad;
    std::vector<Vec2> lathe, prism;
    Ref<Model> model;
    std::vector<ModelPart> parts;

    std::optional<float> bevel;
    std::optional<int> sides;
    std::optional<bool> faceted;
    float hole = 0;
    float depth = 0.1f;
    Vec2 taper{1, 1};
    Vec2 lean;

    Vec3 at;
    std::optional<Vec3> on;
    Quat rotate;
    Vec3 scale{1};
    Repetitions repeat;
    std::string mirror;

    std::optional<Swatch> color, patternColor;
    Palette palette;
    float shade = 1;
    float glow = 0;
    Pattern pattern = Pattern::None;
    float patternSize = 2;
    bool shadow = true;

private:
    enum class Detail { Full, Silhouette };

    int KindCount() const;
    std::vector<Piece> Contents(const Palette& colors, const Swatch& swatch) const;
    Piece Primitive(const Palette& colors, const Swatch& swatch) const;
    Mesh BareMesh(Detail detail) const;
    Mesh ShapedMesh(Detail detail) const;
    int SidesFor(float diameter, Detail detail) const;
    float BevelFor(Vec3 size, float smallestBevelled, Detail detail) const;
    std::vector<Mat4> Placements(const Bounds& extent) const;
};

template <> struct Codec<Dimensions> {
    static void Read(Dimensions& dimensions, const Node& node, Reader& reader);
};

template <> struct Codec<Repetitions> {
    static void Read(Repetitions& repetitions, const Node& node, Reader& reader);
};

Bounds ExtentOf(const std::vector<Piece>& pieces);

} // namespace vx
