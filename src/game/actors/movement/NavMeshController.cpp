/*
 * Builds one walkable surface per agent type on the dungeon's parent, and lets platforms carry
 * actors by making them children.
 */
#include "game/actors/movement/NavMeshController.h"

#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "game/actors/ActorController.h"
#include "game/actors/movement/NavigationService.h"

namespace vx::game {

// A further call would add three more surfaces to the object.
void NavMeshController::Initialize() {
    for (const std::string_view agentType : {NavigationService::PLAYER_AGENT_TYPE, NavigationService::ENEMY_AGENT_TYPE,
                                             NavigationService::BOSS_AGENT_TYPE}) {
        CreateNavMeshSurfaceForAgentTypeId(Object(), agentType).Build();
    }
}

NavSurface& NavMeshController::CreateNavMeshSurfaceForAgentTypeId(GameObject& object, std::string_view agentType) {
    return m_navigationService->CreateNavMeshSurfaceForAgentTypeId(object, agentType);
}

void PlatformAttach::OnTriggerEnter(Collider& other) {
    if (other.GetComponent<ActorController>()) other.Object().SetParent(&Object(), Keep::WorldPose);
}

void PlatformAttach::OnTriggerExit(Collider& other) {
    // An actor that has already stepped onto another platform has a new parent, and leaving this
    // one must not undo that.
    if (other.Object().Parent() == &Object() && other.GetComponent<ActorController>()) {
        other.Object().SetParent(nullptr, Keep::WorldPose);
    }
}

void PlatformAttach::Update() {
    // The platform moves, so its surfaces are built anew each frame.
    for (const auto& surface : GetComponents<NavSurface>()) surface->Build();
}

} // namespace vx::game
