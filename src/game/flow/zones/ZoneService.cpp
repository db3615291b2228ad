/*
 * Builds the graph of zones and doors for a dungeon and tracks which zone is active.
 * InitializeAllZones must come first, as it fills the lists that the lookups search and sets the
 * parent under which doors are created. From then on zones report their activation and
 * deactivation here, and the service passes changes on through its notifications.
 */
#include "game/flow/zones/ZoneService.h"

#include "engine/base/Describe.h"
#include "game/actors/ActorController.h"
#include "game/actors/movement/NavMeshController.h"
#include "game/flow/GameService.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/flow/zones/ZoneConnections.h"
#include "game/flow/zones/ZoneController.h"
#include "game/flow/zones/ZoneMarkers.h"
#include "game/network/ReplicatedEventListener.h"

namespace vx::game {

void ZoneService::Describe(TypeBuilder<ZoneService>& type) {
    type.Method("WarpPlayerActorToZone", &ZoneService::WarpPlayerActorToZone);
}

void ZoneService::InitializeAllZones(GameObject& parent) {
    m_zonesParent = parent;
    m_zones = parent.GetComponentsInChildren<ZoneController>();
    // The order matters: Initialize gathers each zone's anchors, pairing gives them partners, and
    // Link reads those partners. Each step must finish for all zones before the next, because a
    // door involves two of them.
    for (const auto& zone : m_zones) zone->Initialize();
    PairAnchors();
    for (const auto& zone : m_zones) zone->Link();
    parent.GetComponent<NavMeshController>()->Initialize();
}

void ZoneService::PairAnchors() {
    const auto anchors = m_zonesParent->GetComponentsInChildren<ZoneConnectionAnchorController>();
    for (const auto& anchor : anchors) anchor->FindOther(anchors);
}

void ZoneService::TerminateAllZones() {
    for (const auto& zone : m_zones) {
        if (zone) zone->Terminate();
    }
    if (m_spawnZone) {
        // The spawn zone's listeners are dropped here, before the reference to it is cleared
        // below.
        m_spawnZone->ActivatedEvent.Clear();
        m_spawnZone->ActorEntered.Clear();
        m_spawnZone->ActorLeft.Clear();
    }
    m_zones.clear();
    m_doors.clear();
    m_activeZone = m_previousZone = m_spawnZone = nullptr;
    m_zonesParent = nullptr;
}

Ref<ZoneController> ZoneService::ZoneWithID(int id) const {
    const auto found = std::ranges::find_if(m_zones, [&](const auto& zone) { return zone->ZoneID() == id; });
    // Several zones may share NO_ZONE_ID, so asking for it returns nothing rather than the first
    // corridor.
    return id == NO_ZONE_ID || found == m_zones.end() ? Ref<ZoneController>() : *found;
}

int ZoneService::NumTotalRealZones() const {
    return static_cast<int>(std::ranges::count_if(m_zones, [](const auto& zone) { return zone->ZoneID() >= 0; }));
}

ConnectionDirection ZoneService::OppositeDirection() const {
    using enum ConnectionDirection;
    switch (m_direction) {
    case North: return South;
    case South: return North;
    case East: return West;
    case West: return East;
    default: return Undefined;
    }
}

void ZoneService::OnZoneActivating(ZoneController& zone) {
    m_activeZone = zone;
    // A zone without a number leaves the last one standing: after zone 3 and then a corridor, this
    // is still 3.
    if (zone.ZoneID() != NO_ZONE_ID) m_lastGameZoneID = zone.ZoneID();
    ActiveZoneChanged(zone);
}

// Leaves no active zone, so CurrentZone falls back to the spawn zone until another activates.
void ZoneService::OnZoneDeactivating() { m_previousZone = std::exchange(m_activeZone, {}); }

Ref<ZoneConnectionController> ZoneService::GetDoor(const ZoneController& zoneA, const ZoneController& zoneB) const {
    for (const auto& door : m_doors) {
        // Order counts here: a door made from A to B is not found as B to A, which is why
        // GetOrCreateDoor asks twice.
        if (door->PreviousZone() == &zoneA && door->NextZone() == &zoneB) return door;
    }
    return {};
}

ZoneConnectionController& ZoneService::GetOrCreateDoor(ZoneController& zoneA, ZoneController& zoneB) {
    if (const auto door = GetDoor(zoneA, zoneB)) return *door;
    if (const auto door = GetDoor(zoneB, zoneA)) return *door;
    const std::string name = fmt::format("Door From {} To {}", zoneA.Object().Name(), zoneB.Object().Name());
    auto& door = GameObject::Create(name, m_zonesParent).AddComponent<ZoneConnectionController>();
    door.ConnectZones(zoneA, zoneB);
    m_doors.emplace_back(door);
    return door;
}

void ZoneService::DestroyDoor(ZoneConnectionController& door) {
    // Taken off the list first, so that GetDoor no longer finds it while ConnectionDestroyed runs.
    // The object is destroyed last, as the zones still need the door to remove it.
    std::erase(m_doors, &door);
    door.DisconnectZones();
    door.Object().Destroy();
}

void ZoneService::WarpPlayerActorToZone(ZoneController& zone) {
    const auto plane = zone.GetComponentInChildren<PlayerSpawnPlaneController>();
    // A zone without a spawn plane changes nothing; the enemies stay too.
    if (!plane) return;
    m_gameService->DestroyAllEnemies();
    for (const auto& actor : m_gameService->ActorsForTeam(FRIENDLY_TEAM)) {
        // Each peer moves only an actor that it owns and that has a player, then stops at the
        // first. The slot index gives each slot its own place along the plane.
        if (!actor->IsOwner() || !actor->Player()) continue;
        const int playerCount = m_gameService->Configuration().PlayerCount();
        const SpawnPose pose = plane->GetSpawnPositionAndRotation(playerCount, actor->Player()->SlotIndex());
        return actor->Entity().Send(ActorTeleportEvent{pose.position, pose.rotation});
    }
}

} // namespace vx::game
