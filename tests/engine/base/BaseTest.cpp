#include "engine/base/Background.h"
#include "engine/base/GappedList.h"
#include "engine/base/Multicast.h"
#include "engine/base/Record.h"
#include "support/WorldTest.h"

#include <deque>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace vx {
namespace {

struct IVoice {
    virtual ~IVoice() = default;
    virtual void Speak() = 0;
};

struct Listener : Tracked, IVoice {
    Listener(char mark, std::string& heard) : mark(mark), heard(heard) {}
    void Speak() override { heard += mark; }
    void Repeat(int times) { heard.append(times, mark); }

    char mark;
    std::string& heard;
};

TEST(Ref, IsEmptyOnceItsTargetIsGoneAndThrowsWhenUsed) {
    std::string heard;
    auto listener = std::make_unique<Listener>('a', heard);
    const Ref<IVoice> voice = *listener;
    const Listener copy = *listener;
    EXPECT_EQ(voice.As<Listener>(), listener.get());

    listener.reset();
    EXPECT_FALSE(voice);
    EXPECT_THROW(voice->Speak(), std::runtime_error);
    EXPECT_TRUE(Ref(copy));
}

// Life blocks are reused: one must not be handed to a newcomer while a Ref to its old target still holds it, and a
// newcomer in a block that was let go must be found through Refs of its own.
TEST(Ref, StaysEmptyWhileTheObjectsAfterItsTargetComeAndGo) {
    std::string heard;
    auto gone = std::make_unique<Listener>('a', heard);
    const Ref<Listener> toGone = *gone;
    gone.reset();
    for (int round = 0; round < 3; ++round) {
        std::vector<std::unique_ptr<Listener>> crowd;
        std::vector<Ref<Listener>> refs;
        for (int i = 0; i < 5000; ++i) refs.emplace_back(*crowd.emplace_back(std::make_unique<Listener>('b', heard)));
        EXPECT_FALSE(toGone);
        for (std::size_t i = 0; i < crowd.size(); i += 997) EXPECT_EQ(refs[i].Get(), crowd[i].get());
        crowd.erase(crowd.begin(), crowd.begin() + 2500);
        EXPECT_FALSE(refs.front());
        EXPECT_EQ(refs.back().Get(), crowd.back().get());
    }
}
TEST(Multicast, CountsDuplicatesAndRemovesOneOccurrence) {
    std::string heard;
    Listener a('a', heard), b('b', heard);
    Multicast<int> event;
    event.Add(&a, &Listener::Repeat);
    event.Add(&b, &Listener::Speak);
    event.Add(&a, &Listener::Repeat);
    event(2);
    event.Remove(&a, &Listener::Repeat);
    event.Remove(&b, &Listener::Repeat);
    event(1);
    EXPECT_EQ(heard, "aabaa"
                     "ab");
}

TEST(Multicast, CallsASnapshotButSkipsListenersThatAreGone) {
    std::string heard;
    Listener a('a', heard), removed('r', heard), added('n', heard);
    auto destroyed = std::make_unique<Listener>('d', heard);
    Multicast<> event;
    event.Add(&a, [&] {
        event.RemoveAll(&a);
        event.Remove(&removed, &Listener::Speak);
        event.Add(&added, &Listener::Speak);
        destroyed.reset();
    });
    event.Add(&removed, &Listener::Speak);
    event.Add(destroyed.get(), &Listener::Speak);
    event();
    event();
    EXPECT_EQ(heard, "rn");
}

// Listeners that are gone are swept out now and then, and a copy shares its list until either changes.
TEST(Multicast, KeepsTheLivingInOrderThroughSweepsCopiesAndItsOwnEnd) {
    std::string heard;
    std::vector<std::unique_ptr<Listener>> listeners;
    Multicast<> event;
    for (char mark = 'a'; mark <= 'z'; ++mark) {
        event.Add(listeners.emplace_back(std::make_unique<Listener>(mark, heard)).get(), &Listener::Speak);
        if (mark % 2 == 0) listeners.back().reset();
    }
    const Multicast<> copy = event;
    event.RemoveAll(listeners.front().get());
    event();
    copy();
    EXPECT_EQ(heard, "cegikmoqsuwy"
                     "acegikmoqsuwy");

    // A notification that one of its handlers drops still finishes the call.
    heard.clear();
    auto dropped = std::make_unique<Multicast<>>();
    dropped->Add(listeners[2].get(), [&] { dropped.reset(); });
    dropped->Add(listeners[4].get(), &Listener::Speak);
    (*dropped)();
    EXPECT_EQ(heard, "e");
}

enum class Mood { None = -1, Calm, Angry };

struct Pet {
    static void Describe(TypeBuilder<Pet>& type) { type.Field("name", &Pet::name).Field("mood", &Pet::mood); }
    std::string name = "Rex";
    Mood mood = Mood::Calm;
};

struct Dog : Pet {
    static void Describe(TypeBuilder<Dog>& type) {
        type.Base<Pet>().Field("weight", &Dog::weight).Field("age", &Dog::age).Field("pups", &Dog::pups);
    }
    float weight = 0.1f;
    int age = 3;
    std::vector<Pet> pups{1};
};

constexpr std::string_view DEFAULT_DOG =
    R"({"name":"Rex","mood":0,"weight":0.1,"age":3,"pups":[{"name":"Rex","mood":0}]})";

// Items that know their place, as the list's users do.
struct Placed {
    int id = 0;
    std::size_t place = 0;
};

class GappedListTest : public ::testing::Test {
protected:
    Placed* Make(int id) { return &items.emplace_back(Placed{id}); }
    std::vector<int> Order() {
        std::vector<int> ids;
        for (Placed* item : list) ids.push_back(item->id);
        return ids;
    }
    void ExpectPlacesTrue() {
        for (std::size_t place = 0; place < list.Size(); ++place) {
            if (list[place]) EXPECT_EQ(list[place]->place, place);
        }
    }

