// Plays a hostile peer against a real host or client. The input is a script: its first byte picks the victim and how
// far an honest opening takes it, and the rest is a series of (action, length, bytes). Logging an error is a finding.

#include "engine/content/Content.h"
#include "engine/content/TypeRegistry.h"
#include "engine/replication/Messages.h"
#include "engine/replication/Network.h"
#include "engine/replication/ReplicationTypes.h"
#include "engine/replication/Transport.h"
#include "engine/scene/Time.h"
#include "game/network/NetworkIds.h"
#include "game/network/NetworkProtocol.h"
#include "game/network/ProtocolTokens.h"
#include "support/TemporaryFolder.h"

using namespace vx;
using namespace vx::game;

namespace {

// These are links as a host sees them. Against a client the hostile peer speaks as HOST_PEER
// instead.
constexpr PeerId HOSTILE_CLIENT = 1;
constexpr PeerId HONEST_CLIENT = 2;
constexpr PeerId LATE_CLIENT = 3;
// Added to a template id to make an entity's serial, so template 1 is entity 2049. Create, Update
// and WriteId must agree on this for an action to hit an entity that the opening has made.
constexpr int FIRST_SERIAL = 2048;

using Arrivals = std::vector<std::function<void(Transport::Receiver&)>>;

// Runs the queued callbacks on the network's receiver when polled, and drops whatever the victim
// sends, so a script plays out without regard to the replies.
class ScriptedTransport final : public Transport {
public:
    explicit ScriptedTransport(Arrivals& arrivals) : m_arrivals(arrivals) {}

    void Poll(Receiver& receiver) override {
        // The list is emptied before the callbacks run: each arrives once, and one that is queued
        // meanwhile waits for the next poll.
        for (const auto& arrival : std::exchange(m_arrivals, {})) arrival(receiver);
    }
    void Connect(const Endpoint&) override {}
    void Send(PeerId, Channel, ByteView) override {}
    void SendDatagram(const Endpoint&, ByteView) override {}
    void Close(PeerId) override {}

private:
    Arrivals& m_arrivals;
};

// The first template ids stand for one bare entity of each state. Every scene has two entities.
struct Library {
    Library() {
        RegisterReplicationTypes(types);
        folder.Write("layers.json", ReadFile(CONTENT_FOLDER "/layers.json"));
        for (const std::string_view scene : NetworkSceneIds::ALL_SCENES) {
            folder.Write(fmt::format("scenes/{}.json", scene), R"({"objects": [
                {"name": "Match", "NetworkEntity": {}}, {"name": "Key", "NetworkEntity": {"state": "PickupState"}}]})");
        }
    }

    TemporaryFolder folder;
    TypeRegistry types;
};

class Victim final : public NetworkListener, public IPrefabPool {
    void OnNetworkStartBegin() override { Network::Install(NetworkProtocol(), *this); }
    void OnNetworkStartDone() override {
        if (Network::IsServer()) Network::CreateSession("Victim", SessionDataProtocolToken{}, "Home");
    }
    void ConnectRequest(const Endpoint& requester, const Token&) override {
        Network::Accept(requester, AcceptProtocolToken{1, 3});
    }

    // Template ids count from 1 while the states' indices count from 0, so id 1 is states[0]. An
    // id outside the range, which hostile bytes may well hold, gives an empty reference.
    Ref<GameObject> LoadPrefab(int templateId) override {
        const auto& states = NetworkProtocol().States();
        if (templateId < 1 || templateId > Count(states)) return {};
        return Content::ParseTemplate(
            fmt::format(R"({{"NetworkEntity": {{"state": "{}"}}}})", states[templateId - 1].name));
    }
    GameObject& Instantiate(int templateId, Vec3 position, Quat rotation) override {
        return vx::Instantiate(*LoadPrefab(templateId), position, rotation);
    }
    void Destroy(GameObject& object) override { object.Destroy(); }
};

