#pragma once

#include "engine/content/Asset.h"
#include "engine/render/Mesh.h"
#include "engine/render/Palette.h"

namespace vx {

// Painted over a piece in world units, so that it keeps its size on a floor of any extent.
enum class Pattern { None, Checker, Tiles, Bricks, Plates, Stripes, Blotches };

// A colour that a palette may replace by its name; one that was written as a value has none.
struct Swatch {
    std::string name;
    Color color;
};

template <> struct Codec<Swatch> {
    static void Read(Swatch& swatch, const Node& node, Reader& reader);
};

// One primitive of a model, in its place.
struct Piece {
    Mesh mesh;
    Mesh silhouette; // a coarse form that casts the shadow; empty where none would be noticed
    Bounds bounds;
    Swatch color;
    Swatch patternColor;
    float shade = 1;
    float patternShade = 1;
    float glow = 0;
    Pattern pattern = Pattern::None;
    float patternSize = 1;
};

// The colours in which one piece is drawn.
struct Coat {
    Color color, patternColor;
};

struct ModelPart;

// Something to draw, put together from coloured primitives: a file under content/models. docs/content.md has the
// format.
class Model : public Asset {
public:
    static void Describe(TypeBuilder<Model>& type);
    Model();
    ~Model() override;

    const Palette& Colors() const { return m_palette; }
    const std::vector<Piece>& Pieces() const { return m_pieces; }
    const Bounds& Extent() const { return m_extent; }
    // One for each piece.
    const std::vector<Coat>& OwnCoats() const { return m_ownCoats; }
    std::vector<Coat> CoatsWith(const Palette& overrides) const;

private:
    void OnLoaded() override;

    Palette m_palette;
    std::vector<ModelPart> m_parts;
    std::vector<Piece> m_pieces;
    std::vector<Coat> m_ownCoats;
    Bounds m_extent;
};

} // namespace vx
