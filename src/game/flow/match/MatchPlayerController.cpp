/*
 * A player's counters are linked to replicated state, and the player's actors are made and
 * followed from spawn to death. Ownership sets the direction of each link: the owner's counter
 * writes the state, and the other peers' counters follow it. CreateActor packs loadout, buffs and
 * modifiers into a token, spawns the character and publishes it in actorEntity. OnKilled withdraws
 * it there and saves the buff levels in BuffData, from which the next token is filled.
 */
#include "game/flow/match/MatchPlayerController.h"

#include "engine/base/Describe.h"
#include "engine/scene/Layers.h"
#include "game/actors/ActorController.h"
#include "game/actors/input/PlayerActorInputController.h"
#include "game/actors/movement/NavigationService.h"
#include "game/combat/buffs/IBuff.h"
#include "game/combat/damage/ActorShieldController.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/core/feedback/AnalyticsService.h"
#include "game/flow/GameService.h"
#include "game/progression/XPData.h"
#include "game/progression/inventory/CharacterService.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/talents/TalentService.h"

namespace vx::game {
namespace {

// The keys of the equipped items, by slot.
std::map<int, std::string> GetLoadoutData() {
    auto& inventory = GetService<InventoryService>();
    std::map<int, std::string> loadout;
    // The loop ends at the first number that is not a slot, so the values of EquipmentSlots must
    // run from 0 without gaps.
    for (int index = 0; const auto slot = EnumFromInt<EquipmentSlots>(index); ++index) {
        const auto item = inventory.GetEquippedItemFromSlotType(InventoryService::GetSlotString(*slot));
        // Empty slots and items without a view item are skipped, but the others keep their slot
        // number: with only slots 0 and 2 filled, the map has the keys 0 and 2.
        if (item && inventory.GetViewItem(item->m_key)) loadout[index] = item->m_key;
    }
    return loadout;
}

std::string GetModifierData() { return GetService<TalentService>().ModifierService().ToJson(); }

} // namespace

void MatchPlayerController::Describe(TypeBuilder<MatchPlayerController>& type) {
    type.Field("m_layerName", &MatchPlayerController::m_layerName)
        .Field("m_navAgentId", &MatchPlayerController::m_navAgentId);
}

// The owner's counter feeds the property, which feeds the counter on the other peers.
template <class T> void MatchPlayerController::Mirror(ObservableValue<T>& counter, ValueProperty<T>& property) {
    // The current state is taken over before any handler is linked, so a peer that joins late
    // starts from the values reached so far. Each peer then links one direction only, which keeps
    // a change from echoing back.
    counter.SetValue(property);
    if (IsOwner()) {
        counter.Changed.Add(this, [&property](const T& value, const T&) { property = value; });
    } else {
        property.Changed.Add(this, [&counter](const T& value) { counter.SetValue(value); });
    }
}

void MatchPlayerController::Attached() {
    IPlayerState& state = State();
    Mirror(Name, state.name);
    Mirror(EmojiId, state.emojiId);
    Mirror(Killstreak, state.killstreak);
    Mirror(ShopKills, state.shopKills);
    Mirror(MetaXP, state.metaXp);
    Mirror(XP, state.xp);
    Mirror(XPLevel, state.xpLevel);
    Mirror(PerfectStages, state.perfectStages);
    for (ValueProperty<int>* reported : {&state.xp, &state.perfectStages}) {
        reported->Changed.Add(this, [&state] { AnalyticsService::XpChangedEvent(state.xp); });
    }

    if (const auto* token = Entity()->AttachToken<MatchPlayerAttachProtocolToken>()) {
        m_slotIndex = token->slotIndex;
        // This has to follow Mirror: on the owner the new handler copies the name into the state,
        // whereas a name set earlier would be overwritten by the state's value.
        Name.SetValue(token->name);
    }
    if (IsOwner()) EmojiId.SetValue(NO_EMOJI);
}

void MatchPlayerController::Detached() {
    BuffData.clear();
    Name.Changed.Clear();
    // The owner's handlers hold references to the state's properties, so they must not outlive the
    // attachment. Clear also drops handlers added by others, who have to subscribe again if the
    // player is attached once more.
    for (ObservableValue<int>* counter :
         {&EmojiId, &Killstreak, &ShopKills, &MetaXP, &XP, &XPLevel, &PerfectStages, &Coins, &AdventureCoins, &Lives}) {
        counter->Changed.Clear();
    }
}

Ref<ActorController> MatchPlayerController::Actor() const {
    // The state is read only while attached; before and after that there is simply no actor.
    const Ref<NetworkEntity> entity = IsAttached() ? State().actorEntity.Get() : Ref<NetworkEntity>();
    return entity ? entity->GetComponent<ActorController>() : Ref<ActorController>();
}

// Needs MatchXPData, which is set on the local player only. Reaching the threshold is enough: if
// it were 100 for the current level, 99 XP would give false and 100 true.
bool MatchPlayerController::ReadyToLevelUp() const { return XP >= MatchXPData->Threshold(XPLevel); }

InstantiateActorProtocolToken MatchPlayerController::ActorToken(float hitPoints) const {
    return {
        .playerEntity = Entity(),
        .name = GetService<GameService>().PlayerProfile().m_name,
        .teamIndex = FRIENDLY_TEAM,
        .hp = hitPoints,
        .layer = Layers::Index(m_layerName),
        .navAgentTypeId = GetService<NavigationService>().GetAgentTypeId(m_navAgentId),
        .loadout = GetLoadoutData(),
        .buffs = BuffData,
        .modifierJson = GetModifierData(),
    };
}

GameObject& MatchPlayerController::CreateActor(InstantiateActorReason reason, float hitPoints, Vec3 position,
                                               Quat rotation) {
    const GameObject& character = GetService<CharacterService>().PlayerPrefab();
    GameObject& object =
        GetService<GameService>().InstantiateGameObject(character, position, rotation, ActorToken(hitPoints));

    ActorController& actor = *object.GetComponent<ActorController>();
    State().actorEntity = &actor.Entity();
    if (reason == InstantiateActorReason::StartOfRoom) actor.Read();
    object.GetComponentInChildren<PlayerActorInputController>()->SetPlayer(this);
    if (const auto weapon = object.GetComponentInChildren<WeaponController>()) weapon->Attach(actor);
    actor.Destroyed.Add(this, &MatchPlayerController::OnDestroyed);
    actor.Killed.Add(this, &MatchPlayerController::OnKilled);
    if (reason == InstantiateActorReason::Respawn) object.GetComponent<ActorInvincibilityShieldController>()->Trigger();
    // Raised last, so listeners get an actor whose input and weapon are set up and which Actor()
    // already returns.
    ActorCreated(actor);
    return object;
}

void MatchPlayerController::OnKilled(ActorController& actor, DestroyActorReason reason) {
    actor.Killed.RemoveAll(this);
    // Cleared before ActorKilled is raised, so listeners on the owner that ask for Actor() find
    // none. Other peers leave the shared state to the owner.
    if (IsOwner()) State().actorEntity = nullptr;
    ActorKilled(actor, reason);
    // The map is rebuilt from the dead actor instead of merged, so a buff it did not have cannot
    // come back with the next one. An actor without a buff component leaves the map empty.
    BuffData.clear();
    if (!actor.Buff()) return;
    for (const auto& [key, buff] : actor.Buff()->AvailableBuffs()) BuffData[key] = buff->Level();
}

void MatchPlayerController::OnDestroyed(ActorController& actor, DestroyActorReason reason) {
    actor.Destroyed.RemoveAll(this);
    ActorDestroyed(actor, reason);
}

} // namespace vx::game
