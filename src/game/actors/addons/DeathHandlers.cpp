/*
 * Spawns networked objects when an actor dies. For a split, the dying actor's owner puts the next
 * lower level into the spawn token, and AttachToActor reads it back on the copy to set its level
 * and size. The level thus passes from generation to generation until it reaches zero.
 */
#include "game/actors/addons/DeathHandlers.h"

#include "engine/base/Describe.h"
#include "engine/content/Content.h"
#include "engine/replication/Network.h"
#include "game/actors/ActorController.h"
#include "game/actors/addons/ActorSpawnAIEffectController.h"
#include "game/network/ProtocolTokens.h"

namespace vx::game {

constexpr int COPIES_PER_SPLIT = 2;
// Scale is not replicated, so a copy's level travels among the levels in its token, and every peer shrinks it.
constexpr const char* SPLIT_LEVEL_KEY = "SplitLevel";

void ActorSplitOnDeath::Describe(TypeBuilder<ActorSplitOnDeath>& type) {
    type.Field("m_defaultSplitLevels", &ActorSplitOnDeath::m_defaultSplitLevels);
}

void ActorSplitOnDeath::OnActorDeath(ActorController& actor) {
    // With the default of 3, the first actor dies at level 3 and leaves two copies at level 2 and
    // half size. Their copies have level 1 and a third of the size, the next level 0 and a
    // quarter, and those no longer split.
    if (m_currentSplitLevel <= 0 || !actor.IsOwner()) return;
    const GameObject& body = actor.Object();
    const InstantiateActorProtocolToken token{.reason = InstantiateActorReason::StartOfRoom,
                                              .teamIndex = actor.TeamIndex(),
                                              .layer = body.Layer(),
                                              .buffs = {{SPLIT_LEVEL_KEY, m_currentSplitLevel - 1}}};
    for (int i = 0; i < COPIES_PER_SPLIT; ++i) {
        // The template is found by the body's name, so an actor that splits must bear the name of
        // its template.
        Network::Instantiate(*Content::FindTemplate(body.Name()), body.Position(), body.Rotation(), token);
    }
}

void ActorSplitOnDeath::AttachToActor(ActorController& actor) {
    const auto* token = actor.Entity().AttachToken<InstantiateActorProtocolToken>();
    // An actor that did not come from a split has no such entry, and keeps its full size and the
    // level set in OnEnable.
    if (!token || !token->buffs.contains(SPLIT_LEVEL_KEY)) return;
    // The clamp keeps the divisor in SplitLocalScale between 1 and m_defaultSplitLevels + 1, so it
    // cannot be zero.
    m_currentSplitLevel = std::clamp(token->buffs.at(SPLIT_LEVEL_KEY), 0, m_defaultSplitLevels);
    // The spawn effect has begun at full size, and would end there.
    const auto spawnEffect = GetComponent<ActorSpawnAIEffectController>();
    if (spawnEffect) spawnEffect->DetachFromActor();
    Object().SetLocalScale(SplitLocalScale());
    // Attaching again makes the effect record the reduced scale as the one to restore.
    if (spawnEffect) spawnEffect->AttachToActor(actor);
}

void ActorInstantiateOnDeath::Describe(TypeBuilder<ActorInstantiateOnDeath>& type) {
    type.Field("m_prefab", &ActorInstantiateOnDeath::m_prefab);
}

void ActorInstantiateOnDeath::OnActorDeath(ActorController& actor) {
    if (!actor.IsOwner()) return;
    Network::Instantiate(*m_prefab, actor.Object().Position(), actor.Object().Rotation()).SetLocalScale(Vec3(1));
}

} // namespace vx::game
