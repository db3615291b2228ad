#pragma once

#include "engine/content/Asset.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"

namespace vx {
class NavSurface;
}

namespace vx::game {

class NavigationService;

// Sits on the parent of a dungeon's zones and makes their floors walkable for every agent type.
class NavMeshController : public Component {
public:
    // Once all zones are in their places.
    void Initialize();
    NavSurface& CreateNavMeshSurfaceForAgentTypeId(GameObject& object, std::string_view agentType);

private:
    ServiceRef<NavigationService> m_navigationService;
};

// A moving platform: carries the actors in its trigger, and keeps its own surfaces under them.
class PlatformAttach : public Component, public ITriggerListener {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Update() override;
};

} // namespace vx::game
