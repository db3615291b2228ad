#pragma once

#include "engine/base/Multicast.h"
#include "engine/content/Asset.h"
#include "game/flow/zones/ZoneType.h"

namespace vx {
class GameObject;
}

namespace vx::game {

class GameService;
class ZoneConnectionController;
class ZoneController;

// The zones of the dungeon being played, the doors between them, and where the players are.
class ZoneService : public Service {
public:
    static void Describe(TypeBuilder<ZoneService>& type);

    // Registers the zones below `parent`, joins their anchors into doors and builds the navigation mesh.
    void InitializeAllZones(GameObject& parent);
    void TerminateAllZones();

    // In hierarchy order.
    const std::vector<Ref<ZoneController>>& Zones() const { return m_zones; }
    Ref<ZoneController> ZoneWithID(int id) const;
    // How many zones have a number.
    int NumTotalRealZones() const;

    // The zone that the players filled last; empty until they have filled one.
    const Ref<ZoneController>& ActiveZone() const { return m_activeZone; }
    const Ref<ZoneController>& PreviousZone() const { return m_previousZone; }
    const Ref<ZoneController>& SpawnZone() const { return m_spawnZone; }
    void SetSpawnZone(Ref<ZoneController> zone) { m_spawnZone = std::move(zone); }
    const Ref<ZoneController>& CurrentZone() const { return m_activeZone ? m_activeZone : m_spawnZone; }
    // Of the numbered zone that was activated last.
    int LastGameZoneID() const { return m_lastGameZoneID; }

    // The way the players travel: doors open on this side of a zone and shut on the opposite one.
    ConnectionDirection Direction() const { return m_direction; }
    void SetDirection(ConnectionDirection direction) { m_direction = direction; }
    ConnectionDirection OppositeDirection() const;

    Ref<ZoneConnectionController> GetDoor(const ZoneController& zoneA, const ZoneController& zoneB) const;
    // Finds the door whichever way round it was made.
    ZoneConnectionController& GetOrCreateDoor(ZoneController& zoneA, ZoneController& zoneB);
    void DestroyDoor(ZoneConnectionController& door);

    // Kills the enemies and teleports this peer's player to the zone's spawn plane.
    void WarpPlayerActorToZone(ZoneController& zone);

    Multicast<ZoneController&> ActiveZoneChanged;
    // A door has both of its anchors.
    Multicast<ZoneConnectionController&> ConnectionCreated;
    Multicast<ZoneConnectionController&> ConnectionDestroyed;

private:
    friend class ZoneController;
    void OnZoneActivating(ZoneController& zone);
    void OnZoneDeactivating();
    void PairAnchors();

    ServiceRef<GameService> m_gameService;
    Ref<GameObject> m_zonesParent;
    std::vector<Ref<ZoneController>> m_zones;
    std::vector<Ref<ZoneConnectionController>> m_doors;
    Ref<ZoneController> m_activeZone, m_previousZone, m_spawnZone;
    ConnectionDirection m_direction = ConnectionDirection::North;
    int m_lastGameZoneID = 0;
};

} // namespace vx::game
