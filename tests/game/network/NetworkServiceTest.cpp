/*
 * Tests sessions between real processes, and within one process the failed start, the cancel, the
 * object pool and timed destruction. For joining, PrepareGuests forks the guests first, then the
 * test launches the game and starts a server, and Invite sends a guest the host's port over a
 * socket pair. The guest runs a game of its own, tries to join and sends back one line of outcome.
 * It then keeps stepping frames until a second message tells it to quit. A guest can join just
 * once, so a test needs one for each attempt.
 */
#include "game/network/NetworkService.h"
#include "engine/content/Scenes.h"
#include "engine/replication/Network.h"
#include "engine/replication/Transport.h"
#include "game/flow/GameService.h"
#include "game/network/EntityBehaviours.h"
#include "game/network/NetworkIds.h"
#include "game/network/NetworkProtocol.h"
#include "support/GameTest.h"

#include <csignal>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>

namespace vx::game {
namespace {

using testing::HasSubstr;

// Any scene with a network id will do for a session.
constexpr const char* SESSION_SCENE = "Home";

class NetworkServiceTest : public GameTest {
protected:
    // A player in a process of its own, which reports once how its attempt to join went.
    struct Guest {
        pid_t process;
        // The test's end of the socket pair. Despite its name it carries traffic both ways: ports
        // to the guest and the outcome back.
        int report;
    };

    // Runs after failed tests too. A guest that has already exited stays a zombie until waitpid,
    // so its process ID cannot have passed to another process when kill is called.
    void TearDown() override {
        for (const Guest& guest : guests) {
            kill(guest.process, SIGKILL);
            waitpid(guest.process, nullptr, 0);
            close(guest.report);
        }
    }

    void LaunchGame() {
        Launch();
        // Port 0 asks the system for a free port, so parallel runs do not collide. The real number
        // is read later with Network::Port.
        Network::Settings().port = 0;
        Network::Settings().findHosts = {*Endpoint::Parse("127.0.0.1:9")};
        GetService<GameService>().Initialize();
    }

    static void Start(MatchMode mode, int players = 1) {
        GetService<GameService>().StartGame(GameConfiguration(SESSION_SCENE, mode, players), true);
    }

    // Peers in other processes need frames that keep pace with the clock.
    bool Await(const std::function<bool()>& condition) {
        return StepUntil(30, [&] {
            std::this_thread::sleep_for(std::chrono::duration<double>(Time::FIXED_STEP));
            return condition();
        });
    }

    // Puts the scene name first and the state after it, so one string can be checked both for
    // where the game ended up and for the popup it shows.
    std::string Screen() { return Scenes::Current() + " " + driver->Execute("state").Dump(); }

    std::string JoinAsGuest(std::uint16_t port) {
        LaunchGame();
        NetworkService& network = GetService<NetworkService>();
        std::optional<Session> found;
        network.OnSessionListUpdated.Add(&network, [&](const SessionList& list) { found = list.begin()->second; });
        Network::Settings().findHosts = {*Endpoint::Parse(fmt::format("127.0.0.1:{}", port))};
        Start(MatchMode::Client);
        // A timeout gives a text of its own, which matches none of the expected outcomes.
        if (!Await([&] { return found.has_value(); })) return "no session";

        GetService<GameService>().JoinSession(*found);
        // The scene name is empty while the attempt is under way, and is set again once the guest
        // is either in the session or back home.
        Await([] { return !Scenes::Current().empty(); });
        // SESSION_SCENE is Home as well, so the scene name cannot tell success from refusal. A
        // running network can.
        return Network::IsRunning() ? fmt::format("slot {} of {}", network.SlotIndex(), network.SlotCount()) : Screen();
    }

    // Guests are forked before the host exists, so that they share nothing with it. Each waits for its port.
    void PrepareGuests(int count) {
        for (int i = 0; i < count; ++i) {
            int ends[2];
            // Datagram sockets keep message boundaries, so one recv takes exactly one port or one
            // outcome, with no framing needed.
            ASSERT_EQ(socketpair(AF_UNIX, SOCK_DGRAM, 0, ends), 0);
            const pid_t process = fork();
            // The child never returns from this call; otherwise it would go on with the loop and
            // fork guests of its own.
            if (process == 0) LiveAsGuest(ends[1]);
            close(ends[1]);
            guests.push_back({process, ends[0]});
        }
    }

    [[noreturn]] void LiveAsGuest(int line) {
        // Has the kernel kill the guest when its parent dies, so that a crashed test leaves no
        // processes behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        std::uint16_t port = 0;
        recv(line, &port, sizeof port, 0);
        // The process ID gives each guest its own data folder, as profiles in a shared one would
        // overwrite each other.
        dataFolder = data.Path() / fmt::format("guest{}", getpid());
        const std::string outcome = JoinAsGuest(port);
        send(line, outcome.data(), outcome.size(), 0);
        // Await gives up after its time limit, so it is repeated until the second message arrives.
        // Frames go on meanwhile, which keeps the connection to the host alive.
        while (!Await([&] { return recv(line, &port, sizeof port, MSG_DONTWAIT) > 0; })) {
        }
        driver->Quit();
        // Leaves without running the exit handlers and static destructors that the child inherited
        // from the test process.
        _exit(0);
    }

    // The first call has the guest join, and the second has it close its game.
    void Prompt(int guest) {
        const std::uint16_t port = Network::Port();
        send(guests[guest].report, &port, sizeof port, 0);
    }

