/*
 * Follows the active zone from attach to detach and passes each change on to its own subscribers
 * and the joystick.
 */
#include "game/flow/features/ZoneGameModeFeature.h"

#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/match/IMatch.h"
#include "game/flow/zones/ZoneController.h"
#include "game/flow/zones/ZoneService.h"
#include "game/ui/InterfaceParts.h"
#include "game/ui/controls/FloatingJoystick.h"
#include "game/ui/hud/HudParts.h"

namespace vx::game {

void ZoneGameModeFeature::AttachGameMode(IMatch& match, IGameMode&, const IGameConfiguration& config,
                                         ZoneController& spawnZone) {
    m_zoneService->ActiveZoneChanged.Add(this, &ZoneGameModeFeature::OnActiveZoneChanged);
    m_zone = spawnZone;
    m_configuration = GameConfiguration(config);
    m_zoneHuds = match.Hud()->HudObject().GetComponentsInChildren<IZoneHud>();
    // The widgets receive this feature itself, so the zone and configuration are set before they
    // are attached.
    for (const auto& hud : m_zoneHuds) hud->AttachZone(*this);
}

void ZoneGameModeFeature::DetachGameMode(IMatch&, IGameMode&) {
    m_zoneService->ActiveZoneChanged.RemoveAll(this);
    // The list is emptied before the widgets are told, and those destroyed in the meantime are
    // skipped.
    for (const auto& hud : std::exchange(m_zoneHuds, {})) {
        if (hud) hud->DetachZone(*this);
    }
}

void ZoneGameModeFeature::OnActiveZoneChanged(ZoneController& zone) {
    // Stored before the event, so that a subscriber calling Zone() gets the new one.
    m_zone = zone;
    CurrentZoneChanged(zone);
    // A player who is dead or spectating has no joystick.
    if (const auto joystick = InterfaceJoystick()) {
        joystick->PlayTweens(m_configuration, zone);
    }
}

} // namespace vx::game
