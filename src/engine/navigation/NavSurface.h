#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace vx {

// Makes the level tops of the solid colliders at and below its object walkable for one agent type, from the first
// Build until it is disabled. Surfaces of one type join up where they meet.
//
//     "NavSurface": { "agentType": "Enemy", "layers": ["NavMesh"] }
class NavSurface final : public Component {
public:
    static void Describe(TypeBuilder<NavSurface>& type);

    int AgentTypeId() const;
    void SetAgentTypeId(int id);
    void SetFloorLayers(LayerMask layers) { m_layers = layers; }

    // The mesh is up to date when this returns. Building again costs only as much as has changed.
    void Build();

private:
    void OnDisable() override;

    std::string m_agentType;
    LayerMask m_layers;
};

} // namespace vx
