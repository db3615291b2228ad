/*
 * Plays one scripted boss room from the announcement to the win screen, checking at each stage who
 * holds control of the actors and which animation state they are in. The steps depend on each
 * other: every wait starts where the last one ended, so the time limits add up along the test.
 */
#include "engine/animation/Animator.h"
#include "game/actors/ActorController.h"
#include "game/core/profile/MatchProfileData.h"
#include "game/flow/GameService.h"
#include "play/PlayTest.h"

namespace vx::game {
namespace {

// The last room of the mechanics dungeon: the foreman's entrance, and the walk out to the lift once he is down.
class ScriptedRoomTest : public PlayTest {
protected:
    // Offset in z of this room within the dungeon; the hero is put at 195 and the lift is looked
    // for at 208.5.
    static constexpr float STAGE = 192;

    void SetUp() override {
        Launch();
        Do("start TEST_Mechanics_Dungeon");
        StepSeconds(1);
        // With the hero's shooting off, the foreman's death comes from the Kill call below.
        Hero().Input()->SetShootingEnabled(false);
        Hero().Movement()->SetPosition({0, 0, STAGE + 3});
    }

    static ActorController& Hero() { return *GetService<GameService>().LocalPlayerActor(); }
    static bool IsIn(const ActorController& actor, std::string_view state) {
        return actor.Animator()->CurrentState().shortNameHash == AnimatorHash(state);
    }
};

TEST_F(ScriptedRoomTest, TheForemanIsHeldWhileHeIsAnnouncedAndTheClearedRoomWalksThePlayerOutToWin) {
    Do("wait 3 BOSS FIGHT");
    const ActorList enemies = GetService<GameService>().ActorsForTeamAlive(ENEMY_TEAM);
    // Stops the test here, since front() on an empty list is undefined.
    ASSERT_EQ(enemies.size(), 1u);
    ActorController& foreman = *enemies.front();
    // A copy, so the comparison below is with the place he held before the half second passed. It
    // is exact and allows no drift.
    const Vec3 post = foreman.Object().Position();
    StepSeconds(0.5);
    EXPECT_FALSE(foreman.IsInputAttached());
    EXPECT_TRUE(IsIn(foreman, "Moving")) << "he stamps on the spot";
    EXPECT_EQ(foreman.Object().Position(), post);

    ASSERT_TRUE(StepUntil(3, [&] { return IsIn(foreman, "Attack"); }));
    EXPECT_FALSE(foreman.IsInputAttached()) << "the swing comes before he is let loose";
    ASSERT_TRUE(StepUntil(3, [&] { return foreman.IsInputAttached(); }));
    // By the time he gets his input, the swing must be over.
    EXPECT_FALSE(IsIn(foreman, "Attack"));

    foreman.Kill();
    Do("wait 6 LET'S GO");
    ActorController& hero = Hero();
    // Control must be gone almost at once, then the lift reached within 3.2 s and control returned
    // within 2 s more.
    EXPECT_TRUE(StepUntil(0.1, [&] { return !hero.IsInputAttached(); })) << "the player is walked out";
    const auto atTheLift = [&] { return Distance(Flat(hero.Object().Position()), Vec3(0, 0, STAGE + 16.5f)) < 0.5f; };
    EXPECT_TRUE(StepUntil(3.2, atTheLift)) << hero.Object().Position().z;
    EXPECT_TRUE(StepUntil(2, [&] { return hero.IsInputAttached() && IsIn(hero, "Emote"); }));

    EXPECT_TRUE(StepUntil(8, [&] { return Screen() == "GameCompleteScreen"; }));
    EXPECT_EQ(GetService<PlayerProfileService>().Load<PostMatchPlayerProfileData>().WinningTeam, FRIENDLY_TEAM);
}

} // namespace
} // namespace vx::game
