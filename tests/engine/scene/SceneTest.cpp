/*
 * Checks the order of component callbacks, the hierarchy with its poses and child order, the
 * clocks and the routines of a scene. Probes append "name.callback " to a log shared with the
 * fixture, and a test steps frames and compares the text it takes out. Other tests count calls,
 * and the sums include the work done at once as well as that of each frame.
 */
#include "engine/scene/Random.h"
#include "support/WorldTest.h"

namespace vx {
namespace {

// Writes down the callbacks it gets.
struct Probe : Component {
    void Note(const char* what) const { *log += fmt::format("{}.{} ", Object().Name(), what); }
    void Awake() override { Note("wake"); }
    void OnEnable() override { Note("on"); }
    void Start() override { Note("start"); }
    void Update() override {
        if (ticks) Note("update");
        // Clears the flag before failing, so one order to fail gives one error however many frames
        // follow.
        if (std::exchange(fails, false)) Fail("on purpose");
    }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note("destroy"); }

    // Shared because the fixture's members go before the world of its base class does, and probes
    // that are still alive then have to write somewhere.
    std::shared_ptr<std::string> log;
    bool ticks = false;
    bool fails = false;
};

struct SceneTest : WorldTest {
    Probe& AddProbe(GameObject& object) {
        // The log is set in the initialiser and not after the call, because Awake already writes
        // to it.
        return object.AddComponent<Probe>([&](Probe& probe) { probe.log = log; });
    }
    std::string TakeLog() { return std::exchange(*log, ""); }

    std::shared_ptr<std::string> log = std::make_shared<std::string>();
};

TEST_F(SceneTest, AHierarchyWakesThenEnablesThenStartsAndGoesAtTheEndOfTheFrame) {
    std::unique_ptr<GameObject> dormant = GameObject::CreateDormant("a");
    AddProbe(*dormant).ticks = true;
    AddProbe(GameObject::Create("b", dormant.get()));
    GameObject& asleep = GameObject::Create("c", dormant.get());
    // Nothing of "c" may appear in the log, not even its waking, since it is inactive from the
    // start.
    asleep.SetActive(false);
    AddProbe(asleep);
    EXPECT_EQ(TakeLog(), "");

    const Ref<GameObject> object = GameObject::Spawn(std::move(dormant));
    EXPECT_EQ(TakeLog(), "a.wake b.wake a.on b.on ");
    // Destruction waits for the end of the frame: the reference still holds, and the next frame
    // starts and updates the object before it goes.
    object->Destroy();
    EXPECT_TRUE(object);
    StepFrames();
    EXPECT_EQ(TakeLog(), "a.start b.start a.update a.off b.off a.destroy b.destroy ");
    EXPECT_FALSE(object);
}

TEST_F(SceneTest, ReparentingUnderAnInactiveObjectPoolsIt) {
    GameObject& pool = GameObject::Create("pool");
    pool.SetActive(false);
    GameObject& object = GameObject::Create("a");
    AddProbe(object).ticks = true;
    StepFrames();
    TakeLog();

    // Takes effect at once, and the frame after it brings no update. On the way back there is "on"
    // but no second "start".
    object.SetParent(&pool);
    StepFrames();
    object.SetParent(nullptr);
    object.SetParent(&pool);
    object.SetParent(nullptr);
    StepFrames();
    EXPECT_EQ(TakeLog(), "a.off a.on a.off a.on a.update ");
}

TEST_F(SceneTest, AFailingCallbackIsCountedAndTheFrameGoesOn) {
    AddProbe(GameObject::Create("a")).fails = true;
    AddProbe(GameObject::Create("b")).ticks = true;
    errors.expected = 1;
    StepFrames();
    EXPECT_THAT(TakeLog(), testing::EndsWith("b.update "));
}

TEST_F(SceneTest, PosesComposeAndSurviveReparenting) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent);
    child.SetLocalPosition({0, 0, 1});
    const unsigned version = child.PoseVersion();
    // The child's local (0, 0, 1) is scaled to 2, turned onto the x axis and moved by 5, which
    // makes (7, 0, 0).
    parent.SetPose({5, 0, 0}, Euler(0, 90, 0));
    parent.SetLocalScale(Vec3(2));
    EXPECT_NE(child.PoseVersion(), version);
    EXPECT_THAT(child.Position(), IsNear(Vec3(7, 0, 0), 1e-4f));
    EXPECT_THAT(parent.ToLocal({7, 0, 0}), IsNear(FORWARD, 1e-4f));

    child.SetParent(nullptr, Keep::WorldPose);
    // The scale of 2 is kept along with the position and rotation: 7 + 2 is 9, where a lost scale
    // would give 8.
    EXPECT_THAT(child.ToWorld(FORWARD), IsNear(Vec3(9, 0, 0), 1e-4f));
    EXPECT_THROW(parent.SetParent(&parent), std::runtime_error);
}

