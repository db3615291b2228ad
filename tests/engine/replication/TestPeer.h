#pragma once

#include "engine/replication/Network.h"
#include "engine/replication/Protocol.h"
#include "support/WorldTest.h"

// A very small networked game, and a fixture that runs any number of its peers side by side over the loopback
// interface.
namespace vx::test {

struct Label {
    std::string text;

    void Fields(Wire& field) { field("Text", text); }
};

struct Shout {
    int number = 0;

    void Fields(Wire& field) { field("Number", number); }
};

class IShoutListener {
public:
    virtual ~IShoutListener() = default;
    virtual void OnEvent(const Shout& shout) = 0;
};

struct PawnState : EntityState {
    TransformProperty transform{*this, "Transform", RotationForm::Packed, Smoothing::Interpolated};
    ValueProperty<int> score{*this, "Score"};
    EntityProperty partner{*this, "Partner"};
    TriggerProperty wave{*this, "Wave"};
    ValueProperty<bool> moving{*this, "Moving", AnimatorBinding::FromAnimator};
    TriggerProperty hit{*this, "Hit", AnimatorBinding::FromAnimator};
};

// What has happened in one world, in order.
struct Diary : System {
    static std::vector<std::string>& Lines() { return World::Get<Diary>().lines; }
    static void Note(std::string line) { Lines().push_back(std::move(line)); }

    std::vector<std::string> lines;
};

class Pawn final : public ReplicatedBehaviour<PawnState>, public IShoutListener {
public:
    static constexpr int STARTING_SCORE = 7;

    std::string Name() const;

    std::vector<int> shouts;
    std::vector<int> scores; // as the change callback reported them
    int waves = 0;

private:
    void Attached() override;
    void Detached() override;
    void OnEvent(const Shout& shout) override { shouts.push_back(shout.number); }
};

// Hosts the scene "Arena", which has the pawns "Gate" and "Lever".
class Referee final : public NetworkListener, public IPrefabPool, public IShoutListener {
public:
    int version = 1;
    bool welcomes = true;
    SessionList sessions;

private:
    void OnNetworkStartBegin() override;
    void OnNetworkStartDone() override;
    void OnNetworkStartFailed() override { Diary::Note("start failed"); }
    void OnNetworkShutdownBegin(ShutdownActions& whenDone, DisconnectReason reason) override;
    void SessionListUpdated(const SessionList& list) override { sessions = list; }
    void ConnectRequest(const Endpoint& requester, const Token&) override;
    void ConnectFailed(const Endpoint&) override { Diary::Note("failed"); }
    void ConnectRefused(const Endpoint&) override { Diary::Note("refused"); }
    void Disconnected(const Connection&) override { Diary::Note("disconnected"); }
    void OnEvent(const Shout& shout) override { Diary::Note(fmt::format("shout {}", shout.number)); }

    Ref<GameObject> LoadPrefab(int templateId) override;
    GameObject& Instantiate(int templateId, Vec3 position, Quat rotation) override;
    void Destroy(GameObject& object) override;

    std::optional<Protocol> m_protocol;
    std::vector<Ref<GameObject>> m_idle;
};

// Using one makes its world the current one.
class TestPeer {
public:
    TestPeer(const std::filesystem::path& content, const TypeRegistry& types, const NetworkSettings& settings);

    TestPeer& Enter();
    void Step() { m_world.Step(Time::FIXED_STEP); }

    Referee& Rules() { return *m_referee; }
    std::vector<std::string>& Log() { return Enter(), Diary::Lines(); }
    Pawn& Spawn(std::string name, Vec3 position = {});
    Ref<Pawn> Find(std::string_view name);
    std::vector<std::string> Pawns();
    Endpoint Address();
    bool IsRunning() { return Enter(), Network::IsRunning(); }

private:
    World m_world;
    Ref<Referee> m_referee;
};

class ReplicationTest : public WorldTest {
protected:
    ReplicationTest();

    TestPeer& AddPeer();
    TestPeer& StartSinglePlayer();
    TestPeer& StartHost();
    // Returns as soon as it has asked to join.
    TestPeer& StartJoining(const Endpoint& host, int version = 1);
    TestPeer& Join(TestPeer& host);

    // Frames of all peers, in step with the clock as the transport needs.
    void Run(int frames = 1);
    bool RunUntil(const std::function<bool()>& condition, double seconds = 20);

    NetworkSettings settings{.port = 0, .loopbackOnly = true};
    std::vector<std::unique_ptr<TestPeer>> peers;
};

} // namespace vx::test
