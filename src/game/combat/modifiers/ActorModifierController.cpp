/*
 * Keeps an actor's statistics in step with its attachments. AttachToActor subscribes to the
 * actor's attachment events; from then on an added provider's base values and modifiers go into
 * the ModifierController, and a removed one's come out again. Reads start from a base value and
 * run it through the key's chain.
 */
#include "game/combat/modifiers/ActorModifierController.h"

#include "game/actors/ActorController.h"
#include "game/combat/weapons/IWeapon.h"

namespace vx::game {

float ActorModifierController::GetValue(std::string_view key) const { return GetValue(key, BaseValue(key)); }

float ActorModifierController::GetValue(std::string_view key, float baseValue) const {
    return m_modifierController.ModifyBaseValue(key, baseValue);
}

float ActorModifierController::BaseValue(std::string_view key) const {
    // Attack damage starts from the weapon in hand, so a base value registered under this key is
    // not used here.
    if (key == "AttackDamage") return m_weapon ? m_weapon->Damage() : 0;
    // Without a base value the chain starts from 0: a percentage alone then gives nothing, while
    // an addition of 5 gives 5.
    return m_modifierController.HasBaseValue(key) ? m_modifierController.GetBaseValue(key) : 0;
}

void ActorModifierController::AddModiferData(const IModifierProvider& provider) {
    // Registering throws on a key that already has a base value, so two attached providers must
    // not supply the same one.
    for (const StringFloatKeyValueData& row : provider.ModifierBaseValues())
        m_modifierController.RegisterBaseValue(row);
    for (const SharedModifier& modifier : provider.FloatModifiers()) {
        m_modifierController.RegisterModifier(modifier->Key(), modifier);
    }
}

void ActorModifierController::RemoveModiferData(const IModifierProvider& provider) {
    for (const StringFloatKeyValueData& row : provider.ModifierBaseValues()) {
        m_modifierController.UnRegisterBaseValue(row.m_key);
    }
    for (const SharedModifier& modifier : provider.FloatModifiers()) {
        // Modifiers are found by pointer, so the provider must return the same objects that it
        // gave when it was added.
        m_modifierController.UnregisterModifier(modifier->Key(), modifier);
    }
}

void ActorModifierController::AttachToActor(ActorController& actor) {
    m_actor = actor;
    actor.AttachmentAdded.AddUnique(this, &ActorModifierController::OnAttachmentAdded);
    actor.AttachmentRemoved.AddUnique(this, &ActorModifierController::OnAttachmentRemoved);
}

void ActorModifierController::DetachFromActor() {
    if (!m_actor) return;
    // Empties everything at once, including modifiers that were registered directly and not
    // through an attachment.
    m_modifierController.Clear();
    m_actor->AttachmentAdded.RemoveAll(this);
    m_actor->AttachmentRemoved.RemoveAll(this);
    m_actor = nullptr;
    m_weapon = nullptr;
}

void ActorModifierController::OnAttachmentAdded(GameObject& attachment) {
    if (const Ref<IWeapon> weapon = attachment.GetComponent<IWeapon>()) m_weapon = weapon;
    if (const Ref<IModifierProvider> provider = attachment.GetComponent<IModifierProvider>()) AddModiferData(*provider);
}

void ActorModifierController::OnAttachmentRemoved(GameObject& attachment) {
    if (const Ref<IModifierProvider> provider = attachment.GetComponent<IModifierProvider>()) {
        RemoveModiferData(*provider);
    }
}

} // namespace vx::game
