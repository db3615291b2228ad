/*
 * Implements the small game that the replication tests play and the fixture that steps its peers.
 * A peer owns a world with a referee in it, which installs the protocol, creates the session,
 * answers join requests and pools pawns. Pawns write down what reaches them, and the diary of each
 * world keeps the order. The fixture builds peers, starts or joins sessions and steps the peers in
 * turn at real-time pace.
 */
#include "TestPeer.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/replication/ReplicationTypes.h"

#include <thread>

namespace vx::test {

// Spawned pawns are named by the label sent along with them, so that name is the same on each
// peer. Scene pawns have no label and use the object's name.
std::string Pawn::Name() const {
    const Label* const label = Entity()->AttachToken<Label>();
    return label ? label->text : Object().Name();
}

void Pawn::Attached() {
    Diary::Note("attached " + Name());
    // An object from the pool still holds the records of its previous life.
    shouts.clear();
    scores.clear();
    State().transform.Bind(Object());
    State().SetAnimator(GetComponent<Animator>());
    State().score.Changed.Add(this, [this](int score) { scores.push_back(score); });
    State().wave.Fired.Add(this, [this] { ++waves; });
    // Other peers leave the score alone and receive it from the owner.
    if (IsOwner()) State().score = STARTING_SCORE;
}

void Pawn::Detached() {
    const Label* const label = Entity()->DetachToken<Label>();
    // The score is read at the moment of detaching, which lets a test see whether the last change
    // came in first.
    Diary::Note("detached " + Name() + (label ? fmt::format(" {} at {}", label->text, State().score.Get()) : ""));
}

void Referee::OnNetworkStartBegin() {
    // The version is read here, so it has to be set before the network is started.
    m_protocol.emplace(version);
    m_protocol->AddEvent<Shout, IShoutListener>(1, "shout");
    m_protocol->AddState<PawnState>(2, "pawn");
    m_protocol->SetDefaultState<PawnState>();
    m_protocol->AddTokens<Label>();
    m_protocol->AddTemplate("Pawn");
    m_protocol->AddScene("Arena");
    Network::Install(*m_protocol, *this);
}

void Referee::OnNetworkStartDone() {
    if (Network::IsServer()) Network::CreateSession("Yard", Label{"for two"}, "Arena");
}

void Referee::OnNetworkShutdownBegin(ShutdownActions& whenDone, DisconnectReason reason) {
    Diary::Note(fmt::format("shutdown {}", EnumName(reason)));
    whenDone.emplace_back([] { Diary::Note("done"); });
}

void Referee::ConnectRequest(const Endpoint& requester, const Token&) {
    // Doing nothing is the refusal: a requester that is not accepted ends up with "refused" in its
    // log.
    if (welcomes) Network::Accept(requester);
}

Ref<GameObject> Referee::LoadPrefab(int templateId) {
    return templateId == 1 ? Content::FindTemplate("Pawn") : nullptr;
}

// Hands out the object that was returned last, so a test that destroys a pawn and spawns another
// gets the same one back. The template is not compared on reuse, which works because "Pawn" is the
// only one.
GameObject& Referee::Instantiate(int templateId, Vec3 position, Quat rotation) {
    if (m_idle.empty()) return vx::Instantiate(*LoadPrefab(templateId), position, rotation);
    GameObject& object = *m_idle.back();
    m_idle.pop_back();
    // The pose is set first so that callbacks run by the activation find the object in its new
    // place.
    object.SetPose(position, rotation);
    object.SetActive(true);
    return object;
}

void Referee::Destroy(GameObject& object) {
    object.SetActive(false);
    m_idle.push_back(object);
}

TestPeer::TestPeer(const std::filesystem::path& content, const TypeRegistry& types, const NetworkSettings& settings) {
    Content::Open(content, types);
    // A copy for this world: later changes to the fixture's settings do not reach a peer that
    // already exists.
    Network::Settings() = settings;
    m_referee = GameObject::Create("Referee").AddComponent<Referee>();
    // The referee has to outlast the loading of "Arena".
    m_referee->Object().KeepAcrossScenes();
}

// Network, Content and Diary work on the current world, so the methods here that use them enter
// first. Rules does not switch worlds.
TestPeer& TestPeer::Enter() {
    m_world.MakeCurrent();
    return *this;
}

Pawn& TestPeer::Spawn(std::string name, Vec3 position) {
    Enter();
    return *Network::Instantiate(*Content::FindTemplate("Pawn"), position, {}, Label{std::move(name)})
                .GetComponent<Pawn>();
}

// Returns the first match, or an empty reference, which the tests use as "not there yet". It
// expects a Pawn on each entity.
Ref<Pawn> TestPeer::Find(std::string_view name) {
    Enter();
    for (const Ref<NetworkEntity>& entity : Network::Entities()) {
        if (entity->GetComponent<Pawn>()->Name() == name) return entity->GetComponent<Pawn>();
    }
    return {};
}

std::vector<std::string> TestPeer::Pawns() {
    Enter();
    std::vector<std::string> names;
    for (const Ref<NetworkEntity>& entity : Network::Entities()) names.push_back(entity->GetComponent<Pawn>()->Name());
    return names;
}

Endpoint TestPeer::Address() {
    Enter();
    // The settings ask for port 0, so the actual port has to be asked of the network.
    return *Endpoint::Parse(fmt::format("127.0.0.1:{}", Network::Port()));
}

ReplicationTest::ReplicationTest() {
    RegisterReplicationTypes(types);
    RegisterAnimationTypes(types);
    types.Add<Pawn>();
    AddFile("templates/Pawn.json", R"({"NetworkEntity": {}, "Pawn": {}, "Animator": {"graph": {
        "parameters": {"Moving": false, "Hit": "trigger"}, "states": [{"name": "Idle"}]}}})");
    AddFile("scenes/Arena.json", R"({"objects": [{"base": "@templates/Pawn", "name": "Gate"},
                                                 {"base": "@templates/Pawn", "name": "Lever"}]})");
    // Only to keep clients off the default ports, where other tests may be hosting.
    settings.findHosts = {*Endpoint::Parse("127.0.0.1:9")};
}

