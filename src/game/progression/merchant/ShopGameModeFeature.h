#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "game/flow/modes/IGameMode.h"

namespace vx::game {

class GameService;
class IMatchPlayer;
class ZoneService;

// Drops the merchant into a shop zone, and into any cleared zone once the player has earned a visit. The zone stays
// shut until the merchant has gone.
class ShopGameModeFeature : public Component, public IGameModeFeature {
public:
    static void Describe(TypeBuilder<ShopGameModeFeature>& type);

    void AttachGameMode(IMatch& match, IGameMode& mode, const IGameConfiguration& config,
                        ZoneController& spawnZone) override;
    void DetachGameMode(IMatch& match, IGameMode& mode) override;

private:
    void ActiveZoneChanged(ZoneController& zone);
    void OnCompleteZoneHandler(ZoneController& zone);
    void CreateShop(ZoneController& zone);
    void OnDestroyed(GameObject& shop, Ref<ZoneController> zone);

    ServiceRef<GameService> m_gameService;
    ServiceRef<ZoneService> m_zoneService;
    Ref<GameObject> m_shopPrefab;
    Ref<IMatchPlayer> m_player;
    std::vector<Ref<ZoneController>> m_zonesWithShop;
};

} // namespace vx::game
