#include "game/flow/modes/ZoneDoors.h"

#include "game/flow/GameService.h"
#include "game/flow/zones/ZoneConnections.h"
#include "game/flow/zones/ZoneController.h"
#include "game/flow/zones/ZoneService.h"
#include "game/ui/hud/DoorTextController.h"

namespace vx::game {
namespace {

// A door shows a room's number, counted from one: that of its next zone (the earlier of the two, which made it), or
// failing that of its previous one. The way out says so.
void SetDoorText(const ZoneConnectionController& connection, DoorTextController& text) {
    for (const auto& zone : {connection.PreviousZone(), connection.NextZone()}) {
        if (zone && zone->ZoneID() >= 0) text.SetText(std::to_string(zone->ZoneID() + 1));
    }
    if (connection.HasDoorString("GameExit")) text.SetText("End");
}

} // namespace

ZoneDoors::ZoneDoors(Prefabs prefabs) : m_prefabs(std::move(prefabs)) {
    m_zoneService->ConnectionCreated.Add(this, &ZoneDoors::OnZoneConnectionCreated);
}

void ZoneDoors::OnZoneConnectionCreated(ZoneConnectionController& connection) {
    const Ref<GameObject> prefab = connection.HasDoorString("GameExit")   ? m_prefabs.gameExit
                                   : connection.HasDoorString("Entrance") ? m_prefabs.entrance
                                                                          : m_prefabs.door;
    const GameObject& object = m_gameService->InstantiateGameObject(*prefab, connection.Object());
    if (const auto door = object.GetComponent<FtueDungeonDoorController>(); door && door->DoorText()) {
        SetDoorText(connection, *door->DoorText());
    }
    if (const auto door = object.GetComponent<IZoneConnection>()) {
        connection.Activated.Add(&object, [door] { door->OnActivate(); });
        connection.Deactivated.Add(&object, [door] { door->OnDeactivate(); });
    }
}

} // namespace vx::game
