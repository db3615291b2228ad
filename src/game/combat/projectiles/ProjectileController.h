#pragma once

#include "engine/content/Asset.h"
#include "engine/physics/Contacts.h"
#include "game/combat/AttachedActor.h"
#include "game/combat/projectiles/ProjectileParts.h"
#include "game/network/ReplicatedEventListener.h"

namespace vx {
class RigidBody;
class TrailRenderer;
} // namespace vx

namespace vx::game {

class AudioService;
class IActorDamage;
class ProjectileAudioData;

// One shot. It moves, collides, ages and ends on its owner; every other peer follows its transform and plays its
// effects. How it flies, what it does to a victim and what it leaves behind are up to the components beside it.
class ProjectileController : public ReplicatedBehaviour<IProjectileState>, public ICollisionListener {
public:
    static void Describe(TypeBuilder<ProjectileController>& type);

    // The shooter and the target. Either is empty once it has left the game.
    Ref<ActorController> Actor() const { return m_actor.Get(); }
    Ref<ActorController> TargetActor() const { return m_target.Get(); }
    Ref<IActorDamage> ActorDamage() const { return m_damage; }

    // The seconds that it has left. At 0 or less it ignores collisions.
    float Time() const { return m_time; }
    void SetTime(float seconds) { m_time = seconds; }

    RigidBody& Body() const { return *m_rigidbody; }
    Vec3 Velocity() const;
    // Also becomes the start velocity, which gives a hit its direction.
    void SetVelocity(Vec3 velocity);
    // Flies on as if `other` were not there, and never touches it again.
    void PassThrough(Collider& other);

    // Upgrades from the weapon, for this flight only.
    void GivePierce();
    void GiveRicochet(int count);
    void GiveWallBounce(int bounces);

    // On the owner: ends it with its impact or miss effect, which faces `forward`. Nothing once it has ended.
    void KillProjectile(ProjectileDestroyReason reason) { KillProjectile(reason, Object().Forward()); }
    void KillProjectile(ProjectileDestroyReason reason, Vec3 forward);

    // Once for each flight, however it ends. The listeners are then dropped.
    Multicast<ProjectileController&> Destroyed;

private:
    struct HitBehaviours {
        Ref<IProjectilePierce> pierce;
        Ref<IProjectileRicochet> ricochet;
        Ref<IProjectileWallBounce> wallBounce;
    };

    void Awake() override;
    void Attached() override;
    void Detached() override;
    void SimulateOwner() override;
    void OnCollisionEnter(const Collision& collision) override;
    bool SurvivesContact(Collider& other);
    bool SurvivesHit(Collider& victim);
    void SetCollisionsEnabled(bool enabled);
    void PlayEnd(const ProjectileDetachProtocolToken& token);

    // What every step reads comes first, side by side: the movements read the velocity too.
    float m_time = 0;
    bool m_infiniteLifeTime = false;
    Ref<TrailRenderer> m_trailRenderer;
    Ref<IProjectileMovement> m_movement;
    Ref<IProjectileLooking> m_looking;
    Ref<RigidBody> m_rigidbody;

    ServiceRef<GameService> m_gameService;
    ServiceRef<AudioService> m_audioService;
    float m_lifeTime = 3;
    ProjectileAtDistance m_atDistance = ProjectileAtDistance::DestroyProjectile; // at an impact
    Ref<ProjectileAudioData> m_audioData;
    Ref<Collider> m_collider;
    Ref<GameObject> m_impactPrefab;
    Ref<GameObject> m_missPrefab;

    Ref<IActorDamage> m_damage;
    HitBehaviours m_authored;

    HitBehaviours m_behaviours;
    AttachedActor m_actor;
    AttachedActor m_target;
    Vec3 m_attackerPosition;
    Vec3 m_startVelocity;
};

} // namespace vx::game
