/*
 * Runs a zone through activation, completion and deactivation, and moves its doors to match.
 * Initialize gathers the box and the anchors, the service pairs the anchors, and Link then turns
 * the pairs into doors shared with the neighbours. The service holds the active zone and the
 * travel direction, from which each zone works out which doors to open or shut.
 */
#include "game/flow/zones/ZoneController.h"

#include "engine/base/Describe.h"
#include "engine/physics/Collider.h"
#include "game/actors/ActorController.h"
#include "game/behaviour/BehaviourTreeController.h"
#include "game/core/blocks/GameObjectExtensions.h"
#include "game/core/services/LogService.h"
#include "game/flow/zones/ZoneBoundingVolumeController.h"
#include "game/flow/zones/ZoneConnections.h"
#include "game/flow/zones/ZoneService.h"

namespace vx::game {
namespace {

// A little under 45 degrees, so that rounding cannot make a diagonal anchor face two ways.
constexpr float FACING_ANGLE = 44.99f;

bool Faces(const GameObject& anchor, ConnectionDirection direction) {
    // An anchor turned 30 degrees from north towards east is 60 from east, so it counts as north
    // only. At exactly 45 it faces neither.
    const auto near = [&](Vec3 axis) { return Angle(anchor.Forward(), axis) < FACING_ANGLE; };
    switch (direction) {
    case ConnectionDirection::North: return near(FORWARD);
    case ConnectionDirection::South: return near(-FORWARD);
    case ConnectionDirection::East: return near(RIGHT);
    case ConnectionDirection::West: return near(-RIGHT);
    default: return false;
    }
}

void Log(std::string_view what, const ZoneController& zone) {
    GetService<LogService>().LogFormat("Zone", "Zone {}: {}", what, FullGameObjectPath(zone.Object()));
}

} // namespace

void ZoneController::Describe(TypeBuilder<ZoneController>& type) {
    type.Field("m_zoneName", &ZoneController::m_zoneName)
        .Field("m_zoneID", &ZoneController::m_zoneID)
        .Field("m_zoneType", &ZoneController::m_zoneType)
        .Field("m_activatedEvent", &ZoneController::ActivatedEvent)
        .Field("m_deactivatedEvent", &ZoneController::DeactivatedEvent)
        .Field("m_completedEvent", &ZoneController::CompletedEvent)
        .Field("m_actorEntered", &ZoneController::ActorEntered)
        .Field("m_actorLeft", &ZoneController::ActorLeft)
        .Field("m_teamEntered", &ZoneController::TeamEntered)
        .Field("m_teamExited", &ZoneController::TeamExited)
        .Field("m_completedBehaviourTree", &ZoneController::m_completedBehaviourTree)
        .Method("CompleteZone", &ZoneController::CompleteZone)
        .Method("ActivateConnections", &ZoneController::ActivateConnections);
}

void ZoneController::OnEnable() {
    // Registered through the base, yet the call is virtual, so a derived zone's override runs. A
    // derived class that overrides OnEnable must call this one, or its hooks stay silent.
    ActivatedEvent.Add(this, &ZoneController::OnActivated);
    DeactivatedEvent.Add(this, &ZoneController::OnDeactivated);
}

void ZoneController::OnDisable() {
    ActivatedEvent.Remove(this, &ZoneController::OnActivated);
    DeactivatedEvent.Remove(this, &ZoneController::OnDeactivated);
}

const std::vector<Ref<ActorController>>& ZoneController::ActorsInZone() const { return m_boundingVolume->Actors(); }

Vec3 ZoneController::Center() const { return m_boundingVolume->Collider().WorldBounds().Center(); }

void ZoneController::Initialize() {
    m_boundingVolume = GetComponentInChildren<ZoneBoundingVolumeController>();
    // The other methods use the box without checking it, so a zone cannot do without one.
    if (!m_boundingVolume) Fail("{} has no bounding volume", Path());
    m_anchors = GetComponentsInChildren<ZoneConnectionAnchorController>();
}

// Needs the anchors of every zone paired first. Each zone registers its neighbour's anchor, not
// its own: when A links, the door holds B's anchor, and when B links it gains A's. With one pair
// between them, the second Link makes the door connected and announces it.
void ZoneController::Link() {
    m_connections.clear();
    for (const auto& anchor : m_anchors) {
        const Ref<ZoneConnectionAnchorController> other = anchor->Other();
        if (!other) continue;
        ZoneConnectionController& door = m_zoneService->GetOrCreateDoor(*other->Zone(), *this);
        door.RegisterAnchor(*other);
        // The second zone to link sets the pose again, so the door ends up at the anchor of the
        // zone that linked first.
        door.Object().SetPose(other->Object().Position(), other->Object().Rotation());
        AddUnique(m_connections, &door);
        if (door.IsConnected()) m_zoneService->ConnectionCreated(door);
    }
}

void ZoneController::Terminate() {
    m_connections.clear();
    m_anchors.clear();
}

void ZoneController::ActivateZone() {
    m_zoneService->OnZoneActivating(*this);
    Log("activated", *this);
    // Must come before the event. Some zones open their doors in OnActivated, and without a travel
    // direction both calls move the same doors, so shutting them afterwards would undo the
    // opening.
    DeactivateConnections();
    ActivatedEvent();
    m_active = true;
}

void ZoneController::DeactivateZone() {
    m_boundingVolume->SetEnabled(false);
    // The service retires whichever zone is active, without being told which. This zone must
    // therefore be deactivated before the next one is activated.
    m_zoneService->OnZoneDeactivating();
    m_active = false;
    Log("deactivated", *this);
    m_wasLeft = true;
    // Opens the doors ahead even if the zone was never completed. Listeners already see Active()
    // as false and WasLeft() as true.
    ActivateConnections();
    DeactivatedEvent();
}

void ZoneController::CompleteZone() {
    Log("completed", *this);
    // Listeners run while the doors ahead have yet to be opened by this call; the behaviour tree
    // starts after that.
    CompletedEvent(*this);
    ActivateConnections();
    if (m_completedBehaviourTree) m_completedBehaviourTree->StartBehaviourTree();
}

ZoneController::DoorList ZoneController::ConnectionsFacing(ConnectionDirection direction) const {
    DoorList facing;
    for (const auto& door : m_connections) {
        // The side is judged by this zone's own anchor, as the neighbour's points the other way: a
        // door to the north here is to the south there. A door without an anchor of this zone is
        // left out.
        const auto anchor = door->AnchorForZone(*this);
        if (anchor && Faces(anchor->Object(), direction)) facing.push_back(door);
    }
    return facing;
}

// Also returns doors that face no direction at all. For Undefined it returns every door, because
// none faces that way.
ZoneController::DoorList ZoneController::ConnectionsNotFacing(ConnectionDirection direction) const {
    const DoorList facing = ConnectionsFacing(direction);
    DoorList others = m_connections;
    std::erase_if(others, [&](const auto& door) { return Contains(facing, door); });
    return others;
}

// A dungeon without a direction has no sides: all of a zone's doors move together.
ZoneController::DoorList ZoneController::ConnectionsOnSide(ConnectionDirection side) const {
    return side == ConnectionDirection::Undefined ? m_connections : ConnectionsFacing(side);
}

void ZoneController::ActivateConnections() {
    // When travelling north this opens the north doors, and DeactivateConnections shuts the south
    // ones. Doors to the east and west stay as they are.
    for (const auto& door : ConnectionsOnSide(m_zoneService->Direction())) door->Activate();
}

void ZoneController::DeactivateConnections() {
    for (const auto& door : ConnectionsOnSide(m_zoneService->OppositeDirection())) door->Deactivate();
}

void ZoneController::RemoveConnection(ZoneConnectionController& door) {
    std::erase(m_connections, &door);
    m_zoneService->ConnectionDestroyed(door);
}

} // namespace vx::game