// Counts the moves that it is told of.
struct MoveWatcher : Component {
    void Awake() override { Object().WatchPlacement(*this); }
    void OnDisplaced() override { ++told; }
    int told = 0;
};

// A move reaches the parts below only through parts that were read since the last move; whatever the order of moves,
// reads and changes of parent, every part must still follow, and hear once of the first move since it was read.
TEST_F(SceneTest, APartFollowsEveryMoveAboveItHoweverOftenItIsRead) {
    GameObject& root = GameObject::Create("root");
    GameObject& middle = GameObject::Create("middle", &root);
    GameObject& leaf = GameObject::Create("leaf", &middle);
    leaf.SetLocalPosition({0, 0, 1});
    const MoveWatcher& watcher = leaf.AddComponent<MoveWatcher>();
    EXPECT_THAT(leaf.Position(), IsNear(Vec3(0, 0, 1), 1e-5f));

    root.SetPosition({1, 0, 0});
    root.SetPosition({2, 0, 0}); // nothing read in between
    // Two moves but one notice, because the leaf was not read between them.
    EXPECT_EQ(watcher.told, 1);
    EXPECT_THAT(leaf.Position(), IsNear(Vec3(2, 0, 1), 1e-5f));

    EXPECT_THAT(middle.Position(), IsNear(Vec3(2, 0, 0), 1e-5f)); // the middle read, the leaf not
    root.SetPosition({3, 0, 0});
    EXPECT_EQ(watcher.told, 2);
    middle.SetLocalPosition({0, 1, 0});
    EXPECT_THAT(leaf.Position(), IsNear(Vec3(3, 1, 1), 1e-5f));

    GameObject& other = GameObject::Create("other");
    other.SetPosition({10, 0, 0});
    EXPECT_THAT(other.Position(), IsNear(Vec3(10, 0, 0), 1e-5f));
    // Without Keep::WorldPose the local pose stays, so the leaf lands at (10, 0, 1). This counts
    // as a move, the third that the watcher hears of.
    leaf.SetParent(&other);
    EXPECT_THAT(leaf.Position(), IsNear(Vec3(10, 0, 1), 1e-5f));
    other.SetPosition({20, 0, 0});
    // The leaf no longer hangs below the root, so this may neither move it nor be told to it; the
    // fourth notice came from the line above.
    root.SetPosition({0, 0, 0});
    EXPECT_THAT(leaf.Position(), IsNear(Vec3(20, 0, 1), 1e-5f));
    EXPECT_EQ(watcher.told, 4);
}

std::string NamesOfChildren(const GameObject& parent) {
    std::string names;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const GameObject& child = parent.Child(i);
        // A "?" in the result shows a child whose own index differs from its place in the list.
        names += child.SiblingIndex() == i ? child.Name() : "?";
    }
    return names;
}

// Taking children out leaves gaps that are closed later; nothing of that may show in the order or the indices.
TEST_F(SceneTest, ChildrenKeepTheirOrderWhateverIsTakenOut) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& elsewhere = GameObject::Create("elsewhere");
    std::vector<Ref<GameObject>> children;
    for (const char name : std::string_view("abcdefghij")) children.emplace_back(GameObject::Create({name}, &parent));

    // These are indices into the vector, which does not shrink, and not places among the children:
    // 0, 4, 5 and 9 are a, e, f and j.
    for (const int taken : {0, 4, 5, 9}) children[taken]->SetParent(&elsewhere);
    EXPECT_EQ(NamesOfChildren(parent), "bcdghi");
    // Added after children were taken out, so it must still come last, after "i".
    GameObject::Create("k", &parent);
    for (const int taken : {1, 2, 3, 6, 7}) children[taken]->SetParent(&elsewhere);
    EXPECT_EQ(NamesOfChildren(parent), "ik");
    EXPECT_EQ(NamesOfChildren(elsewhere), "aefjbcdgh");
    // A child that returns goes to the end: after "i" is destroyed the order is "ka", although "a"
    // was created first.
    children[0]->SetParent(&parent);
    children[8]->Destroy();
    StepFrames();
    EXPECT_EQ(NamesOfChildren(parent), "ka");
    EXPECT_EQ(children[0]->Parent(), &parent);

    const std::vector<Ref<GameObject>> roots = World::Current().Roots();
    EXPECT_EQ(roots.size(), 2);
    EXPECT_EQ(roots.back(), &elsewhere);
}

