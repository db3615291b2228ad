#pragma once

#include "engine/replication/Messages.h"
#include "engine/replication/StateStream.h"

namespace vx {

class Transport;

// Keeps this peer's entities in step with those of the peers it is linked to: it announces creations, destroys and
// events, checks and carries out those of the others, and on the host passes them on.
class Replicator {
public:
    // `transport` is null in single player.
    Replicator(const Protocol& protocol, IPrefabPool& pool, Transport* transport);

    EntityRegistry& Entities() { return m_entities; }
    // Whether the session's scene is up on this peer.
    bool IsInScene() const { return m_sceneId.has_value(); }

    // On the host: attaches the entities of the scene that has just loaded.
    void HostScene(int sceneId);
    // On the host: tells a new client of the scene and of everything in it.
    void AddClient(PeerId client);
    // On the host: its entities go with it.
    void RemoveClient(PeerId client);
    // On a client.
    void JoinHost(PeerId self);
    // On a client: attaches the entities of the scene that has just loaded, given the rest of the host's message.
    void JoinScene(int sceneId, Wire& message);
    // Says what is left to say, and nothing more after that.
    void Leave();
    void DetachAll();

    GameObject& Create(const GameObject& original, Vec3 position, Quat rotation, Token attachToken);
    void Destroy(EntityId id, Token detachToken);
    // Its object is being destroyed from outside.
    void Abandon(EntityId id);
    // `subject` is the entity's id, or for a global event the peer that it may be meant for.
    void QueueEvent(const OutgoingEvent& event, EventTargets targets, std::uint64_t subject);

    // Both throw MalformedMessage.
    void ReceiveMessage(PeerId sender, ByteView message);
    void ReceiveState(PeerId sender, ByteView packet);

    void DeliverOwnEvents();
    // Moves the entities of other peers, in every frame.
    void Glide();
    // One network step: state is captured, published and sent.
    void Step();

private:
    static constexpr std::uint32_t MAX_SCENE_ENTITIES = 1024; // the serials up to this are theirs

    struct Outgoing {
        Wire message;
        std::function<bool(PeerId)> reaches;
    };

    bool IsHost() const { return m_self == HOST_PEER; }
    // Queues a message for every linked peer but one, and returns it; null when there is nobody to tell.
    Wire* Announce(MessageKind kind, PeerId except);
    void PassOn(ByteView message, std::function<bool(PeerId)> reaches);
    void SendOutbox();
    void MarkChanged(EntityId id, EntityState::Mask properties);

    void WriteCreation(Wire& wire, EntityId id, const EntityRegistry::Entry& entry) const;
    void AnnounceDestroy(EntityId id, const Token& detachToken);
    EntityId ReadOwnedId(Wire& wire, PeerId sender) const;
    static void CheckState(const Protocol::StateType& type, Wire wire);
    void AttachRemote(EntityId id);
    void ReceiveCreate(PeerId sender, Wire& wire);
    void ReceiveDestroy(PeerId sender, Wire& wire);
    void ReceiveEvent(PeerId sender, Wire& wire);

    const Protocol& m_protocol;
    Ref<IPrefabPool> m_pool;
    Transport* m_transport;
    EntityRegistry m_entities;
    PeerId m_self = HOST_PEER;
    std::uint32_t m_lastSerial = MAX_SCENE_ENTITIES;
    std::optional<int> m_sceneId;
    std::uint32_t m_sceneEntityCount = 0;
    NetworkFrame m_frame = 0;

    RemoteClocks m_clocks;
    std::map<PeerId, StateStream> m_streams; // one for each linked peer
    std::deque<Outgoing> m_outbox;
    Wire m_ownEvents;
};

} // namespace vx
