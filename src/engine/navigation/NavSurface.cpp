/*
 * Build collects the floors below a surface's object, hands them to the mesh of its agent type and
 * rebuilds that mesh on the spot; disabling the surface hands over an empty list instead.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/base/Describe.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace vx {

void NavSurface::Describe(TypeBuilder<NavSurface>& type) {
    type.Field("agentType", &NavSurface::m_agentType)
        .Field("layers", &NavSurface::m_layers)
        .Method("Build", &NavSurface::Build);
}

int NavSurface::AgentTypeId() const { return AgentTypeNamed(m_agentType); }

void NavSurface::SetAgentTypeId(int id) { m_agentType = GetService<NavigationSettings>().AgentTypes().at(id).name; }

void NavSurface::Build() {
    std::vector<Solid> floors;
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>()) {
        const bool solid = collider->IsEnabled() && !collider->IsTrigger();
        if (solid && m_layers.Has(collider->Object().Layer())) floors.push_back(collider->WorldSolid());
    }
    NavMesh& mesh = World::Get<NavMeshes>().Of(AgentTypeId());
    physics::CatchUp();
    mesh.SetFloors(*this, std::move(floors));
    // Runs until no tile is out of date, so it also finishes tiles that something other than this
    // surface has marked.
    while (mesh.RebuildTile()) {
    }
}

// This marks tiles but rebuilds none: that is left to later calls of RebuildTile.
void NavSurface::OnDisable() { World::Get<NavMeshes>().Of(AgentTypeId()).SetFloors(*this, {}); }

} // namespace vx
