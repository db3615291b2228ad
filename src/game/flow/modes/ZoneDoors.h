#pragma once

#include "engine/content/Asset.h"

namespace vx {
class GameObject;
}

namespace vx::game {

class GameService;
class ZoneConnectionController;
class ZoneService;

// The doors between zones. For as long as it exists, each connection that the zones make as they link up gets a door
// object of its kind, with the room's number on it, which opens and shuts with the connection.
class ZoneDoors : public Tracked {
public:
    struct Prefabs {
        Ref<GameObject> door, entrance, gameExit;
    };

    explicit ZoneDoors(Prefabs prefabs);

private:
    void OnZoneConnectionCreated(ZoneConnectionController& connection);

    ServiceRef<GameService> m_gameService;
    ServiceRef<ZoneService> m_zoneService;
    Prefabs m_prefabs;
};

} // namespace vx::game
