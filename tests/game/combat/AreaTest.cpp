/*
 * Blasts, decals, shields and clouds act on dummies placed at known distances, and health, stun
 * and the remaining entities are read after exact spans of time. Some tests fire real weapons,
 * others create the networked object directly with the token that configures it. Two tests instead
 * walk through every template, so a newly authored blast is covered without being listed here.
 * Effects are expected to leave nothing behind, which is why many tests end by counting entities
 * by name.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/damage/ActorShieldController.h"
#include "game/combat/damage/BlastController.h"
#include "support/Arena.h"

namespace vx::game {
namespace {

using AreaTest = Arena;

TEST_F(AreaTest, ARocketHurtsTheEnemiesAroundItsImpactOnceAndCleansUp) {
    ActorController& player = CreateDummy(FRIENDLY_TEAM, {});
    ActorController& target = CreateDummy(ENEMY_TEAM, {0, 0, 6});
    ActorController& beside = CreateDummy(ENEMY_TEAM, {1.5f, 0, 6});
    ActorController& late = CreateDummy(ENEMY_TEAM, {4, 0, 6});
    ActorController& ally = CreateDummy(FRIENDLY_TEAM, {-1.3f, 0, 6});
    IWeapon& launcher = Arm(player, "RocketLauncher");

    // The second blast comes from the pool.
    for (const float blasts : {1, 2}) {
        // The late enemy stands outside during the impact and is put back there before the second
        // one, which would hurt it otherwise.
        late.Object().SetPosition({4, 0, 6});
        Shoot(launcher, &target);
        StepSeconds(0.8);
        // It now walks in while the blast sphere still exists. Its full health at the end shows
        // that the damage belongs to the impact and not to later contact with the sphere.
        late.Object().SetPosition({1, 0, 5});
        EXPECT_EQ(EntitiesNamed("GrenadeBlastSphere").size(), 1u);
        EXPECT_EQ(EntitiesNamed("BlastDecal").size(), 1u);
        StepSeconds(2);
        // The centre costs 36 and the neighbour at 1.5 half of that, so two blasts leave 28 and
        // 64. A blast that hurt twice would break these sums.
        EXPECT_EQ(target.Health(), 100 - blasts * 36);
        EXPECT_EQ(beside.Health(), 100 - blasts * 18);
    }
    EXPECT_EQ(late.Health(), 100);
    EXPECT_EQ(ally.Health(), 100);
    // Only the five actors are left: rockets, spheres and decals have all gone.
    EXPECT_EQ(Network::Entities().size(), 5u);
}

// Scale is not replicated, so a sphere of another size would hurt differently on each peer.
TEST_F(AreaTest, EveryBlastSphereIsAuthoredAtTheSizeOfItsBlast) {
    for (const std::string& path : Content::List("templates")) {
        const Ref<BlastController> blast = Content::LoadTemplate(path).GetComponent<BlastController>();
        if (!blast) continue;
        // FindField() gives a pointer to the field and the field is itself a Ref, hence the two
        // dereferences. The sphere's scale is a diameter, so a radius of 3 needs a scale of 6.
        const GameObject& sphere = **blast->FindField<Ref<GameObject>>("m_blastSphere");
        EXPECT_FLOAT_EQ(sphere.LocalScale().x, 2 * *blast->FindField<float>("m_radius")) << path;
    }
}

// A shell that came down steeply turns its blast with it; what is drawn flat must still lie on the ground.
TEST_F(AreaTest, EveryBlastSphereTurnsAsItsSpawnPointDoesAndLaysWhatIsFlatOnTheGround) {
    std::vector<Ref<GameObject>> spheres;
    for (const std::string& path : Content::List("templates")) {
        const Ref<BlastController> blast = Content::LoadTemplate(path).GetComponent<BlastController>();
        if (!blast) continue;
        const Ref<GameObject>& sphere = *blast->FindField<Ref<GameObject>>("m_blastSphere");
        // Several blasts may share one sphere, and each needs checking only once.
        if (std::ranges::find(spheres, sphere) == spheres.end()) spheres.push_back(sphere);
    }
    GameObject& shell = Spawn(R"({ "BlastController": {} })");
    shell.SetRotation(Euler(60, 90, 0));
    BlastController& blaster = *shell.GetComponent<BlastController>();
    int flat = 0;
    for (const Ref<GameObject>& sphere : spheres) {
        SCOPED_TRACE(sphere->Name());
        *blaster.FindField<Ref<GameObject>>("m_blastSphere") = sphere;
        blaster.Activate(shell);
        StepFrames();
        // Earlier spheres may still be around, so the newest entity of that name is taken.
        const Ref<GameObject> blast = EntitiesNamed(sphere->Name()).back();
        EXPECT_NEAR(Angle(blast->Rotation(), shell.Rotation()), 0, 0.1);
        for (const Ref<ParticleSystem>& effect : blast->GetComponentsInChildren<ParticleSystem>()) {
            if (effect->facing != Facing::Flat) continue;
            ++flat;
            EXPECT_NEAR(Angle(effect->Object().Rotation(), Quat()), 0, 0.1) << effect->Object().Name();
        }
    }
    // Without this count the loop would also pass if no effect were marked as flat.
    EXPECT_GE(flat, static_cast<int>(spheres.size()));
}

TEST_F(AreaTest, ADecalFadesWithTheSquareOfItsTimeOrStaysForEver) {
    // Radius 2 gives a scale of 4. After 1 s of 2, half the time is left, and 0.5 squared is the
    // expected alpha of 0.25.
    const GameObject& fading =
        Create("BlastDecal", {}, DecalAttachProtocolToken{.radius = 2, .lifeTime = 2, .color = {}});
    // A negative lifetime means that the decal stays. It is the single entity left when the other
    // has run out at 2.1 s.
    Create("BlastIndicatorDecal", {}, DecalAttachProtocolToken{.radius = 1, .lifeTime = -1, .color = {}});
    StepSeconds(1);
    EXPECT_EQ(fading.LocalScale(), Vec3(4));
    EXPECT_NEAR(fading.GetComponentInChildren<Renderable>()->color.a, 0.25f, 0.02f);
    StepSeconds(1.1);
    EXPECT_EQ(EntitiesNamed("Blast").size(), 1u);
}

TEST_F(AreaTest, ABubbleSwallowsEnemyShotsAndBlinksBeforeItGoes) {
    ActorController& player = CreateDummy(FRIENDLY_TEAM, {});
    ActorController& enemy = CreateDummy(ENEMY_TEAM, {0, 0, 4});
    ActorShieldController& shield = *player.GetComponent<ActorInvincibilityShieldController>();
    shield.SetTimeRemaining(4);
    const MeshRenderer& bubble = *EntitiesNamed("InvincibilityShield").at(0)->GetComponentInChildren<MeshRenderer>();

    Shoot(Arm(enemy, "SingleShot"), &player);
    const Ref<GameObject> shot = EntitiesNamed("Projectile_").at(0);
    Shoot(Arm(player, "AssaultRifle"), &enemy);
    // With 4 s of protection the bubble must stay visible for the first 2.9 s and first blink
    // within the next 0.2 s, which is about one second before its end.
    EXPECT_FALSE(StepUntil(2.9, [&] { return !bubble.IsEnabled(); }));
    EXPECT_GT(shot->Position().z, 1) << "it got inside";
    // The player's own shot passes outwards through the bubble that stops the enemy's.
    EXPECT_EQ(enemy.Health(), 90);

    EXPECT_TRUE(StepUntil(0.2, [&] { return !bubble.IsEnabled(); }));
    StepSeconds(1.1);
    EXPECT_FALSE(shield.Enabled());
    EXPECT_TRUE(EntitiesNamed("InvincibilityShield").empty());
}

TEST_F(AreaTest, MagicPowerLengthensAStun) {
    ActorController& player = CreateDummy(FRIENDLY_TEAM, {});
    ActorController& enemy = CreateDummy(ENEMY_TEAM, {0, 0, 2});
    Create("StunShield", {}, ShieldAttachProtocolToken{.magicPowerValue = 1});
    StepSeconds(0.1);
    EXPECT_FALSE(player.IsStunned());
    StepSeconds(4.8);
    // At 4.9 s the stun still holds and at 5.1 s it is over, so the lengthened stun lasts about 5
    // s. The player stands in the same shield and is never stunned.
    EXPECT_TRUE(enemy.IsStunned());
    StepSeconds(0.2);
    EXPECT_FALSE(enemy.IsStunned());
}

TEST_F(AreaTest, APoisonCloudHurtsOnlyWhileItsMakerLives) {
    // Full projectile armour cancels the hit itself, so the 6 points lost by 0.6 s come from the
    // cloud.
    ActorController& player = CreateDummy(FRIENDLY_TEAM, {0, 0, 3}, {{"ProjectileArmourRate", 100}});
    ActorController& enemy = CreateDummy(ENEMY_TEAM, {-3, 0, 0});
    Create("Projectile_PoisonHard", UP, ProjectileAttachProtocolToken{.actorEntity = enemy.Entity()});
    StepSeconds(0.6);
    EXPECT_EQ(player.Health(), 94);
    // The attacker's position is that of the cloud's maker, not of the cloud.
    EXPECT_EQ(player.LastAttackerPosition(), enemy.Object().Position());

    enemy.Kill();
    StepSeconds(0.1);
    // The latecomer arrives after the maker's death, so any loss of health would have to come from
    // a cloud that outlived him.
    ActorController& latecomer = CreateDummy(FRIENDLY_TEAM, {1, 0, 2.5f});
    StepSeconds(3);
    EXPECT_EQ(latecomer.Health(), 100);
    EXPECT_TRUE(EntitiesNamed("FX_OnDeathCloud").empty());
}

} // namespace
} // namespace vx::game
