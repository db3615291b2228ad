#pragma once

#include "engine/base/Codec.h"
#include "engine/scene/World.h"

#include <cstdint>

namespace vx {

// The names of the layers, from content/layers.json. Layer 0 is where objects start.
class Layers : public System {
public:
    static constexpr int COUNT = 32;

    static void SetNames(std::vector<std::string> names);
    static std::optional<int> Find(std::string_view name);
    static int Index(std::string_view name); // throws for an unknown name

private:
    std::vector<std::string> m_names{"Default"};
};

// A field that holds one layer. In content: its name.
struct LayerIndex {
    int index = 0;

    operator int() const { return index; }
};

// A set of layers; every layer by default. In content: a list of names.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static LayerMask Of(std::initializer_list<std::string_view> names);
    bool Has(int layer) const { return (bits >> layer) & 1u; }
    LayerMask operator~() const { return {~bits}; }
};

template <> struct Codec<LayerIndex> {
    static void Read(LayerIndex& layer, const Node& node, Reader& reader);
};

template <> struct Codec<LayerMask> {
    static void Read(LayerMask& mask, const Node& node, Reader& reader);
};

} // namespace vx
