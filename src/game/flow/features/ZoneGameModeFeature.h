#pragma once

#include "engine/content/Asset.h"
#include "game/flow/modes/GameConfiguration.h"
#include "game/flow/modes/IGameMode.h"

namespace vx::game {

class IZoneHud;
class ZoneService;

// Hands the current zone to the HUD's zone widgets and to the joystick.
class ZoneGameModeFeature : public Tracked, public IGameModeFeature {
public:
    void AttachGameMode(IMatch& match, IGameMode& mode, const IGameConfiguration& config,
                        ZoneController& spawnZone) override;
    void DetachGameMode(IMatch& match, IGameMode& mode) override;

    // The spawn zone, until a zone activates.
    const Ref<ZoneController>& Zone() const { return m_zone; }

    Multicast<ZoneController&> CurrentZoneChanged;

private:
    void OnActiveZoneChanged(ZoneController& zone);

    ServiceRef<ZoneService> m_zoneService;
    GameConfiguration m_configuration;
    Ref<ZoneController> m_zone;
    std::vector<Ref<IZoneHud>> m_zoneHuds;
};

} // namespace vx::game
