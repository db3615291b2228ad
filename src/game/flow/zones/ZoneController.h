#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "game/flow/zones/ZoneType.h"

namespace vx::game {

class ActorController;
class BehaviourTreeController;
class ZoneBoundingVolumeController;
class ZoneConnectionAnchorController;
class ZoneConnectionController;
class ZoneService;

// A room or corridor. It activates when all playing actors stand inside its box, which shuts the doors behind them.
// Completing it opens the doors ahead; a plain zone does that only if content wires something to CompleteZone.
class ZoneController : public Component {
public:
    using DoorList = std::vector<Ref<ZoneConnectionController>>;

    static void Describe(TypeBuilder<ZoneController>& type);

    // The object's name, unless the zone has one of its own.
    const std::string& ZoneName() const { return m_zoneName.empty() ? Object().Name() : m_zoneName; }
    bool HasOwnName() const { return !m_zoneName.empty(); }
    int ZoneID() const { return m_zoneID; }
    ZoneType ZoneControllerType() const { return m_zoneType; }
    bool Active() const { return m_active; }
    // Whether the players have been here and gone on before. A dungeon with side rooms leads them back.
    bool WasLeft() const { return m_wasLeft; }
    ZoneBoundingVolumeController& BoundingVolume() const { return *m_boundingVolume; }
    const std::vector<Ref<ActorController>>& ActorsInZone() const;
    Vec3 Center() const;

    void ActivateZone();
    void DeactivateZone();
    void CompleteZone();

    const std::vector<Ref<ZoneConnectionAnchorController>>& Anchors() const { return m_anchors; }
    const DoorList& Connections() const { return m_connections; }
    DoorList ConnectionsFacing(ConnectionDirection direction) const;
    DoorList ConnectionsNotFacing(ConnectionDirection direction) const;
    // Opens the doors on the travel side.
    void ActivateConnections();
    // Shuts the doors on the side that the players came from.
    void DeactivateConnections();
    void RemoveConnection(ZoneConnectionController& door);

    // Listeners of this one still see Active() as false.
    EventList<> ActivatedEvent;
    EventList<> DeactivatedEvent;
    EventList<ZoneController&> CompletedEvent;
    EventList<ActorController&> ActorEntered;
    EventList<ActorController&> ActorLeft;
    // As this zone activates: the team that left the zone before it, and that entered this one.
    EventList<int, ZoneController&> TeamExited;
    EventList<int, ZoneController&> TeamEntered;
    // While this has a listener, a zone that is done calls it in place of CompleteZone, which the listener calls later.
    Multicast<ZoneController&> CompleteZoneHandler;

protected:
    // What a kind of zone does by itself: after the wired calls of its event, before the listeners that came later.
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    void OnEnable() override;
    void OnDisable() override;

    ServiceRef<ZoneService> m_zoneService;

private:
    friend class ZoneService;
    void Initialize();
    void Link();
    void Terminate();
    DoorList ConnectionsOnSide(ConnectionDirection side) const;

    std::string m_zoneName;
    int m_zoneID = NO_ZONE_ID;
    ZoneType m_zoneType = ZoneType::CORRIDOR;
    Ref<BehaviourTreeController> m_completedBehaviourTree;

    Ref<ZoneBoundingVolumeController> m_boundingVolume;
    std::vector<Ref<ZoneConnectionAnchorController>> m_anchors;
    DoorList m_connections;
    bool m_active = false;
    bool m_wasLeft = false;
};

} // namespace vx::game
