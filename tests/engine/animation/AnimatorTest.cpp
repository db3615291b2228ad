/*
 * Tests the animator on one small graph with three states: Idle, a one-second Attack that returns
 * to Idle, and a looping Spray. Each test sets parameters, steps the world's time and then checks
 * what the animation left behind: the arm's position, the gunner's glow and shots, or the diary of
 * states entered and left.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimationTypes.h"
#include "support/WorldTest.h"

namespace vx {
namespace {

struct Gunner : Component {
    // The graph reaches the gunner through these names: its track writes "Gunner.glow" and its
    // events call "Fire".
    static void Describe(TypeBuilder<Gunner>& type) { type.Field("glow", &Gunner::glow).Method("Fire", &Gunner::Fire); }
    void Fire() { ++shots; }

    int shots = 0;
    float glow = 0;
};

struct Diary : StateBehaviour {
    void OnStateEnter(Animator&, const AnimatorStateInfo&) override { text += "+"; }
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { text += "-"; }
    std::string text;
};

struct AnimatorTest : WorldTest {
    AnimatorTest() {
        // Types and the graph file have to be in place before Spawn, whose JSON refers to both. No
        // child is called Tail, so that track of the clip has no target here.
        RegisterAnimationTypes(types);
        types.Add<Gunner, Diary>();
        AddFile("animators/Gunner.json", R"({
            "parameters": {"Attack": "trigger", "Spray": false, "Rate": 1},
            "anyState": [{"to": "Attack", "when": ["Attack"], "blend": 0}],
            "states": [
              {"name": "Idle", "transitions": [{"to": "Spray", "when": ["Spray"]}]},
              {"name": "Attack", "speedParameter": "Rate", "behaviours": [{"type": "Diary"}], "transitions": [{"to": "Idle"}],
               "clip": {"ease": "Linear", "events": [[0.5, "Fire"]],
                        "tracks": {"Arm:position.z": [0, 2], "Tail:scale": 2, "Gunner.glow": {"0": 1, "0.5": 3}}}},
              {"name": "Spray", "speedParameter": "Rate", "clip": {"loop": true, "events": [[0, "Fire"]]}}]})");
        GameObject& object = Spawn(R"({"Gunner": {}, "Animator": {"graph": "@animators/Gunner"},
                                       "children": [{"name": "Arm", "position": [1, 0, 1]}]})");
        animator = object.GetComponent<Animator>();
        gunner = object.GetComponent<Gunner>();
        arm = object.Find("Arm");
    }
    bool IsIn(std::string_view path) const { return animator->CurrentState().fullPathHash == AnimatorHash(path); }

    Ref<Animator> animator;
    Ref<Gunner> gunner;
    Ref<GameObject> arm;
};

TEST_F(AnimatorTest, AClipMovesFromTheRestPoseAndReturnsToIt) {
    animator->SetTrigger("Attack");
    StepSeconds(0.25);
    // Position tracks add to the rest pose: a quarter of the way from 0 to 2 is 0.5, on top of the
    // resting z of 1. The glow is halfway from 1 to 3.
    EXPECT_THAT(arm->LocalPosition(), IsNear(Vec3(1, 0, 1.5f), 1e-3f));
    EXPECT_NEAR(gunner->glow, 2, 1e-3f);
    StepSeconds(1);
    EXPECT_TRUE(IsIn("Base Layer.Idle"));
    EXPECT_EQ(arm->LocalPosition(), Vec3(1, 0, 1));
    EXPECT_EQ(gunner->shots, 1);
}

TEST_F(AnimatorTest, ATriggerWaitsUntilItIsUsedAndIsLatchedUntilItIsRead) {
    animator->SetTrigger("Attack");
    StepSeconds(0.5);
    animator->SetTrigger("Attack");
    StepSeconds(3);
    // The second trigger, set halfway through the first attack, leads to a second entry and exit.
    EXPECT_EQ(animator->Behaviours<Diary>().at(0)->text, "+-+-");
    EXPECT_TRUE(animator->TakeLatchedTrigger("Attack"));
    // Reading clears the latch, and two triggers leave only one to read.
    EXPECT_FALSE(animator->TakeLatchedTrigger("Attack"));
    // A clone has a diary of its own, which starts empty.
    EXPECT_EQ(Instantiate(animator->Object()).GetComponent<Animator>()->Behaviours<Diary>().at(0)->text, "");
}

TEST_F(AnimatorTest, NoEventIsSkippedOrDoubledAtHighSpeed) {
    animator->SetFloat("Rate", 150);
    animator->SetTrigger("Attack");
    StepFrames(3);
    // One frame at this rate covers 2.5 seconds of clip, more than the whole attack, yet the event
    // at 0.5 must fire once. The exchange zeroes the count for the spray.
    EXPECT_EQ(std::exchange(gunner->shots, 0), 1);
    animator->SetBool("Spray", true);
    StepFrames(3);
    EXPECT_EQ(gunner->shots, 8) << "7.5 loops have begun 8 times";
}

TEST_F(AnimatorTest, ReactivationStartsAfresh) {
    animator->SetTrigger("Attack");
    animator->SetBool("Spray", true);
    StepSeconds(0.25);
    animator->Object().SetActive(false);
    animator->Object().SetActive(true);
    // The pose is back at rest at once, before any step.
    EXPECT_EQ(arm->LocalPosition(), Vec3(1, 0, 1));
    StepSeconds(1);
    // Had the Spray parameter outlived the reactivation, Idle would have moved on to Spray.
    EXPECT_TRUE(IsIn("Base Layer.Idle"));
}

TEST_F(AnimatorTest, OverridesReplaceAStatesClip) {
    animator->overrides = Content::ParseAsset(R"({"type": "AnimationOverrides",
        "clips": {"Attack": {"events": [[0.1, "Fire"], [0.2, "Fire"]]}}})")
                              .As<AnimationOverrides>();
    animator->SetTrigger("Attack");
    StepSeconds(2);
    // The clip is matched by the state's name; the graph's own would have fired only once.
    EXPECT_EQ(gunner->shots, 2);
}

} // namespace
} // namespace vx