    std::string Invite(int guest) {
        Prompt(guest);
        // A refused guest sends a dump of its whole state, and a datagram larger than the buffer
        // would be cut off.
        std::string outcome(1 << 16, '\0');
        ssize_t size = 0;
        // The host must keep stepping while it waits, because the guest is joining it at that
        // moment. A blocking recv would stall both.
        Await([&] { return (size = recv(guests[guest].report, outcome.data(), outcome.size(), MSG_DONTWAIT)) > 0; });
        // The size is still -1 if nothing came, and clamping it to 0 turns a timeout into an empty
        // outcome.
        return outcome.substr(0, std::max<ssize_t>(size, 0));
    }

    std::vector<Guest> guests;
};

TEST_F(NetworkServiceTest, ProcessesGetTheSmallestFreeSlotOrAreSentHome) {
    PrepareGuests(5);
    LaunchGame();
    Start(MatchMode::Server, 3);
    StepFrames(2);
    EXPECT_EQ(GetService<NetworkService>().SlotIndex(), 0);
    EXPECT_EQ(Invite(0), "slot 1 of 3");
    EXPECT_EQ(Invite(1), "slot 2 of 3");
    // The host holds slot 0 and the first two guests hold 1 and 2, so the third finds the session
    // full.
    EXPECT_THAT(Invite(2), testing::AllOf(testing::StartsWith("Home"), HasSubstr("Could Not Join")));

    Prompt(0);
    // Waits until the host has noticed the departure. After that slot 1 is free, so the next
    // refusal can come only from the started match.
    ASSERT_TRUE(Await([] { return Network::Connections().size() == 1; }));
    GetService<NetworkService>().SetMatchStarted(true);
    EXPECT_THAT(Invite(3), HasSubstr("Could Not Join"));
    GetService<NetworkService>().SetMatchStarted(false);
    EXPECT_EQ(Invite(4), "slot 1 of 3");
}

TEST_F(NetworkServiceTest, AFailedStartLeadsHomeWithAPopup) {
    LaunchGame();
    // Without a transport the server cannot start, which forces the failure without needing an
    // occupied port.
    Network::Settings().openTransport = [] { return nullptr; };
    Start(MatchMode::Server, 3);
    StepFrames(3);
    EXPECT_FALSE(Network::IsRunning());
    EXPECT_EQ(Scenes::Current(), "Home");
    EXPECT_THAT(Screen(), HasSubstr("Could Not Start"));
}

TEST_F(NetworkServiceTest, ACancelLeadsHomeQuietlyAndClosingTheLobbyLeadsNowhere) {
    LaunchGame();
    Start(MatchMode::Client);
    StepFrames(2);
    Network::Shutdown();
    StepFrames(2);
    // An empty name means that no scene was loaded in response to the shutdown.
    EXPECT_EQ(Scenes::Current(), "");

    Start(MatchMode::SinglePlayer);
    GetService<GameService>().QuitGame();
    StepFrames(2);
    EXPECT_EQ(Scenes::Current(), "Home");
    EXPECT_TRUE(Do("state")["dialogs"].Items().empty());
}

TEST_F(NetworkServiceTest, ThePoolHandsOutTheOldestIdleObjectUntilTheShutdown) {
    LaunchGame();
    Network::StartSinglePlayer();
    StepFrames();
    const GameObject& prefab = *Content::FindTemplate("BlastDecal");
    const Ref<GameObject> first = Network::Instantiate(prefab), second = Network::Instantiate(prefab);
    // The order matters: first becomes idle before second, so it is the one to be reused.
    Network::Destroy(*first);
    Network::Destroy(*second);
    EXPECT_FALSE(first->IsActive());

    EXPECT_EQ(&Network::Instantiate(prefab, {1, 0, 2}), first);
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(first->Position(), Vec3(1, 0, 2));
    Network::Shutdown();
    StepFrames(2);
    // Both references turn false, which shows that the shutdown also destroys pooled objects,
    // whether idle or in use.
    EXPECT_FALSE(first || second);
}

TEST_F(NetworkServiceTest, ATimedDestroyFollowsGameTimeAndStartsAfreshOnReuse) {
    LaunchGame();
    Network::StartSinglePlayer();
    StepFrames();
    const GameObject& prefab = *Content::FindTemplate("BlastDecal");
    const DecalAttachProtocolToken lasting{.radius = 1, .lifeTime = -1};
    GameObject& decal = Network::Instantiate(prefab, {}, {}, lasting);
    *decal.AddComponent<NetworkDestroyController>().FindField<float>("m_lifeTime") = 2;
    // Each round returns the decal to the pool and takes it out again. Two uses of 1.5 seconds
    // exceed the 2 second lifetime together, so a timer that carried over would have ended the
    // second one.
    for (int use = 0; use < 2; ++use) {
        Network::Destroy(decal);
        Network::Instantiate(prefab, {}, {}, lasting);
        StepSeconds(1.5);
    }
    // A second at time scale 0 must not count. The 0.6 seconds afterwards bring the last use to
    // 2.1 and end it.
    Time::SetScale(0);
    StepSeconds(1);
    EXPECT_TRUE(decal.IsActive());
    Time::SetScale(1);
    StepSeconds(0.6);
    EXPECT_FALSE(decal.IsActive());
}

TEST_F(NetworkServiceTest, EveryListedTemplateIsAnEntityWithAKnownState) {
    Launch();
    for (const std::string_view name : NetworkTemplateIds::NAMES) {
        const Ref<GameObject> prefab = Content::FindTemplate(name);
        if (!prefab) continue; // an id may be held without being in use
        const Ref<NetworkEntity> entity = prefab->GetComponent<NetworkEntity>();
        // An assertion, because the next line dereferences the entity.
        ASSERT_TRUE(entity) << name;
        EXPECT_NO_THROW(NetworkProtocol().StateNamed(entity->StateName())) << name;
    }
}

} // namespace
} // namespace vx::game
