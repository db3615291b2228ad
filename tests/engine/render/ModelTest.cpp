/*
 * Parses models from short JSON parts and checks the geometry and colours that come out. Shapes
 * are judged by their enclosed volume, placement by bounds and piece counts, palettes by the final
 * coats, and faulty parts by the error they raise.
 */
#include "engine/render/Model.h"
#include "engine/render/RenderTypes.h"
#include "support/WorldTest.h"

namespace vx {
namespace {

class ModelTest : public WorldTest {
protected:
    ModelTest() { RegisterRenderTypes(types); }

    const Model& WithPart(std::string_view part) {
        Open();
        return *Content::ParseAsset(fmt::format(R"({{"type": "Model", "parts": [{}]}})", part)).As<Model>();
    }
};

// Comes out right only for a closed surface whose triangles all face outwards.
float VolumeOf(const Model& model) {
    float volume = 0;
    for (const Piece& piece : model.Pieces()) {
        // Each triangle adds the signed volume of the tetrahedron it forms with the origin. The
        // shift moves the surface off the origin, where a missing face in a plane through it would
        // add nothing and go unnoticed. For a closed surface the shift cancels out.
        const auto corner = [&](int index) { return piece.mesh.points[index].position + 3.0f; };
        for (const auto [a, b, c] : piece.mesh.triangles)
            volume += glm::dot(corner(a), glm::cross(corner(b), corner(c))) / 6;
    }
    return volume;
}

TEST_F(ModelTest, PrimitivesAreClosedFaceOutwardsAndHaveTheirSize) {
    // The volumes follow from the sizes. The capsule is a cylinder of length 1 and a whole sphere,
    // PI + 4 PI / 3. The torus has a ring radius of 1 and a six-sided tube, 0.6495 being the area
    // of a hexagon of radius 0.5. The last wedge holds 0.5 and is mirrored twice into four. The 2
    // percent allow for flat sides and small bevels.
    const std::pair<const char*, float> CASES[] = {
        {R"({"box": [1, 2, 3], "bevel": 0})", 6},
        {R"({"box": 2, "bevel": 1e-2})", 8},
        {R"({"box": [1, 3], "bevel": 0, "taper": 0, "lean": [1, 0]})", 1},
        {R"({"wedge": [1, 2, 3]})", 3},
        {R"({"cylinder": [2, 1], "sides": 64, "bevel": 0, "hole": 0.5})", 0.75f * PI},
        {R"({"cone": [2, 3], "sides": 64})", PI},
        {R"({"sphere": [2, 4, 6], "sides": 64})", 8 * PI},
        {R"({"dome": [2, 1], "sides": 64, "faceted": true})", 2 * PI / 3},
        {R"({"capsule": [2, 3], "sides": 64})", 7 * PI / 3},
        {R"({"torus": [3, 1], "sides": 64})", 2 * PI * 0.6495f},
        {R"({"lathe": [[0, 0], [1, 0], [1, 1], [0, 1]], "sides": 64})", PI},
        {R"({"prism": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2})", 6},
        {R"({"wedge": 1, "at": [2, 0, 1], "mirror": "xz"})", 2},
    };
    for (const auto& [part, volume] : CASES) EXPECT_NEAR(VolumeOf(WithPart(part)), volume, volume * 0.02f) << part;
}

TEST_F(ModelTest, PartsArePlacedThenRepeatedThenMirrored) {
    const Model& grid = WithPart(R"({"box": 1, "on": [1, 0, 0], "mirror": "x",
        "repeat": [{"count": 3, "step": [1, 0, 0]}, {"count": 2, "step": [0, 0, 4]}]})");
    // Three by two copies, mirrored once, make 12. The last step reaches x 3.5 and its mirror
    // image -3.5; mirroring first would have ended at -1.5.
    EXPECT_EQ(grid.Pieces().size(), 12u);
    EXPECT_THAT(grid.Extent().min, IsNear(Vec3(-3.5f, 0, -0.5f), 1e-4f));
    EXPECT_THAT(grid.Extent().max, IsNear(Vec3(3.5f, 1, 4.5f), 1e-4f));

    const Model& ring = WithPart(R"({"box": 1, "at": [0, 0, 2], "repeat": {"count": 4, "turn": [0, 90, 0]}})");
    // The turn is about the origin and comes after the placing, so the second copy swings from z 2
    // to x 2.
    EXPECT_THAT(ring.Pieces()[1].bounds.Center(), IsNear(Vec3(2, 0, 0), 1e-4f));
}

TEST_F(ModelTest, PalettesReachIntoDerivedAndNestedModels) {
    AddFile("models/Lamp.json", R"({"palette": {"pole": "#111", "bulb": "#ff0"},
        "parts": [{"box": 1, "color": "pole"}, {"box": 1, "color": "bulb"}]})");
    AddFile("models/Street.json", R"({"parts": [{"model": "@models/Lamp", "palette": {"bulb": "#f00"}}]})");
    AddFile("models/Blues.json", R"({"palette": {"pole": "#00f", "bulb": "#00f"}})");
    AddFile("models/BlueStreet.json", R"({"base": "@models/Street", "palette": "@models/Blues"})");
    AddFile("models/BlueLamp.json", R"({"base": "@models/Lamp", "palette": {"pole": "#00f"}})");
    Open();
    const auto colorsOf = [](std::string_view path) {
        const std::vector<Coat>& coats = Content::Load<Model>(path).OwnCoats();
        return std::pair(coats[0].color, coats[1].color);
    };
    EXPECT_EQ(colorsOf("models/BlueLamp"), std::pair(Color{0, 0, 1}, Color{1, 1, 0}));
    // The outer palette reaches the nested lamp's pole, but the bulb keeps the red that Street
    // sets on the part itself.
    EXPECT_EQ(colorsOf("models/BlueStreet"), std::pair(Color{0, 0, 1}, Color{1, 0, 0}));
}

TEST_F(ModelTest, MistakesAreLoadErrors) {
    // In turn: an unknown colour name, two shapes in one part, no shape at all, a size of zero and
    // an unknown mirror axis.
    for (const char* part : {R"({"box": 1, "color": "caot"})", R"({"box": 1, "sphere": 1})", R"({"at": 1})",
                             R"({"box": [1, 0, 1]})", R"({"box": 1, "mirror": "w"})"}) {
        EXPECT_THROW(WithPart(part), DataError) << part;
    }
}

} // namespace
} // namespace vx
