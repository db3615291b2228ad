/*
 * Places a shop in a zone and holds back the zone's completion until the shop is destroyed.
 * ActiveZoneChanged hooks each zone that becomes active; a shop zone gets its shop there, others
 * when they are completed and the player is ready. Both ways lead through CreateShop, and
 * OnDestroyed finishes what it began by calling CompleteZone. m_zonesWithShop keeps a zone from
 * having two shops at a time.
 */
#include "game/progression/merchant/ShopGameModeFeature.h"

#include "engine/base/Collections.h"
#include "engine/base/Describe.h"
#include "game/actors/ActorController.h"
#include "game/core/blocks/ValueMath.h"
#include "game/flow/GameService.h"
#include "game/flow/match/IMatch.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/flow/spawning/Lifetimes.h"
#include "game/flow/zones/ZoneController.h"
#include "game/flow/zones/ZoneService.h"

namespace vx::game {

void ShopGameModeFeature::Describe(TypeBuilder<ShopGameModeFeature>& type) {
    type.Field("m_shopPrefab", &ShopGameModeFeature::m_shopPrefab);
}

void ShopGameModeFeature::AttachGameMode(IMatch& match, IGameMode&, const IGameConfiguration&, ZoneController&) {
    m_player = match.Player();
    m_zoneService->ActiveZoneChanged.Add(this, &ShopGameModeFeature::ActiveZoneChanged);
}

void ShopGameModeFeature::DetachGameMode(IMatch&, IGameMode&) {
    m_zoneService->ActiveZoneChanged.RemoveAll(this);
    m_player = nullptr;
}

void ShopGameModeFeature::ActiveZoneChanged(ZoneController& zone) {
    // A zone can become active more than once, and must not be answered twice for it.
    zone.CompleteZoneHandler.AddUnique(this, &ShopGameModeFeature::OnCompleteZoneHandler);
    if (zone.ZoneControllerType() == ZoneType::ADVENTURE_SHOP) CreateShop(zone);
}

void ShopGameModeFeature::OnCompleteZoneHandler(ZoneController& zone) {
    zone.CompleteZoneHandler.RemoveAll(this);
    if (m_player && !m_player->GameOver() && m_player->ReadyToLevelUp() && !m_gameService->IsTutorial()) {
        CreateShop(zone);
    } else {
        // With no shop to wait for, the zone is completed at once. In the other branch OnDestroyed
        // does it later.
        zone.CompleteZone();
    }
}

void ShopGameModeFeature::CreateShop(ZoneController& zone) {
    if (!AddUnique(m_zonesWithShop, Ref<ZoneController>(zone))) return;
    const Ref<GameObject> marked = zone.Object().Find("ShopDropTransform");
    // A zone without a marker gets its shop at the centre, unrotated.
    const Vec3 position = marked ? marked->Position() : Flat(zone.Center());
    const GameObject& shop =
        m_gameService->InstantiateGameObject(*m_shopPrefab, position, marked ? marked->Rotation() : Quat());
    shop.GetComponent<LifetimeController>()->Destroyed.Add(
        this, [this, home = Ref<ZoneController>(zone)](GameObject& gone) { OnDestroyed(gone, home); });
}

// The zone is the merchant's own: a team-mate may have opened its door, and the team be fighting in the next by now.
void ShopGameModeFeature::OnDestroyed(GameObject& shop, Ref<ZoneController> zone) {
    shop.GetComponent<LifetimeController>()->Destroyed.RemoveAll(this);
    // Comes before the early return, so the zone leaves the list even when the player has been
    // detached.
    std::erase(m_zonesWithShop, zone);
    if (!m_player || !zone) return;
    // Only an earned visit uses up the progress. A shop zone gives its visit for free, and the
    // experience, level and kills stay as they were.
    if (m_player->ReadyToLevelUp() && zone->ZoneControllerType() != ZoneType::ADVENTURE_SHOP) {
        m_player->XP.SetValue(0);
        m_player->XPLevel.SetValue(SaturatingAdd(m_player->XPLevel, 1));
        m_player->ShopKills.SetValue(0);
    }
    if (const auto actor = m_player->Actor()) actor->BroadcastSelectedBuffs();
    zone->CompleteZone();
}

} // namespace vx::game