class Attack {
public:
    // The transport factory and the listener have to be in place before the network starts, since
    // starting it calls on both. m_link is the hostile peer as the victim sees it, so comparing it
    // with HOST_PEER later tells which side is under test.
    Attack(const Library& library, bool onHost) : m_link(onHost ? HOSTILE_CLIENT : HOST_PEER) {
        Content::Open(library.folder.Path(), library.types);
        Network::Settings().openTransport = [this] { return std::make_unique<ScriptedTransport>(m_arrivals); };
        GameObject::Create("Victim").AddComponent<Victim>().Object().KeepAcrossScenes();
        onHost ? Network::StartServer() : Network::StartClient();
        Step();
        if (!onHost) Network::Join({});
        Link(m_link);
    }

    // Up to three stages: accepted, in the scene with another peer, and with entities to aim at.
    void OpenHonestly(int stages) {
        // The stages add up: 3 does the work of 1 and 2 first. All of it is only queued until the
        // step at the end.
        const bool onHost = m_link != HOST_PEER;
        if (stages >= 1) onHost ? Hello(m_link) : Welcome();
        if (stages >= 2 && onHost) {
            Link(HONEST_CLIENT);
            Hello(HONEST_CLIENT);
        } else if (stages >= 2) {
            // The count has to match the two objects that Library writes into each scene.
            Message(m_link, Bytes{static_cast<std::uint8_t>(MessageKind::Scene), /*scene*/ 0, /*entities*/ 2});
        }
        for (int id = 1; stages >= 3 && id <= Count(NetworkProtocol().States()); ++id) Create(id);
        Step();
    }

    // Most actions put a sound beginning before the bytes, which would rarely get past the first checks alone.
    void Act(std::uint8_t action, ByteView bytes) {
        // The low three bits of the action pick its kind and the bits above pick the template.
        // Action 21 is kind 5, an event, and 21 / 8 = 2 gives template 3, if there are that many
        // states. Kinds 1 and 6 read the same upper bits as flags.
        const int templateId = action / 8 % Count(NetworkProtocol().States()) + 1;
        Wire sent;
        const auto complete = [&] {
            for (const std::uint8_t byte : bytes) sent.Write(byte, 8);
            return sent.Data();
        };
        switch (action % 8) {
        // Until a step comes, the actions pile up and reach the victim in one poll.
        case 0: return Step();
        case 1: return Packet(m_link, action & 8 ? Channel::Reliable : Channel::Latest, bytes);
        case 2: return Message(m_link, bytes);
        case 3: return Update(templateId, bytes);
        case 4:
            sent = StartMessage(MessageKind::Destroy);
            WriteId(sent, templateId);
            return Message(m_link, complete());
        case 5:
            sent = StartMessage(MessageKind::Event);
            sent.Write(static_cast<int>(EntityTargets::Everyone), 8);
            WriteId(sent, templateId);
            return Message(m_link, complete());
        case 6:
            // For kind 6, action 14 has bit 8 set and makes a query without an id, while 22 has
            // bit 16 set and makes an offer with one.
            sent = StartMessage(action & 8 ? MessageKind::Query : MessageKind::Offer);
            sent.Write(NetworkProtocol().Fingerprint(), 64);
            if (std::string id(36, 'a'); action & 16) sent.Pack(id);
            [[fallthrough]];
        // Kind 7 comes here with nothing written, so its datagram is the raw bytes; kind 6 has its
        // beginning in place. The wire is captured by copy because delivery happens after this
        // call has returned.
        default: complete(); return Arrive([sent](auto& peer) { peer.OnDatagram({}, sent.Data()); });
        }
    }

    void Finish() {
        for (int frame = 0; frame < 4; ++frame) Step();
        if (m_link != HOST_PEER) { // a latecomer is told of whatever the attack has left behind
            Link(LATE_CLIENT);
            Hello(LATE_CLIENT);
        }
        // Queued behind the latecomer's hello, so a host deals with the newcomer before it loses
        // the hostile peer. Both must be delivered by a step before the network shuts down.
        Arrive([this](auto& peer) { peer.OnUnlinked(m_link, DisconnectReason::Timeout); });
        Step();
        Network::Shutdown();
        Step();
    }

private:
    void Step() { m_world.Step(Time::FIXED_STEP); }
    void Arrive(Arrivals::value_type arrival) { m_arrivals.push_back(std::move(arrival)); }
    void Link(PeerId link) {
        Arrive([=](auto& peer) { peer.OnLinked(link, {link, 1}); });
    }

