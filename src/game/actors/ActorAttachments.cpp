// What hangs on an actor: statistics, add-ons, equipment, the weapon's special move and status effects.

#include "engine/base/Log.h"
#include "game/actors/ActorController.h"
#include "game/actors/addons/ActorAttachmentController.h"
#include "game/combat/buffs/StatusEffectController.h"
#include "game/combat/modifiers/ActorModifierController.h"
#include "game/combat/specials/ISpecialMove.h"
#include "game/combat/weapons/IWeapon.h"
#include "game/core/blocks/GameObjectExtensions.h"
#include "game/core/pools/LocalPrefabPool.h"
#include "game/flow/GameService.h"
#include "game/progression/inventory/InventoryService.h"

namespace vx::game {

// Clears first, because a pooled actor would otherwise keep the modifiers of its last life. The
// actor's own stat data is added in either case, even when the text is empty.
void ActorController::LoadModifierData(std::string_view modifierJson) {
    ModifierController& modifiers = m_modifierController->ModifierController();
    modifiers.Clear();
    if (!modifierJson.empty()) modifiers.Merge(ModifierController::FromJson(modifierJson));
    m_modifierController->AddModiferData(*m_dataController);
}

void ActorController::AttachAttachables() {
    for (const auto& attachable : m_actorAttachables) attachable->AttachToActor(*this);
}

void ActorController::RegisterAttachmentPoints() {
    for (const Ref<GameObject>& anchor : m_transformAnchors) {
        // emplace keeps the first entry when the name is taken and reports it in second, so a
        // duplicate is caught as the actor wakes.
        const bool isNew = m_attachmentPoints.emplace(anchor->Name(), anchor).second;
        if (!isNew) Fail("two attachment points are named \"{}\"", anchor->Name());
    }
}

GameObject& ActorController::GetAttachmentPoint(std::string_view name) const {
    const auto point = m_attachmentPoints.find(name);
    if (point == m_attachmentPoints.end()) Fail("{} has no attachment point \"{}\"", Path(), name);
    return *point->second;
}

// An actor carries one pickup at a time, as a child of this anchor. Throws for an actor without an
// anchor of that name.
bool ActorController::CanPickup() const { return GetAttachmentPoint("Pickup").ChildCount() == 0; }

void ActorController::EquipItem(std::string_view key) {
    const InventoryService& inventory = GetService<InventoryService>();
    const InventoryItem* item = inventory.GetItemFromKey(key);
    if (!item || !inventory.GetViewItem(key)) return LogWarning("{}: there is no item \"{}\"", Path(), key);
    // A known item may have no prefab; then nothing is attached and nothing is logged.
    if (const auto prefab = inventory.GetInventoryPrefab(key)) {
        prefab->GetComponent<ActorAttachmentController>()->Attach(item->m_slot, *this);
    }
}

void ActorController::AddAttachment(EquipmentSlots slot, std::string_view attachmentPointName,
                                    const GameObject& prefab) {
    // The attachment point is looked up before the pool is asked, so an unknown name throws
    // without leaving a stray instance behind.
    GameObject& instance = m_gameService->PrefabPool().Instantiate(prefab, &GetAttachmentPoint(attachmentPointName));
    SnapToParent(instance);
    // One slot can hold several instances. Adding does not replace what is already there;
    // RemoveAttachments takes them all off together.
    m_attachments[slot].push_back(instance);
    m_skin.Cover(instance);
    AttachmentAdded(instance);
}

void ActorController::RemoveAttachments(EquipmentSlots slot) {
    // Taking the whole entry out of the map first keeps this loop valid if a listener of
    // AttachmentRemoved changes the attachments. It also makes the map shrink on each pass of the
    // loop in RemoveAllAttachments.
    const auto worn = m_attachments.extract(slot);
    if (!worn) return;
    for (const Ref<GameObject>& instance : worn.mapped()) {
        if (!instance) continue;
        // Listeners and the skin let go of the instance before the pool takes it back.
        AttachmentRemoved(*instance);
        m_skin.Uncover(*instance);
        m_gameService->PrefabPool().Destroy(*instance);
    }
}

void ActorController::RemoveAllAttachments() {
    while (!m_attachments.empty()) RemoveAttachments(m_attachments.begin()->first);
    // The map is emptied before the loop, because OnStatusEffectDestroyed erases from it, which
    // would invalidate an iterator over the map itself.
    for (const auto& [point, effect] : std::exchange(m_statusEffects, {})) {
        if (effect) effect->Destroy();
    }
}

Ref<IActorSlot> ActorController::GetSlot(eActorSlot kind) const {
    const auto slot = std::ranges::find_if(m_slots, [&](const auto& candidate) { return candidate->Slot() == kind; });
    return slot == m_slots.end() ? nullptr : *slot;
}

void ActorController::SetWeapon(IWeapon* weapon) { m_weapon = weapon; }

void ActorController::InstallSpecialMove(IWeapon& weapon) {
    const auto slot = GetSlot(eActorSlot::Special);
    const auto prefab = weapon.SpecialWeaponPrefab();
    // Without a matching slot, a prefab or a current life, m_specialMove keeps its value.
    if (slot && prefab && IsAttached()) m_specialMove = slot->Set(prefab)->GetComponent<ISpecialMove>();
}

void ActorController::OnWeaponDetached() {
    m_specialMove = nullptr;
    m_weapon = nullptr;
}

void ActorController::GiveSpecialUse() {
    if (!m_specialMove) return;
    m_specialMove->IncrementNumUses();
    m_specialMove->NumUsesChanged(m_specialMove->NumUses());
}

void ActorController::AttachStatusEffect(std::string_view key, float lifeTime) {
    const auto prefab = m_gameService->FindStatusEffect(key);
    if (!prefab) return LogWarning("{}: there is no status effect \"{}\"", Path(), key);
    const std::string& point = prefab->AttachmentName();
    // Each attachment point holds one effect, so a new one replaces the old even if their keys
    // differ. The old one has to go first: OnStatusEffectDestroyed erases by point, and a later
    // call for it would drop the new entry.
    if (const auto held = m_statusEffects.find(point); held != m_statusEffects.end()) held->second->Destroy();

    GameObject& instance = m_gameService->PrefabPool().Instantiate(prefab->Object(), &GetAttachmentPoint(point));
    SnapToParent(instance);
    AttachmentAdded(instance);
    const auto effect = instance.GetComponent<StatusEffectController>();
    effect->SetLifeTime(lifeTime);
    effect->Destroyed.Add(this, &ActorController::OnStatusEffectDestroyed);
    effect->AttachToActor(*this);
    m_statusEffects[point] = effect;
}

void ActorController::OnStatusEffectDestroyed(StatusEffectController& effect) {
    AttachmentRemoved(effect.Object());
    // The instance came from the pool and may be used again, so a subscription left on it would
    // make this handler run twice the next time.
    effect.Destroyed.RemoveAll(this);
    m_statusEffects.erase(effect.AttachmentName());
}

} // namespace vx::game
