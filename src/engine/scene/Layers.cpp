/*
 * Turns layer names into numbers and bit masks. A layer's number is its position in the list
 * passed to SetNames, and masks keep only bits, so one that is already built does not follow a
 * later change of names.
 */
#include "engine/scene/Layers.h"

namespace vx {

void Layers::SetNames(std::vector<std::string> names) {
    if (names.size() > COUNT) Fail("there can be no more than {} layers", COUNT);
    World::Get<Layers>().m_names = std::move(names);
}

std::optional<int> Layers::Find(std::string_view name) {
    const std::vector<std::string>& names = World::Get<Layers>().m_names;
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(static_cast<int>(found - names.begin()));
}

int Layers::Index(std::string_view name) {
    const std::optional<int> index = Find(name);
    if (!index) Fail("there is no layer \"{}\"", name);
    return *index;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask{0};
    // The name at position 3 sets bit 3, which adds 8. The unsigned 1 leaves room for bit 31.
    for (const std::string_view name : names) mask.bits |= 1u << Layers::Index(name);
    return mask;
}

void Codec<LayerIndex>::Read(LayerIndex& layer, const Node& node, Reader&) {
    // Find rather than Index, so that the failure is reported through the node.
    const std::optional<int> index = Layers::Find(node.Text());
    if (!index) node.Fail("there is no such layer");
    layer.index = *index;
}

void Codec<LayerMask>::Read(LayerMask& mask, const Node& node, Reader& reader) {
    mask.bits = 0;
    for (const Node& name : node.Items()) mask.bits |= 1u << ReadValue<LayerIndex>(name, reader);
}

} // namespace vx