TEST_F(SceneTest, PausingStopsPhysicsButNotTheNetwork) {
    int physicsSteps = 0, networkSteps = 0;
    const Tracked owner;
    World::On(Phase::Physics).Add(&owner, [&] { ++physicsSteps; });
    World::On(Phase::NetworkStep).Add(&owner, [&] { ++networkSteps; });
    // A tenth of a second makes six fixed steps in both phases. The 600 paused frames then add to
    // the network's count alone, giving 606.
    world.Step(0.1);
    Time::SetScale(0);
    StepFrames(600);
    EXPECT_EQ(physicsSteps, 6);
    EXPECT_EQ(networkSteps, 606);
}

Routine CountUp(int* count, Wait wait) {
    while (true) {
        // Counts before the first wait, so a routine has counted 1 as soon as it is started.
        ++*count;
        co_await wait;
    }
}

TEST_F(SceneTest, WaitsFollowTheirOwnClocks) {
    Probe& probe = AddProbe(GameObject::Create("a"));
    int game = 0, real = 0, frames = 0, ends = 0;
    probe.StartRoutine(CountUp(&game, Seconds(1)));
    probe.StartRoutine(CountUp(&real, RealSeconds(1)));
    probe.StartRoutine(CountUp(&frames, NextFrame()));
    probe.StartRoutine(CountUp(&ends, EndOfFrame()));
    StepSeconds(1);
    Time::SetScale(0);
    StepSeconds(1);
    // Each starts at 1. The first second adds one to game and real, the paused second to real
    // alone, while the two frame counters get 60 in both: 1 + 60 + 60 is 121.
    EXPECT_EQ((std::array{game, real, frames, ends}), (std::array{2, 3, 121, 121}));
}

TEST_F(SceneTest, ARoutineOutlivesDisablingButNotItsObject) {
    Probe& probe = AddProbe(GameObject::Create("a"));
    int count = 0;
    const RoutineHandle routine = probe.StartRoutine(CountUp(&count, NextFrame()));
    // Disabling the component leaves the routine running, which takes the count from 1 to 2.
    probe.SetEnabled(false);
    StepFrames();
    // Deactivating the object ends the routine for good; activating it again does not resume it.
    probe.Object().SetActive(false);
    probe.Object().SetActive(true);
    StepFrames();
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(count, 2);

    probe.StartRoutine(CountUp(&count, NextFrame()));
    // The new routine has counted 3 at once. The object lives until the end of the next frame,
    // which adds the fourth, and the other four frames add nothing.
    probe.Object().Destroy();
    StepFrames(5);
    EXPECT_EQ(count, 4);
}

TEST_F(SceneTest, ARoutineMayStopItself) {
    Probe& probe = AddProbe(GameObject::Create("a"));
    int calls = 0;
    RoutineHandle routine;
    // The callback uses the handle that this assignment fills, so the first call has to come after
    // Every has returned, even with a delay of 0. Unstopped, it would be called about ten times in
    // the second.
    routine = probe.Every(0, 0.1f, [&] {
        routine.Stop();
        ++calls;
    });
    StepSeconds(1);
    EXPECT_EQ(calls, 1);
}

Routine FailLater() {
    // Suspends first, so that the failure comes when the routine is resumed in a later frame and
    // not while its caller is still starting it.
    co_await NextFrame();
    Fail("on purpose");
}

Routine Outer(bool* reachedEnd) {
    co_await FailLater();
    *reachedEnd = true;
}

TEST_F(SceneTest, AFailureInAnAwaitedRoutineEndsItsCaller) {
    bool reachedEnd = false;
    const RoutineHandle routine = StartWorldRoutine(Outer(&reachedEnd));
    EXPECT_TRUE(routine.IsRunning());
    // Two routines end but one error is expected: the failure passes through the awaiting routine
    // and is reported once.
    errors.expected = 1;
    StepFrames(2);
    EXPECT_FALSE(reachedEnd || routine.IsRunning());
}

TEST(RandomSequence, CoversAnIntegerRangeWithoutItsUpperEnd) {
    // The fixed seed makes the draws repeatable, so 200 of them either cover the four values in
    // each run or in none.
    RandomSequence sequence(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(sequence.Range(-1, 3));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1, 2));
}

} // namespace
} // namespace vx
