/*
 * Drives the hero by stick against enemies and walls, then repeats the riskier moments with two
 * players. In the two-player tests the driver and the guest each have an App of their own, and
 * MakeCurrent decides whose copies Hero, Enemies and EntitiesNamed give. Play lets time pass
 * between a change in one game and a look at the other.
 */
#include "engine/animation/Animator.h"
#include "game/actors/input/PlayerActorInputController.h"
#include "support/Arena.h"
#include "support/CoopTest.h"

namespace vx::game {
namespace {

using PlayerTest = MatchTest;

TEST_F(PlayerTest, ShootsOnlyWhileStandingAndPrefersWhatItCanSee) {
    StartMatch();
    // The wall spans x from -3.5 to -0.5 at z 5, in front of the nearer enemy. The farther one is
    // in the open and has to be chosen.
    Spawn(R"({ "layer": "Wall", "position": [-2, 1, 5], "BoxCollider": { "size": [3, 3, 0.5] } })");
    ActorController& hidden = CreateDummy(ENEMY_TEAM, {-3, 0, 6.5f});
    ActorController& exposed = CreateDummy(ENEMY_TEAM, {3, 0, 11});
    Do("stick 0.2 0 0.6");
    EXPECT_GT(Hero().Object().Position().x, 0.3f);
    EXPECT_TRUE(EntitiesNamed("PlayerProjectile").empty());

    EXPECT_TRUE(StepUntil(10, [&] { return !exposed.IsAlive(); }));
    EXPECT_EQ(hidden.Health(), 100);
}

TEST_F(PlayerTest, SlidesAlongAWallAndAttachingInputTwiceDoesNotDoubleItsPace) {
    StartMatch();
    Hero().AttachInput();
    const Vec3 start = Hero().Object().Position();
    Do("stick 0 1 1");
    // One second at full stick covers one second's worth of Speed; input that counted twice would
    // cover double.
    EXPECT_NEAR(Distance(Hero().Object().Position(), start), Hero().ActorDataModifier().Speed(), 0.3f);
    Do("stick 1 -1 1.6");
    // Pushed right and back at once, the hero is held by the wall in x but must still have come
    // back along z.
    EXPECT_THAT(Hero().Object().Position().x, testing::AllOf(testing::Gt(5), testing::Lt(5.7f)));
    EXPECT_LT(Hero().Object().Position().z, start.z + 1);
}

TEST_F(PlayerTest, AnEnemyThatIsHitInMidAttackFlinchesOnceTheAttackIsOver) {
    StartMatch();
    Hero().Input()->SetShootingEnabled(false);
    ActorController& enemy = SpawnEnemy("EnemyBadlander01", Hero().Object().Position() + Vec3(0, 0, 5));
    const auto isIn = [&](const char* state) {
        return enemy.Animator()->CurrentState().shortNameHash == AnimatorHash(state);
    };
    ASSERT_TRUE(StepUntil(8, [&] { return isIn("Attack"); }));
    enemy.Damage(1);
    EXPECT_TRUE(StepUntil(3, [&] { return isIn("Hit"); }));
}

TEST(Stick, WithEqualDeadZonesItIsASwitch) {
    // With both limits at 0.3 there is no ramp between them: 0.2 gives nothing and 0.4 already
    // gives the full 1.
    EXPECT_EQ(PlayerActorInputController::StickResponse({0.2f, 0}, 0.3f, 0.3f, 1), Vec2());
    EXPECT_EQ(PlayerActorInputController::StickResponse({0.4f, 0}, 0.3f, 0.3f, 1), Vec2(1, 0));
}

class TwoPlayerTest : public CoopTest {
protected:
    void SetUp() override {
        Host(2);
        Join();
        Hero().Input()->SetShootingEnabled(false);
        driver->App().MakeCurrent();
        // The same call as above but on the other game's hero, so neither shoots. The driver's
        // game is left current, and tests begin there.
        Hero().Input()->SetShootingEnabled(false);
    }
    void AsGuest() { guests.front().game->App().MakeCurrent(); }
};

TEST_F(TwoPlayerTest, OneRocketMakesOneBlast) {
    ActorController& target = CreateDummy(ENEMY_TEAM, Hero().Object().Position() + Vec3(0, 0, 5));
    Hero().RemoveAttachments(EquipmentSlots::Weapon);
    Shoot(Arm(Hero(), "RocketLauncher"), &target);
    AsGuest();
    const auto blasts = [] {
        return std::ranges::count_if(EntitiesNamed(""),
                                     [](const auto& entity) { return entity->Name().ends_with("BlastSphere"); });
    };
    ASSERT_TRUE(Play(3, [&] { return blasts() > 0; }));
    // Time for a second blast to turn up, should the guest's game make one besides the first.
    Play(0.3);
    EXPECT_EQ(blasts(), 1);
}

TEST_F(TwoPlayerTest, AKeyThatBothStandOnHasOneCarrierWhomBothAgreeOn) {
    const Vec3 place(0, 0, 8);
    Create("Pickup_Key", place);
    Play(0.3);
    // Each game moves its own hero, half a unit to either side of the key, so both have an equal
    // claim.
    Hero().Movement()->SetPosition(place - Vec3(0.5f, 0, 0));
    AsGuest();
    Hero().Movement()->SetPosition(place + Vec3(0.5f, 0, 0));
    Play(2);
    const auto carrier = [] {
        const auto actor = EntitiesNamed("Pickup_Key").at(0)->GetComponentInParent<ActorController>();
        return actor ? actor->Player()->SlotIndex() : -1;
    };
    const int seenByGuest = carrier();
    driver->App().MakeCurrent();
    // Without this, two games in which nobody holds the key would agree at -1.
    EXPECT_NE(carrier(), -1);
    EXPECT_EQ(carrier(), seenByGuest);
}

TEST_F(TwoPlayerTest, ASplittingEnemyLeavesOnePairOnItsOwnTeam) {
    ActorController& parent = SpawnEnemy("EnemySpiderling", Hero().Object().Position() + Vec3(0, 0, 6));
    Play(0.3);
    parent.Kill();
    Play(1);
    EXPECT_EQ(Enemies().size(), 2u);
    AsGuest();
    EXPECT_EQ(Enemies().size(), 2u);

    // Kills the guest's copies of the pair, which must go without splitting again.
    for (const auto& copy : Enemies()) copy->Kill();
    Play(1);
    EXPECT_TRUE(Enemies().empty());
}

TEST_F(TwoPlayerTest, AGuestSeesAnEnemyWindUpEachAttack) {
    SpawnEnemy("EnemyBadlander01", Hero().Object().Position() + Vec3(0, 0, 5));
    AsGuest();
    ASSERT_TRUE(Play(2, [] { return !Enemies().empty(); }));
    const Ref<Animator> animator = Enemies().front()->Animator();
    const auto isAttacking = [&] { return animator->CurrentState().shortNameHash == AnimatorHash("Attack"); };
    for (int attack = 0; attack < 3; ++attack) {
        EXPECT_TRUE(Play(5, isAttacking));
        // Waiting for the end of each attack keeps one long attack from being counted three times.
        EXPECT_TRUE(Play(5, std::not_fn(isAttacking)));
    }
}

} // namespace
} // namespace vx::game
