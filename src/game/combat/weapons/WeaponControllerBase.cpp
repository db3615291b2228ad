/*
 * Binds a weapon to an actor and guards its firing. Attach lends the actor the weapon's modifiers
 * and announces the weapon; Detach takes them back and tells the listeners. Fire passes a valid
 * target, or none, to the subclass's OnFire and then raises Fired, all on the owning peer only.
 */
#include "game/combat/weapons/WeaponControllerBase.h"

#include "engine/animation/Animator.h"
#include "engine/base/Describe.h"
#include "game/actors/ActorController.h"
#include "game/combat/modifiers/ModifierHolders.h"

namespace vx::game {

void WeaponControllerBase::Describe(TypeBuilder<WeaponControllerBase>& type) {
    type.Field("m_modifierData", &WeaponControllerBase::m_modifierData)
        .Field("m_rateOfFire", &WeaponControllerBase::m_rateOfFire)
        .Field("m_animationName", &WeaponControllerBase::m_animationName)
        .Field("m_specialWeaponPrefab", &WeaponControllerBase::m_specialWeaponPrefab)
        .Field("m_muzzleFlash", &WeaponControllerBase::m_muzzleFlash);
}

// Follows the actor instead of always disabling, so a weapon attached before Awake stays enabled.
void WeaponControllerBase::Awake() { SetEnabled(m_actor); }

std::span<ModifierDataBlob> WeaponControllerBase::ModifierData() const {
    return m_modifierData ? m_modifierData->Data() : std::span<ModifierDataBlob>();
}

void WeaponControllerBase::SetTarget(ActorController* target) { m_target = target; }

void WeaponControllerBase::Attach(ActorController& actor) {
    // Frees any earlier actor first, so that its modifiers are taken back and not left behind.
    Detach();
    m_actor = actor;
    if (const Ref<Animator>& animator = actor.Animator()) {
        const AnimatorGraph& graph = *animator->graph;
        // If the animator has no parameter of that name, the flag keeps its former value, which
        // starts as true.
        if (const auto index = graph.FindParameter(m_animationName))
            m_animationIsTrigger = graph.parameters[*index].isTrigger;
    }
    for (const ModifierDataBlob& blob : ModifierData()) actor.ActorDataModifier().AddModiferData(blob);
    actor.SetWeapon(this);
    actor.WeaponAttached(*this);
    SetEnabled(true);
}

void WeaponControllerBase::Detach() {
    // Clears the member before anyone is notified, so a listener that calls Detach again returns
    // at the next line.
    const Ref<ActorController> actor = std::exchange(m_actor, nullptr);
    if (!actor) return;
    SetEnabled(false);
    if (m_muzzleFlash) m_muzzleFlash->SetActive(false);
    for (const ModifierDataBlob& blob : ModifierData()) actor->ActorDataModifier().RemoveModiferData(blob);
    actor->WeaponDetached(*this);
    Detached(*this);
    // Comes after the notifications, so during them this call has not yet taken the weapon from
    // the actor.
    actor->SetWeapon(nullptr);
    m_target = nullptr;
}

void WeaponControllerBase::Fire() {
    if (!m_actor || !m_actor->IsOwner()) return;
    // The target may have left while the attack wound up.
    OnFire(m_target && m_target->IsAttached() ? m_target : nullptr);
    Fired(*this);
}

void WeaponControllerBase::FlashMuzzle() {
    if (!m_muzzleFlash) return;
    // Switching it off first makes a flash that is still active start again.
    m_muzzleFlash->SetActive(false);
    m_muzzleFlash->SetActive(true);
}

} // namespace vx::game
