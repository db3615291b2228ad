/*
 * Runs one projectile from spawn to end, on its owner and on the peers that only watch. Attached
 * resets the state of the last flight and reads the shooter and target from the attach token. The
 * owner alone then simulates, collides and deals damage, while the others follow the replicated
 * transform. KillProjectile ends the flight with a token, and Detached reads that token to play
 * the matching sound and effect.
 */
#include "game/combat/projectiles/ProjectileController.h"

#include "engine/base/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Ribbons.h"
#include "engine/replication/Network.h"
#include "engine/scene/Time.h"
#include "game/actors/ActorController.h"
#include "game/combat/damage/DamageComponent.h"
#include "game/combat/projectiles/HitBehaviours.h"
#include "game/core/audio/AudioData.h"
#include "game/core/audio/AudioService.h"
#include "game/flow/GameService.h"

namespace vx::game {
namespace {

// A pooled projectile keeps a component that it was once given, idle until it is given again.
template <class T> T& FindOrAdd(GameObject& object) {
    const Ref<T> found = object.GetComponent<T>();
    return found ? *found : object.AddComponent<T>();
}

} // namespace

void ProjectileController::Describe(TypeBuilder<ProjectileController>& type) {
    type.Field("m_lifeTime", &ProjectileController::m_lifeTime)
        .Field("m_infiniteLifeTime", &ProjectileController::m_infiniteLifeTime)
        .Field("m_atDistance", &ProjectileController::m_atDistance)
        .Field("m_audioData", &ProjectileController::m_audioData)
        .Field("m_collider", &ProjectileController::m_collider)
        .Field("m_trailRenderer", &ProjectileController::m_trailRenderer)
        .Field("_impactPrefab", &ProjectileController::m_impactPrefab)
        .Field("_missPrefab", &ProjectileController::m_missPrefab);
}

void ProjectileController::Awake() {
    if (!m_collider) m_collider = GetComponent<SphereCollider>();
    m_rigidbody = GetComponentInChildren<RigidBody>();
    m_movement = GetComponent<IProjectileMovement>();
    m_looking = GetComponent<IProjectileLooking>();
    m_damage = GetComponent<IActorDamage>();
    // What the template itself carries, looked up once. Attached copies it over m_behaviours, so a
    // behaviour given to one shot does not leak into the next.
    m_authored = {GetComponent<IProjectilePierce>(), GetComponent<IProjectileRicochet>(),
                  GetComponent<IProjectileWallBounce>()};
}

void ProjectileController::Attached() {
    const auto* sent = Entity()->AttachToken<ProjectileAttachProtocolToken>();
    const ProjectileAttachProtocolToken token = sent ? *sent : ProjectileAttachProtocolToken{};
    m_actor = AttachedActor(token.actorEntity);
    m_target = AttachedActor(token.targetEntity);
    // Fixed at launch, so damage is reckoned from where the shooter stood then, even if it has
    // moved or left since. Without a shooter it is the projectile's own position.
    m_attackerPosition = (Actor() ? Actor()->Object() : Object()).Position();
    m_behaviours = m_authored;
    m_startVelocity = {};
    m_time = m_lifeTime;

    State().transform.Bind(Object());
    SetCollisionsEnabled(IsOwner());
    // Elsewhere the replicated transform alone moves it.
    if (m_rigidbody) m_rigidbody->SetKinematic(!IsOwner());
    // Comes after m_startVelocity is cleared and the body's kinematic state is set, so a velocity
    // that the movement sets here is kept.
    if (m_movement) m_movement->AttachProjectileMovement(token.targetPosition, *this);
    if (m_looking) m_looking->UpdateProjectileLooking(*this);
    if (m_audioData) m_audioService->PlayOneShot3D(m_audioData->SpawnAudioClip(), Object().Position());
}

void ProjectileController::Detached() {
    // Makes OnCollisionEnter ignore any contact that still arrives during the teardown.
    m_time = 0;
    // The event is emptied before it is raised, so listeners of this flight are not called again
    // when the pooled object ends its next one.
    std::exchange(Destroyed, {})(*this);
    // A projectile destroyed without a token, as by LiveProjectiles::DestroyAll, ends without
    // sound or effect.
    if (const auto* token = Entity()->DetachToken<ProjectileDetachProtocolToken>()) PlayEnd(*token);
    if (m_trailRenderer) m_trailRenderer->Clear();
    // Nothing blows up because the game is over.
    if (!Network::IsShuttingDown() && !Object().IsBeingDestroyed()) {
        for (const auto& death : GetComponents<IProjectileDeath>()) death->OnProjectileDeath(*m_gameService, *this);
    }
    if (m_movement) m_movement->DetachProjectileMovement(*this);
    SetCollisionsEnabled(false);
}

void ProjectileController::PlayEnd(const ProjectileDetachProtocolToken& token) {
    const bool missed = token.reason == ProjectileDestroyReason::Miss;
    const Vec3 position = Object().Position();
    if (m_audioData) {
        m_audioService->PlayOneShot3D(missed ? m_audioData->DeathAudioClip() : m_audioData->HitAudioClip(), position);
    }
    if (const Ref<GameObject>& effect = missed ? m_missPrefab : m_impactPrefab) {
        // For an impact, forward is the contact normal, so the effect faces away from the surface.
        m_gameService->InstantiateGameObject(*effect, position, LookRotation(token.forward));
    }
}

// Switching the collider off also ends every contact that was being ignored.
void ProjectileController::SetCollisionsEnabled(bool enabled) {
    if (m_collider) m_collider->SetEnabled(enabled);
}

// Expiry takes two calls. With a lifetime of 0.05 and steps of 0.02, m_time goes 0.03, 0.01,
// -0.01; the third call returns without moving, and the fourth destroys it as a miss. An infinite
// projectile keeps m_time at m_lifeTime, which must be above zero for contacts to count.
void ProjectileController::SimulateOwner() {
    if (!m_infiniteLifeTime) {
        if (m_time <= 0) return KillProjectile(ProjectileDestroyReason::Miss);
        m_time -= vx::Time::Delta();
        if (m_time <= 0) return;
    }
    if (m_trailRenderer) m_trailRenderer->AddPosition(Object().Position());
    if (m_movement) m_movement->UpdateProjectileMovement(*this);
    if (m_looking) m_looking->UpdateProjectileLooking(*this);
}

void ProjectileController::OnCollisionEnter(const Collision& collision) {
    if (!IsOwner() || m_time <= 0 || SurvivesContact(collision.other)) return;
    // Also clears m_startVelocity. The projectile is not destroyed here, so a finite lifetime
    // still runs on.
    if (m_atDistance == ProjectileAtDistance::StopProjectile) SetVelocity({});
    if (m_atDistance == ProjectileAtDistance::DestroyProjectile) {
        KillProjectile(ProjectileDestroyReason::Impact, collision.normal);
    }
}

// Deals the damage as well as giving the answer, so it must run just once for each contact. True
// means that the projectile flies on and m_atDistance is not applied.
bool ProjectileController::SurvivesContact(Collider& other) {
    if (const auto& ricochet = m_behaviours.ricochet; ricochet && ricochet->Count() > 0) {
        // Set before OnDamage, and the same for every victim: a count of 4 gives each hit a
        // multiplier of 0.25.
        m_damage->SetMultiplier(1.0f / ricochet->Count());
    }
    // The direction comes from the launch velocity, because the collision may already have turned
    // the body.
    switch (m_damage->OnDamage(other.Object(), Normalized(m_startVelocity), Actor(), m_attackerPosition)) {
    case DamageResponse::Hit: return SurvivesHit(other);
    // True leaves the body with the velocity of its rebound; nothing is set here.
    case DamageResponse::HitNonActor: return m_behaviours.wallBounce && m_behaviours.wallBounce->OnBounce();
    case DamageResponse::Dodge:
    case DamageResponse::Ignore: PassThrough(other);
    }
    return true;
}

// With both behaviours present, the ricochet has the last word: once it finds no next victim or
// has used up its count, the shot ends even though it pierces.
bool ProjectileController::SurvivesHit(Collider& victim) {
    const auto& [pierce, ricochet, wallBounce] = m_behaviours;
    if (pierce) pierce->OnPierce(*this, victim);
    if (ricochet) return ricochet->OnRicochet(*this, *victim.GetComponent<ActorController>(), victim);
    return pierce;
}

Vec3 ProjectileController::Velocity() const { return m_rigidbody->Velocity(); }

// Records the velocity as the one to restore after a contact, which writing to the body alone does
// not do.
void ProjectileController::SetVelocity(Vec3 velocity) {
    m_rigidbody->SetVelocity(velocity);
    m_startVelocity = velocity;
}

// The contact has already disturbed the body, so its speed is rebuilt: a shot set to 20 goes on at
// 20 along the object's forward axis. Ignoring the collider keeps the same contact from stopping
// it again.
void ProjectileController::PassThrough(Collider& other) {
    m_collider->IgnoreContacts(other);
    m_rigidbody->SetVelocity(Object().Forward() * Length(m_startVelocity));
}

void ProjectileController::GivePierce() { m_behaviours.pierce = FindOrAdd<PierceComponent>(Object()); }

// Call the Give methods after Attached, which overwrites m_behaviours. If the template has its own
// ricochet, that component is reused and this count overrides the authored one until it is
// disabled.
void ProjectileController::GiveRicochet(int count) {
    m_behaviours.ricochet = FindOrAdd<RicochetComponent>(Object());
    m_behaviours.ricochet->SetCount(count);
}

void ProjectileController::GiveWallBounce(int bounces) {
    m_behaviours.wallBounce = FindOrAdd<WallBounceComponent>(Object());
    m_behaviours.wallBounce->SetHitsAllowed(bounces);
}

void ProjectileController::KillProjectile(ProjectileDestroyReason reason, Vec3 forward) {
    Network::Destroy(Object(), ProjectileDetachProtocolToken{.reason = reason, .forward = forward});
}

} // namespace vx::game