    std::deque<Placed> items;
    struct Renumber {
        void operator()(Placed* item, std::size_t place) const { item->place = place; }
    };
    GappedList<Placed*, Renumber> list;
};

TEST_F(GappedListTest, AVisitStepsOverWhatGoesAndReachesWhatComesWhilePlacesStayPut) {
    for (int id = 0; id < 6; ++id) list.Add(Make(id));
    std::vector<int> visited;
    list.ForEach([&](Placed* item) {
        visited.push_back(item->id);
        if (item->id != 1) return;
        // Gaps outnumber items here, yet nothing shifts under the visit.
        for (int gone : {0, 2, 3, 4}) list.Take(items[gone].place);
        list.Add(Make(6));
        EXPECT_EQ(list.Size(), 7u);
    });
    EXPECT_EQ(visited, (std::vector{0, 1, 5, 6}));
    EXPECT_EQ(Order(), (std::vector{1, 5, 6}));
    EXPECT_EQ(list.Size(), 3u) << "closed up once the visit ended";
    ExpectPlacesTrue();

    visited.clear();
    list.ForEachPresent([&](Placed* item) {
        visited.push_back(item->id);
        if (item->id == 1) list.Add(Make(7));
    });
    EXPECT_EQ(visited, (std::vector{1, 5, 6}));
    EXPECT_EQ(Order(), (std::vector{1, 5, 6, 7}));
}

// Ranks count over inner gaps without moving a slot, so they hold during a visit and a range-for that reads them; what
// would leave a visit or an iteration reading the wrong slots throws.
TEST_F(GappedListTest, RanksMoveNothingAndWhatWouldMisreadTheSlotsThrows) {
    for (int id = 0; id < 6; ++id) list.Add(Make(id));
    list.Take(items[2].place);
    const auto& seen = list;
    std::vector<int> ranked;
    for (Placed* item : seen) ranked.push_back(seen.At(seen.IndexOf(item->place))->id);
    EXPECT_EQ(ranked, (std::vector{0, 1, 3, 4, 5}));
    EXPECT_EQ(list.Size(), 6u) << "the gap is where it was";
    EXPECT_ANY_THROW(seen.At(5));

    list.ForEach([&](Placed* item) {
        if (item->id != 1) return;
        list.Take(items[3].place);
        EXPECT_EQ(list.At(2)->id, 4);
        EXPECT_EQ(list.IndexOf(items[5].place), 3u);
    });
    list.ForEachPresent([&](Placed*) {
        EXPECT_ANY_THROW(list.Clear());
        EXPECT_ANY_THROW(list.TakeAll());
        EXPECT_ANY_THROW(list.CloseUp());
    });
    EXPECT_EQ(Order(), (std::vector{0, 1, 4, 5}));
    EXPECT_ANY_THROW({
        for (Placed* item : list) {
            if (item->id == 1) list.Add(Make(6));
        }
    });
}

// Against a plain vector: whatever is added and taken, order, ranks and places agree, and the gaps never outnumber the
// items for long.
TEST_F(GappedListTest, KeepsOrderRanksAndPlacesThroughRandomAddsAndTakes) {
    std::mt19937 random(19);
    std::vector<Placed*> model;
    for (int step = 0; step < 2000; ++step) {
        if (model.empty() || random() % 5 < 2) {
            model.push_back(Make(step));
            list.Add(model.back());
        } else {
            // Mostly the oldest, as a pool takes them, else anywhere.
            const std::size_t index = random() % 3 == 0 ? random() % model.size() : 0;
            EXPECT_EQ(list.Take(model[index]->place), model[index]);
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(index));
        }
        ASSERT_EQ(list.Count(), model.size());
        ASSERT_LE(list.Size() - list.Count(), list.Count());
        if (step % 7 == 0 && !model.empty()) {
            const std::size_t index = random() % model.size();
            ASSERT_EQ(list.At(index), model[index]);
            ASSERT_EQ(list.IndexOf(model[index]->place), index);
        }
    }
    std::vector<int> expected;
    for (Placed* item : model) expected.push_back(item->id);
    EXPECT_EQ(Order(), expected);
    ExpectPlacesTrue();
}