    void Packet(PeerId link, Channel channel, ByteView packet) {
        // The bytes are copied because the view often points into a Wire local to the caller,
        // which is gone by the time of the poll.
        Arrive([=, copy = Bytes(packet.begin(), packet.end())](auto& peer) { peer.OnPacket(link, channel, copy); });
    }

    void WriteId(Wire& wire, int templateId) const {
        wire.WriteCompact(m_link);
        wire.WriteCompact(FIRST_SERIAL + templateId);
    }

    void Update(int templateId, ByteView update) {
        Wire packet;
        // The packet's number and its frame both rise with each call, 1 and SEND_INTERVAL, then 2
        // and twice that, so no update looks older than the one before.
        packet.WriteCompact(++m_statePackets);
        packet.WriteCompact(0); // it has seen none of the victim's
        packet.Write(0, 64);
        packet.WriteCompact(m_link);
        packet.WriteCompact(m_statePackets * SEND_INTERVAL);
        packet.WriteCompact(FIRST_SERIAL + templateId);
        packet.WriteBlock(update);
        Packet(m_link, Channel::Latest, packet.Data());
    }

    void Message(PeerId link, ByteView message) {
        Wire batch;
        batch.WriteBlock(message);
        Packet(link, Channel::Reliable, batch.Data());
    }

    void Hello(PeerId link) {
        Wire hello = StartMessage(MessageKind::Hello);
        // The fingerprint is the real one, so that the opening is not turned away as another
        // protocol.
        hello.Write(NetworkProtocol().Fingerprint(), 64);
        NetworkProtocol().WriteToken(hello, ConnectProtocolToken{});
        Message(link, hello.Data());
    }

    void Welcome() {
        Wire welcome = StartMessage(MessageKind::Welcome);
        welcome.WriteCompact(HONEST_CLIENT);
        NetworkProtocol().WriteToken(welcome, AcceptProtocolToken{1, 3});
        Message(m_link, welcome.Data());
    }

    void Create(int templateId) {
        const Protocol::StateType& type = NetworkProtocol().States()[templateId - 1];
        Token attachToken;
        // Actors and players get the attach token of their kind; other states are created with an
        // empty one.
        if (type.name.ends_with("ActorState")) attachToken = InstantiateActorProtocolToken{};
        if (type.name == "PlayerState") attachToken = MatchPlayerAttachProtocolToken{};
        Wire token;
        NetworkProtocol().WriteToken(token, attachToken);

        NetworkPose pose;
        Wire creation = StartMessage(MessageKind::Create);
        WriteId(creation, templateId);
        creation.WriteCompact(templateId);
        creation.Pack(pose.position);
        creation.Pack(pose.rotation, type.creationRotation);
        creation.WriteBlock(token.Data());
        // A newly made state writes its own starting values, so the creation is well formed
        // whatever fields the state has.
        type.create()->WriteAll(creation);
        Message(m_link, creation.Data());
    }

    // Declared before the world and so destroyed after it; the transport holds a reference to this
    // list.
    Arrivals m_arrivals;
    World m_world;
    PeerId m_link;
    std::uint32_t m_statePackets = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first call and shared by later ones, since it writes files to disk.
    static const Library LIBRARY;
    if (size == 0) return 0;

    // The lowest bit picks the victim and the next two the stages. A first byte of 5 is odd, so a
    // client, and 5 / 2 % 4 = 2 brings it into the scene without entities.
    Attack attack(LIBRARY, data[0] % 2 == 0);
    attack.OpenHonestly(data[0] / 2 % 4);
    for (ByteView script(data + 1, size - 1); script.size() >= 2;) {
        // A length beyond the input is cut to what is left: with 12 bytes remaining and a length
        // of 200, the action gets 10 and the script ends. Each pass uses up at least two bytes, so
        // the loop ends.
        const std::size_t length = std::min<std::size_t>(script[1], script.size() - 2);
        attack.Act(script[0], script.subspan(2, length));
        script = script.subspan(2 + length);
    }
    attack.Finish();
    if (LoggedErrorCount() > 0) std::abort();
    return 0;
}
