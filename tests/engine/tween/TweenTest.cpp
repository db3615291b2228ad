/*
 * Runs tweens on an object for a set stretch of stepped time, then compares its position, scale or
 * rotation with values worked out by hand. The fixture's one object starts at rest, and `count` is
 * handed over as a callback so that `completions` tells how often a tween or sequence step
 * reported back. Time moves only through `StepSeconds` and `StepFrames`, so a check placed before
 * a step sees what the tween did on being set up.
 */
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"
#include "support/WorldTest.h"

namespace vx {
namespace {

struct TweenTest : WorldTest {
    float X() const { return object.LocalPosition().x; }

    GameObject& object = GameObject::Create("object");
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };
};

TEST(Ease, EveryCurveIsContinuous) {
    // Ends at the first number that is no `Ease`, so a curve added next in the numbering is
    // covered too.
    for (int number = 0; const auto ease = EnumFromInt<Ease>(number); ++number) {
        // Allows a slope of up to 30 (0.03 over 0.001), steep enough for lively curves, yet a real
        // jump fails.
        for (float t = 0; t < 1; t += 0.001f) ASSERT_NEAR(Eased(*ease, t), Eased(*ease, t + 0.001f), 0.03f) << number;
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
}

TEST_F(TweenTest, RunsOnGameTimeAlsoWhileInactiveAndEndsExactly) {
    tween::LocalMoveX(object, 0.3f, 1).OnComplete(&object, count);
    object.SetActive(false);
    StepSeconds(0.5);
    Time::SetScale(0);
    StepSeconds(1);
    // OutQuad at half time gives 0.75, and 0.3 * 0.75 = 0.225: the second stepped at scale 0 added
    // nothing.
    EXPECT_NEAR(X(), 0.225f, 1e-4f);
    Time::SetScale(1);
    StepSeconds(1);
    EXPECT_EQ(X(), 0.3f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, StoppingOrLosingTheTargetDoesNotComplete) {
    tween::LocalMoveX(object, 1, 1).SetEase(Ease::Linear).OnComplete(&object, count);
    GameObject& doomed = GameObject::Create("doomed");
    // The callback's owner is `object`, which outlives `doomed`, so a count of zero is due to the
    // lost target and not to a lost owner.
    tween::Scale(doomed, Vec3(2), 1).OnComplete(&object, count);
    StepSeconds(0.5);
    tween::Stop(object);
    doomed.Destroy();
    StepSeconds(1);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ADelayedFromTweenJumpsAtOnce) {
    object.SetLocalPosition({5, 0, 0});
    tween::LocalMoveX(object, -2, 1).Relative().From().SetDelay(1);
    // Relative to 5, -2 means a start at 3; the tween then runs back to 5 after its delay.
    EXPECT_EQ(X(), 3);
    StepSeconds(2);
    EXPECT_EQ(X(), 5);
}

TEST_F(TweenTest, APunchSwingsOutAndSettlesOnItsStart) {
    tween::PunchScale(object, Vec3(0.5f), 0.5f);
    float largest = 0, smallest = 1;
    for (int frame = 0; frame < 31; ++frame) {
        StepFrames();
        largest = std::max(largest, object.LocalScale().x);
        smallest = std::min(smallest, object.LocalScale().x);
    }
    EXPECT_NEAR(largest, 1.5f, 0.05f);
    EXPECT_LT(smallest, 0.8f);
    EXPECT_EQ(object.LocalScale(), Vec3(1));
}

TEST_F(TweenTest, AShakeSwingsBothWaysByLessEachTimeAndSettlesOnItsStart) {
    tween::ShakeRotation(object, {0, 0, 90}, 1, 4, 20).SetEase(Ease::Linear);
    std::vector<float> swings;
    float last = 0, trend = 0;
    for (int frame = 0; frame < 61; ++frame) {
        StepFrames();
        const float angle = ToEuler(object.LocalRotation()).z;
        // Maps 350 to -10, as a swing through zero would otherwise look like a leap and add false
        // turning points.
        const float now = angle > 180 ? angle - 360 : angle;
        // A change of direction makes the product negative, and `last` was the turning point:
        // rising to 85, then 80, stores 85.
        if (trend * (now - last) < 0) swings.push_back(last);
        if (now != last) trend = now - last;
        last = now;
    }
    ASSERT_EQ(swings.size(), 3u);
    EXPECT_GT(swings[0], 80);
    EXPECT_LT(swings[1], 0);
    EXPECT_LT(std::abs(swings[2]), std::abs(swings[1]));
    EXPECT_LT(std::abs(swings[1]), std::abs(swings[0]));
    EXPECT_EQ(object.LocalRotation(), Quat());
}

TEST_F(TweenTest, ALoopingSequencePlaysEveryStepEveryTime) {
    tween::Sequence(object)
        .Append(tween::LocalMoveX(object, 1, 0.25f))
        .AppendInterval(0.5f)
        .AppendCallback(&object, count)
        .Append(tween::LocalMoveX(object, 3, 0.25f))
        .SetLoops(2);
    // One round takes 0.25 + 0.5 + 0.25 = 1 s, so this is 0.5 s into the second: the first move
    // has ended at 1, and the callback is not due again until 0.75.
    StepSeconds(1.5);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(completions, 1);
    StepSeconds(1);
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, APathPassesThroughItsPoints) {
    tween::Path(object, {{1, 1, 0}, {2, 0, 0}}, 1).SetEase(Ease::Linear);
    StepSeconds(0.5);
    EXPECT_THAT(object.Position(), IsNear(Vec3(1, 1, 0), 0.01f));
    StepSeconds(0.5);
    EXPECT_EQ(object.Position(), Vec3(2, 0, 0));
}

TEST_F(TweenTest, ContentCanBobAnObjectAboutItsRestPose) {
    RegisterTweenTypes(types);
    const GameObject& bobbing = Spawn(R"({"position": [0, 2, 0],
        "TweenAnimation": {"property": "position.y", "to": 1, "loops": -1, "loop": "Yoyo"}})");
    StepSeconds(1);
    EXPECT_NEAR(bobbing.Position().y, 3, 1e-3f);
    StepSeconds(1);
    EXPECT_NEAR(bobbing.Position().y, 2, 1e-3f);
}

} // namespace
} // namespace vx
