/*
 * Gives supply drops their shield and their glow, and ties spawned ones to the current match. The
 * base station only shrinks its shield; the one-shot kind also switches it off afterwards, and
 * sets its trigger and colour when it is enabled.
 */
#include "game/progression/skills/SkillDrops.h"

#include "engine/base/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderable.h"
#include "engine/replication/Network.h"
#include "game/flow/GameService.h"
#include "game/flow/match/IMatch.h"
#include "game/network/ProtocolTokens.h"
#include "game/progression/inventory/InventoryService.h"

namespace vx::game {
namespace {

constexpr float SHIELD_SHRINK_SECONDS = 2.5f;

// ALL names no single rarity, so it falls to the default and counts as COMMON.
Rarity RarityOf(SkillBucket bucket) {
    switch (bucket) {
    case SkillBucket::RARE: return Rarity::RARE;
    case SkillBucket::EPIC: return Rarity::EPIC;
    case SkillBucket::LEGENDARY: return Rarity::LEGENDARY;
    default: return Rarity::COMMON;
    }
}

} // namespace

void SkillSelectSupplyDrop::Describe(TypeBuilder<SkillSelectSupplyDrop>& type) {
    type.Base<SupplyDropSpawnController>()
        .Field("m_skillBucket", &SkillSelectSupplyDrop::m_skillBucket)
        .Method("HideShieldCore", &SkillSelectSupplyDrop::HideShieldCore);
}

Tween SkillSelectSupplyDrop::ShrinkShieldCore() const {
    const Ref<GameObject> shield = Drop().ShieldCore();
    return shield ? tween::Scale(*shield, Vec3(0), SHIELD_SHRINK_SECONDS) : Tween();
}

void OneShotPowerupDropController::Describe(TypeBuilder<OneShotPowerupDropController>& type) {
    type.Base<SkillSelectSupplyDrop>().Field("m_materialRenderer", &OneShotPowerupDropController::m_materialRenderer);
}

void OneShotPowerupDropController::OnEnable() {
    SkillSelectSupplyDrop::OnEnable();
    Collider().SetEnabled(Network::IsServer());
    // The bucket is read here and not again, so SetSkillBucket has to come before enabling for the
    // glow to match.
    m_materialRenderer->emissive = GetService<InventoryService>().GetRarityColor(RarityOf(m_skillBucket));
}

void OneShotPowerupDropController::HideShieldCore() {
    // The callback keeps its own reference to the shield, and switches it off only once the 2.5
    // seconds of shrinking are over.
    ShrinkShieldCore().OnComplete(this, [shield = Drop().ShieldCore()] { shield->SetActive(false); });
}

// Reads the match at the moment of the call, so there has to be a current one.
Token SupplyDropSpawnerController::AttachToken() const {
    return SupplyDropProtocolToken{.match = m_gameService->Match()->MatchEntity()};
}

} // namespace vx::game
