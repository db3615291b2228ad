#include "engine/render/Model.h"

#include "engine/base/Describe.h"
#include "engine/render/ModelPart.h"

namespace vx {

void Codec<Swatch>::Read(Swatch& swatch, const Node& node, Reader& reader) {
    const bool named = node.IsText() && !node.Text().starts_with('#');
    swatch = named ? Swatch{node.Text()} : Swatch{"", ReadValue<Color>(node, reader)};
}

Model::Model() = default;
Model::~Model() = default;

void Model::Describe(TypeBuilder<Model>& type) {
    type.Field("palette", &Model::m_palette).Field("parts", &Model::m_parts);
}

void Model::OnLoaded() {
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        try {
            std::ranges::move(m_parts[i].Build(m_palette, {}), std::back_inserter(m_pieces));
        } catch (const std::runtime_error& error) {
            Fail("parts/{}: {}", i, error.what());
        }
    }
    m_extent = ExtentOf(m_pieces);
    m_ownCoats = CoatsWith({});
}

std::vector<Coat> Model::CoatsWith(const Palette& overrides) const {
    const auto paint = [&](const Swatch& swatch, float shade) {
        return overrides.Find(swatch.name).value_or(swatch.color) * Color{shade, shade, shade};
    };
    std::vector<Coat> coats;
    for (const Piece& piece : m_pieces) {
        coats.push_back({paint(piece.color, piece.shade), paint(piece.patternColor, piece.shade * piece.patternShade)});
    }
    return coats;
}

} // namespace vx
