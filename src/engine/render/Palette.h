#pragma once

#include "engine/base/Codec.h"
#include "engine/scene/Component.h"

namespace vx {

// Colours by name. In content: { "coat": "#c33" }, a model whose palette is meant ("@models/palettes/Yard"), or a list
// of those. What a file gives is added to what its base gave.
struct Palette {
    std::optional<Color> Find(std::string_view name) const;

    std::map<std::string, Color, std::less<>> colors;
};

template <> struct Codec<Palette> {
    static void Read(Palette& palette, const Node& node, Reader& reader);
};

// Recolours the models on its object and below it: a variant of a character, or a dungeon's rooms. The nearest wins.
class Paint : public Component {
public:
    static void Describe(TypeBuilder<Paint>& type);

    Palette palette;
};

} // namespace vx
