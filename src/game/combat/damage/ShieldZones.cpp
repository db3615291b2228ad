/*
 * Trigger zones that act for an actor named in their attach token. Initialized reads the actor and
 * the magic power rate into the shared base, and has to run before Attached, where the shield
 * looks the actor up. After that the work happens on trigger entry: one zone sends damage, one
 * stuns, one destroys projectiles. They differ in which peer acts and in how they treat teams.
 */
#include "game/combat/damage/ShieldZones.h"

#include "engine/base/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/replication/Network.h"
#include "game/actors/ActorController.h"
#include "game/combat/projectiles/ProjectileController.h"

namespace vx::game {

void ShieldZone::Initialized() {
    const auto* token = Entity()->AttachToken<ShieldAttachProtocolToken>();
    // Without a token the zone gets an empty actor and a rate of 0, so the handlers below have to
    // cope with both.
    m_actor = token ? AttachedActor(token->actorEntity) : AttachedActor();
    m_magicPowerRate = token ? token->magicPowerValue : 0;
}

void DamageShieldController::Describe(TypeBuilder<DamageShieldController>& type) {
    type.Field("m_lifeTime", &DamageShieldController::m_lifeTime)
        .Field("m_damageValue", &DamageShieldController::m_damageValue)
        .Field("m_knockbackForce", &DamageShieldController::m_knockbackForce)
        .Field("m_knockbackTime", &DamageShieldController::m_knockbackTime)
        .Field("m_stunTime", &DamageShieldController::m_stunTime);
}

void DamageShieldController::Attached() {
    After(m_lifeTime, [this] { Network::Destroy(Object()); });
}

void DamageShieldController::OnTriggerEnter(Collider& other) {
    const Ref<ActorController> actor = Actor().IfAlive();
    const Ref<ActorController> victim = other.GetComponent<ActorController>();
    // Entering colliders are seen on more than one peer, so the zone's owner alone sends the
    // event. Otherwise one entry could hurt the victim several times.
    if (!IsOwner() || !actor || !victim || !victim->IsAttached()) return;

    // Where the attacker stood: an enemy that searches for it goes there, not to the middle of the world.
    victim->Entity().Send(DamageEvent{.value = m_damageValue,
                                      .actorEntity = actor->Entity(),
                                      .criticalHitChance = actor->ActorDataModifier().CriticalHitChance(),
                                      .criticalHitMultiplier = actor->ActorDataModifier().CriticalHitDamage(),
                                      .knockbackForce = m_knockbackForce,
                                      .knockbackTime = m_knockbackTime,
                                      .direction = Object().Position() - victim->Object().Position(),
                                      .stunTime = m_stunTime,
                                      .actorPosition = actor->Object().Position()});
}

void StunController::Describe(TypeBuilder<StunController>& type) {
    type.Field("m_team", &StunController::m_team).Field("m_stunTime", &StunController::m_stunTime);
}

void StunController::OnTriggerEnter(Collider& other) {
    const Ref<ActorController> victim = other.GetComponent<ActorController>();
    // Here it is the victim's owner that acts, not the zone's. m_team is the team that gets
    // stunned.
    if (!victim || !victim->IsOwner() || !victim->IsAlive() || victim->TeamIndex() != m_team) return;
    // The rate lengthens the stun: 2 seconds at a rate of 0.5 become 3.
    victim->Stun(m_stunTime * (1 + MagicPowerRate()));
}

void ShieldController::Describe(TypeBuilder<ShieldController>& type) {
    type.Field("m_team", &ShieldController::m_team);
}

void ShieldController::Attached() {
    const Ref<ActorController> actor = Actor().Get();
    if (!actor) return;
    Object().SetParent(&actor->Object());
    // The offset is local, so the parent has to be set first.
    Object().SetLocalPosition(UP);
}

void ShieldController::OnTriggerEnter(Collider& other) {
    const Ref<ProjectileController> projectile = other.GetComponent<ProjectileController>();
    // A projectile with no actor has no team to compare and passes through.
    if (projectile && projectile->Actor() && projectile->Actor()->TeamIndex() != m_team) {
        Network::Destroy(projectile->Object());
    }
}

} // namespace vx::game