TestPeer& ReplicationTest::AddPeer() {
    // Peers are held by pointer, so references to them stay valid while the vector grows.
    return *peers.emplace_back(std::make_unique<TestPeer>(content.Path(), types, settings));
}

TestPeer& ReplicationTest::StartSinglePlayer() {
    TestPeer& peer = AddPeer();
    Network::StartSinglePlayer();
    Run();
    return peer.Enter();
}

TestPeer& ReplicationTest::StartHost() {
    TestPeer& peer = AddPeer();
    Network::StartServer();
    Run();
    // Run has stepped the other peers too, so the new one is made current again for the caller.
    return peer.Enter();
}

TestPeer& ReplicationTest::StartJoining(const Endpoint& host, int version) {
    TestPeer& peer = AddPeer();
    peer.Rules().version = version;
    Network::StartClient();
    // Steps this peer alone; the host gets no frame between the start and the request to join.
    peer.Step();
    Network::Join({.endpoint = host});
    return peer;
}

TestPeer& ReplicationTest::Join(TestPeer& host) {
    TestPeer& peer = StartJoining(host.Address());
    if (!RunUntil([&] { return peer.Find("Gate"); })) Fail("the client did not get in");
    return peer;
}

void ReplicationTest::Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Taken before the peers step, so their work counts as part of the frame. A frame that
        // overruns does not sleep.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(Time::FIXED_STEP);
        for (const auto& peer : peers) peer->Step();
        std::this_thread::sleep_until(end);
    }
}

bool ReplicationTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The time is counted in frames, not measured. The condition is checked before each frame and
    // once more at the end, so it must bear being called again after it was true.
    for (; seconds > 0 && !condition(); seconds -= Time::FIXED_STEP) Run();
    return condition();
}

} // namespace vx::test
