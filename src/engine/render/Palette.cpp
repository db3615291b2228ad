/*
 * Looks colours up by name and reads palettes from content, where each source is merged by
 * assignment, so that a name given twice keeps its last colour.
 */
#include "engine/render/Palette.h"

#include "engine/base/Describe.h"
#include "engine/render/Model.h"

namespace vx {

std::optional<Color> Palette::Find(std::string_view name) const {
    const auto found = colors.find(name);
    return found == colors.end() ? std::nullopt : std::optional(found->second);
}

void Codec<Palette>::Read(Palette& palette, const Node& node, Reader& reader) {
    if (node.IsList()) {
        // Recurses into the same palette, so order matters: when two items both name "coat", the
        // later one's colour stands.
        for (const Node& item : node.Items()) Read(palette, item, reader);
    } else if (node.IsText()) {
        for (const auto& [name, color] : ReadValue<Ref<Model>>(node, reader)->Colors().colors)
            palette.colors[name] = color;
    } else {
        for (const auto& [name, color] : node.Members())
            palette.colors[std::string(name)] = ReadValue<Color>(color, reader);
    }
}

void Paint::Describe(TypeBuilder<Paint>& type) { type.Field("palette", &Paint::palette); }

} // namespace vx