TEST(Record, WritesBaseFieldsFirstAndReadsThemBack) {
    EXPECT_EQ(ToJson(Dog()), DEFAULT_DOG);
    Dog dog;
    ASSERT_TRUE(FromJson(R"({"mood": -1, "pups": [{}, {"name": "Bo"}], "colour": 1})", dog));
    EXPECT_EQ(EnumName(dog.mood), "None");
    EXPECT_EQ(dog.pups.at(1).name, "Bo");
}

TEST(Record, UnusableValuesKeepTheirDefaults) {
    Dog dog;
    EXPECT_TRUE(FromJson(R"({"name": 1, "mood": 7, "weight": 1e300, "age": 4294967297, "pups": [{}, {}, 5]})", dog));
    for (const char* broken : {"", "[]", R"({"age": 9)", R"({"age": 1e999})"}) EXPECT_FALSE(FromJson(broken, dog));
    EXPECT_EQ(ToJson(dog), DEFAULT_DOG);
}

// A record is all there or not at all: what cannot be read as its type, or names nothing the record knows, is refused.
TEST(Record, ARecordReadsWholeOrNotAtAll) {
    Dog dog;
    EXPECT_EQ(ReadRecord(R"({"age": 5000.0, "name": "Fido", "collar": {"x": 1}, "pups": [{"mood": 1}]})", dog),
              std::nullopt);
    EXPECT_EQ(ToJson(dog), R"({"name":"Fido","mood":0,"weight":0.1,"age":5000,"pups":[{"name":"Rex","mood":1}]})");
    for (const char* refused : {R"({"age": "5000"})", R"({"age": 3000000000})", R"({"age": 5000.7})", R"({"name": 1})",
                                R"({"mood": 7})", R"({"pups": [{"mood": true}]})", R"({"age": null})", "{}",
                                R"({"a": {"b": {"age": 4}}})", "[]", "7", R"({"age": 9)"}) {
        EXPECT_NE(ReadRecord(refused, dog), std::nullopt) << refused;
        EXPECT_EQ(ToJson(dog), R"({"name":"Fido","mood":0,"weight":0.1,"age":5000,"pups":[{"name":"Rex","mood":1}]})");
    }
    // A record of no fields is written as {}.
    struct Blank {
        static void Describe(TypeBuilder<Blank>&) {}
    } blank;
    EXPECT_EQ(ReadRecord(ToJson(blank), blank), std::nullopt);
}

TEST(Files, AFailedWriteLeavesTheOldFileWhole) {
    const TemporaryFolder folder;
    folder.Write("save", "old");
    create_symlink("/dev/full", folder.Path() / "save.tmp");
    try {
        folder.Write("save", "new");
        ADD_FAILURE();
    } catch (const std::system_error& failure) {
        EXPECT_EQ(failure.code(), std::errc::no_space_on_device);
    }
    EXPECT_EQ(ReadFile(folder.Path() / "save"), "old");
}

TEST(BackgroundWork, OneThreadDoesTheJobsInTheirOrderAndStartsAgainAfterItsEnd) {
    static BackgroundWork work(1);
    std::vector<int> done;
    for (int round = 0; round < 2; ++round) { // the threads have ended between the rounds
        for (int job = 0; job < 100; ++job) work.Give([&done, job] { done.push_back(job); });
        work.WaitUntilIdle();
    }
    ASSERT_EQ(done.size(), 200u);
    for (std::size_t i = 0; i < done.size(); ++i) EXPECT_EQ(done[i], static_cast<int>(i % 100));
}

// A child forked in the middle of a job inherits no thread: it must still get its own jobs done.
TEST(BackgroundWork, AProcessForkedWhileAJobRunsDoesItsOwnJobs) {
    static BackgroundWork work(2);
    std::atomic<bool> finished = false;
    work.Give([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        finished = true;
    });
    const pid_t child = fork();
    if (child == 0) {
        alarm(10); // a child that hangs fails the test instead of blocking it
        bool mine = false;
        work.Give([&] { mine = true; });
        work.WaitUntilIdle();
        _exit(mine ? 0 : 1);
    }
    EXPECT_TRUE(finished) << "the fork waited for the job";
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(Math, RotationsFollowTheCompass) {
    EXPECT_THAT(Euler(0, 90, 0) * FORWARD, IsNear(RIGHT, 1e-5f));
    EXPECT_THAT(Euler(90, 0, 0) * FORWARD, IsNear(-UP, 1e-5f));
    EXPECT_NEAR(SignedAngle(FORWARD, -RIGHT, UP), -90, 1e-3f);
    EXPECT_THAT(ToEuler(LookRotation({-1, 0, 0})), IsNear(Vec3(0, 270, 0), 1e-3f));
    for (const Vec3& angles : {Vec3(20, 200, 310), Vec3(90, 45, 0), Vec3(300, 0, 10)}) {
        EXPECT_THAT(ToEuler(Euler(angles)), IsNear(angles, 0.05f));
    }
}

} // namespace
} // namespace vx
