/*
 * Turns local creations, destroys and events into reliable messages, and carries out those that
 * linked peers send. Outgoing messages wait in one queue, each with a test for which peers it
 * reaches, until SendOutbox batches them for each link. Incoming ones are checked first, and the
 * host then queues them again for the others. Property values travel apart from this, through one
 * StateStream per link, which Step and ReceiveState feed with masks of changed properties. An
 * entity id joins its owner's peer number with a serial, and the low serials are kept for scene
 * entities.
 */
#include "engine/replication/Replicator.h"

#include "engine/replication/Network.h"
#include "engine/replication/Transport.h"

namespace vx {
namespace {

constexpr int MAX_ENTITIES_PER_PEER = 2048;
constexpr int MAX_ENTITIES = 8192;
// A batch of messages is sent off once it has grown to this size.
constexpr std::size_t FULL_BATCH_BYTES = 16384;
// In bits. Both enums share this one number space, so their values must not overlap: ReadTargets
// tries EntityTargets first.
constexpr int TARGETS_WIDTH = 8;

void WriteId(Wire& wire, EntityId id) {
    wire.WriteCompact(OwnerOf(id));
    wire.WriteCompact(SerialOf(id));
}

EntityId ReadId(Wire& wire) {
    // Read in a statement of its own, because the order in which call arguments are evaluated is
    // unspecified and owner and serial could be swapped.
    const PeerId owner = wire.ReadCompact();
    return MakeEntityId(owner, wire.ReadCompact());
}

bool IsEntityEvent(EventTargets targets) { return std::holds_alternative<EntityTargets>(targets); }

int WireForm(EventTargets targets) {
    return std::visit([](auto kind) { return static_cast<int>(kind); }, targets);
}

std::optional<EventTargets> ReadTargets(Wire& wire) {
    const auto number = static_cast<int>(wire.Read(TARGETS_WIDTH));
    if (const auto entity = EnumFromInt<EntityTargets>(number)) return *entity;
    if (const auto global = EnumFromInt<GlobalTargets>(number)) return *global;
    return std::nullopt;
}

// Works as if no entity had a controller, so OnlyController reaches nobody and
// EveryoneExceptController everybody. With an entity of peer 3, EveryoneExceptOwner reaches peers
// 0, 1 and 2, even if 2 sent it.
bool Reaches(EventTargets targets, std::uint64_t subject, PeerId sender, PeerId peer) {
    if (const auto* entity = std::get_if<EntityTargets>(&targets)) {
        switch (*entity) {
        case EntityTargets::Everyone:
        case EntityTargets::EveryoneExceptController: return true;
        case EntityTargets::EveryoneExceptOwner:
        case EntityTargets::EveryoneExceptOwnerAndController: return peer != OwnerOf(subject);
        case EntityTargets::OnlyOwner:
        case EntityTargets::OnlyControllerAndOwner: return peer == OwnerOf(subject);
        case EntityTargets::OnlySelf: return peer == sender;
        case EntityTargets::OnlyController: return false;
        }
        return false;
    }
    switch (std::get<GlobalTargets>(targets)) {
    case GlobalTargets::Everyone: return true;
    case GlobalTargets::Others: return peer != sender;
    case GlobalTargets::OnlyServer: return peer == HOST_PEER;
    case GlobalTargets::AllClients: return peer != HOST_PEER;
    case GlobalTargets::OneConnection: return peer == subject;
    case GlobalTargets::OnlySelf: return peer == sender;
    }
    return false;
}

// An empty list accepts a token of any class.
void RequireClass(const Wire& wire, const Token& token, const std::vector<std::type_index>& accepted) {
    wire.Require(accepted.empty() || Contains(accepted, token.Type()), "a token of the wrong class");
}

// In the same order on every peer, so that their places can serve as their ids.
std::vector<Ref<NetworkEntity>> FindSceneEntities() {
    std::vector<Ref<NetworkEntity>> found;
    for (const Ref<GameObject>& root : World::Current().Roots()) {
        if (root->IsKeptAcrossScenes()) continue;
        // Inactive objects count too: skipping one that is switched off on a single peer would
        // shift the serials of those after it.
        for (const Ref<NetworkEntity>& entity : root->GetComponentsInChildren<NetworkEntity>(Search::IncludeInactive)) {
            if (!entity->IsAttached()) found.push_back(entity);
        }
    }
    return found;
}

} // namespace

Replicator::Replicator(const Protocol& protocol, IPrefabPool& pool, Transport* transport)
    : m_protocol(protocol), m_pool(pool), m_transport(transport), m_entities(protocol, pool) {}

// Scenes and peers

void Replicator::HostScene(int sceneId) {
    const std::vector<Ref<NetworkEntity>> entities = FindSceneEntities();
    m_sceneId = sceneId;
    m_sceneEntityCount = static_cast<std::uint32_t>(entities.size());
    // Create hands out serials from MAX_SCENE_ENTITIES + 1, so one more scene entity would take
    // the id of a created one.
    if (m_sceneEntityCount > MAX_SCENE_ENTITIES) Fail("the scene has too many entities");
    std::uint32_t serial = 0;
    for (const Ref<NetworkEntity>& entity : entities) {
        m_entities.Add(*entity, MakeEntityId(HOST_PEER, ++serial), true, EntityRegistry::SCENE_ENTITY, {});
    }
    // Attaching waits until all are registered, so that code run by an attach can already find the
    // other scene entities.
    for (serial = 1; serial <= m_sceneEntityCount; ++serial) m_entities.Attach(MakeEntityId(HOST_PEER, serial));
}

void Replicator::AddClient(PeerId client) {
    SendOutbox(); // what it holds is part of the picture that the newcomer gets
    m_streams.try_emplace(client, m_entities, m_clocks, m_self, client);
    const auto onlyNewcomer = [client](PeerId peer) { return peer == client; };

    // Written to while creations are appended behind it. That works because a deque keeps
    // references to its elements valid when it grows at the end; a vector would not.
    Wire& scene = m_outbox.emplace_back(Outgoing{StartMessage(MessageKind::Scene), onlyNewcomer}).message;
    scene.WriteCompact(*m_sceneId);
    // The count from when the scene was hosted, not of those still alive. If serial 2 of 3 has
    // been destroyed, this says 3 and states follow for 1 and 3, from which JoinScene knows to
    // remove its second entity.
    scene.WriteCompact(m_sceneEntityCount);
    m_entities.ForEach([&](EntityId id, const EntityRegistry::Entry& entry) {
        // Only the owner's objects hold the newest values; for the entities of clients the state
        // already has what they last sent.
        if (entry.entity->IsOwner()) entry.state->Capture();
        if (entry.templateId == EntityRegistry::SCENE_ENTITY) {
            Wire state;
            entry.state->WriteAll(state);
            scene.WriteCompact(SerialOf(id));
            scene.WriteBlock(state.Data());
        } else {
            Wire& creation = m_outbox.emplace_back(Outgoing{StartMessage(MessageKind::Create), onlyNewcomer}).message;
            WriteCreation(creation, id, entry);
            entry.state->WriteAll(creation);
        }
    });
}

void Replicator::RemoveClient(PeerId client) {
    // Goes first, so that nothing more is queued or marked for the client while its entities are
    // destroyed, newest first.
    m_streams.erase(client);
    const std::vector<EntityId> ids = m_entities.Ids();
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        if (OwnerOf(*id) == client) Destroy(*id, {});
    }
    m_clocks.erase(client);
}

void Replicator::JoinHost(PeerId self) {
    m_self = self;
    // The stream copies m_self, so this has to come after the new id is set.
    m_streams.try_emplace(HOST_PEER, m_entities, m_clocks, m_self, HOST_PEER);
    m_clocks.try_emplace(HOST_PEER);
}

void Replicator::JoinScene(int sceneId, Wire& message) {
    const std::vector<Ref<NetworkEntity>> entities = FindSceneEntities();
    message.Require(message.ReadCompact() == entities.size(), "the host's scene has other entities");
    std::map<std::uint32_t, ByteView> states;
    while (!message.IsAtEnd()) {
        const std::uint32_t serial = message.ReadCompact();
        // Serials start at 1, so this also keeps the index serial - 1 in range.
        message.Require(serial >= 1 && serial <= entities.size(), "unknown scene entity");
        states[serial] = message.ReadBlock();
        // Tried on a throwaway state, and for all entities before the first is registered: a
        // malformed message throws while the scene is still untouched.
        CheckState(m_protocol.StateNamed(entities[serial - 1]->StateName()), Wire(states[serial]));
    }

    m_sceneId = sceneId;
    for (std::uint32_t serial = 1; serial <= entities.size(); ++serial) {
        NetworkEntity& entity = *entities[serial - 1];
        if (states.contains(serial)) {
            Wire state(states[serial]);
            const EntityId id = MakeEntityId(HOST_PEER, serial);
            m_entities.Add(entity, id, false, EntityRegistry::SCENE_ENTITY, {}).state->ReadAll(state);
        } else {
            // The host listed no state for it, so it was destroyed there before this client
            // joined.
            entity.Object().SetActive(false);
            entity.Object().Destroy();
        }
    }
    for (const auto& living : states) AttachRemote(MakeEntityId(HOST_PEER, living.first));
}

void Replicator::Leave() {
    SendOutbox();
    // Without streams Announce returns null and QueueEvent stops short of the outbox, so the
    // destroys of a later teardown stay local.
    m_streams.clear();
}

void Replicator::DetachAll() {
    // Oldest first, and again for any that came meanwhile.
    for (std::vector<EntityId> ids = m_entities.Ids(); !ids.empty(); ids = m_entities.Ids()) {
        for (const EntityId id : ids) {
            // Destroying an earlier entity may have taken this one along, as the ids are a copy.
            if (!m_entities.Has(id)) continue;
            const EntityRegistry::Entry* const entry = m_entities.Find(id);
            if (entry && entry->templateId == EntityRegistry::SCENE_ENTITY) {
                m_entities.Detach(id, {}); // its object goes with the scene
            } else {
                m_entities.Destroy(id, {});
            }
        }
    }
}

// What this peer does

GameObject& Replicator::Create(const GameObject& original, Vec3 position, Quat rotation, Token attachToken) {
    // m_self stays HOST_PEER until JoinHost, so a client for which IsHost holds has no number of
    // its own yet and would give out ids in the host's name.
    if (Network::IsClient() && IsHost()) Fail("a client cannot create \"{}\" before it is accepted", original.Name());
    const int templateId = m_protocol.TemplateId(original.Name());
    Wire token;
    // Has to happen before the token is moved into the registry below.
    m_protocol.WriteToken(token, attachToken);

    GameObject& object = m_pool->Instantiate(templateId, position, rotation);
    const EntityId id = MakeEntityId(m_self, ++m_lastSerial);
    EntityRegistry::Entry& entry =
        m_entities.Add(*object.GetComponent<NetworkEntity>(), id, true, templateId, std::move(attachToken));
    // Kept as bytes so that WriteCreation can repeat the token for clients that join later.
    if (m_transport) entry.attachToken.assign(token.Data().begin(), token.Data().end());
    EntityState& state = *entry.state;

    // The message takes its place in the queue now, ahead of whatever the attach creates or sends.
    Wire* const creation = Announce(MessageKind::Create, m_self);
    if (creation) WriteCreation(*creation, id, entry);
    m_entities.Attach(id);
    // The state is added only after the attach, so that the creation carries the values which the
    // attach set.
    if (creation) {
        state.Capture();
        state.WriteAll(*creation);
    }
    return object;
}

// Leaves out the state, which the callers append last. The order of the fields must match
// ReceiveCreate, and both sides must take the rotation's packing from the same state type.
void Replicator::WriteCreation(Wire& wire, EntityId id, const EntityRegistry::Entry& entry) const {
    NetworkPose pose{entry.entity->Object().Position(), entry.entity->Object().Rotation()};
    WriteId(wire, id);
    wire.WriteCompact(entry.templateId);
    wire.Pack(pose.position);
    wire.Pack(pose.rotation, entry.stateType->creationRotation);
    wire.WriteBlock(entry.attachToken);
}

void Replicator::Destroy(EntityId id, Token detachToken) {
    // Ends the recursion when code that runs during the detach destroys the same entity again, and
    // keeps it from being announced twice.
    if (m_entities.IsDetaching(id)) return;
    AnnounceDestroy(id, detachToken);
    m_entities.Destroy(id, std::move(detachToken));
}

void Replicator::Abandon(EntityId id) {
    // The host may speak for any entity, a client only for its own; for others a client just drops
    // its entry.
    if (IsHost() || OwnerOf(id) == m_self) AnnounceDestroy(id, {});
    m_entities.Detach(id, {});
}

void Replicator::AnnounceDestroy(EntityId id, const Token& detachToken) {
    const EntityRegistry::Entry* const entry = m_entities.Find(id);
    // Looked up first, so that an unknown id leaves no half-written message in the queue. The
    // owner is left out because ReadOwnedId rejects messages about the receiver's own entities.
    Wire* const message = entry ? Announce(MessageKind::Destroy, OwnerOf(id)) : nullptr;
    if (!message) return;
    WriteId(*message, id);
    m_protocol.WriteToken(*message, detachToken);
    if (entry->entity->IsOwner()) entry->state->Capture();
    entry->state->WriteAll(*message);
}

void Replicator::QueueEvent(const OutgoingEvent& event, EventTargets targets, std::uint64_t subject) {
    Wire message = StartMessage(MessageKind::Event);
    message.Write(WireForm(targets), TARGETS_WIDTH);
    WriteId(message, subject);
    message.WriteCompact(m_protocol.EventOf(event.Type()).id);
    event.Write(message);

    // This peer hears its own event from the same bytes, at the next DeliverOwnEvents and not
    // within this call.
    if (Reaches(targets, subject, m_self, m_self)) m_ownEvents.WriteBlock(message.Data());
    if (m_streams.empty()) return;
    // A client leaves it to the host to find out who hears it.
    const auto reaches = [=, this](PeerId peer) { return !IsHost() || Reaches(targets, subject, m_self, peer); };
    m_outbox.push_back({std::move(message), reaches});
}

void Replicator::DeliverOwnEvents() {
    // Taking the queue out first means that events sent by the listeners go into a fresh one and
    // wait for the next delivery, instead of extending this loop.
    const Wire due = std::exchange(m_ownEvents, {});
    for (Wire queue(due.Data()); !queue.IsAtEnd();) {
        Wire message(queue.ReadBlock());
        ReadKind(message);
        ReceiveEvent(m_self, message);
    }
}

// What the others do

void Replicator::ReceiveMessage(PeerId sender, ByteView message) {
    Wire wire(message);
    switch (ReadKind(wire)) {
    case MessageKind::Create: return ReceiveCreate(sender, wire);
    case MessageKind::Destroy: return ReceiveDestroy(sender, wire);
    case MessageKind::Event: return ReceiveEvent(sender, wire);
    // Scene messages end here too, since JoinScene is what reads them.
    default: wire.Require(false, "out of place");
    }
}

EntityId Replicator::ReadOwnedId(Wire& wire, PeerId sender) const {
    const EntityId id = ReadId(wire);
    // On the host, client 2 may only speak for entities of peer 2. On client 3, the host may speak
    // for those of 0 and 2, but not for client 3's own.
    const bool speaksForOwner = OwnerOf(id) == sender || sender == HOST_PEER;
    wire.Require(speaksForOwner && OwnerOf(id) != m_self, "an entity that is not the sender's");
    return id;
}

// Takes the wire by value, so the caller's read position stays put and the state can be read again
// for real.
void Replicator::CheckState(const Protocol::StateType& type, Wire wire) {
    type.create()->ReadAll(wire);
    wire.RequireEnd();
}

void Replicator::ReceiveCreate(PeerId sender, Wire& wire) {
    const EntityId id = ReadOwnedId(wire, sender);
    wire.Require(SerialOf(id) > MAX_SCENE_ENTITIES && !m_entities.Has(id), "an id that is taken");
    wire.Require(m_entities.Count() < MAX_ENTITIES && m_entities.CountOwnedBy(OwnerOf(id)) < MAX_ENTITIES_PER_PEER,
                 "too many entities");
    const auto templateId = static_cast<int>(wire.ReadCompact());
    // Needed before the pose is read: the packing of the rotation depends on the state type that
    // the prefab names.
    const Ref<GameObject> original = m_pool->LoadPrefab(templateId);
    wire.Require(original && original->GetComponent<NetworkEntity>(), "unknown template");
    const Protocol::StateType& stateType = m_protocol.StateNamed(original->GetComponent<NetworkEntity>()->StateName());

    NetworkPose pose;
    wire.Pack(pose.position);
    wire.Pack(pose.rotation, stateType.creationRotation);
    Wire tokenWire(wire.ReadBlock());
    Token token = m_protocol.ReadToken(tokenWire);
    tokenWire.RequireEnd();
    RequireClass(wire, token, stateType.attachTokens);
    CheckState(stateType, wire);

    // All checks are done and no entity exists yet. Queued here, the creation reaches the other
    // clients ahead of anything that the attach below sends.
    PassOn(wire.Data(), [sender](PeerId peer) { return peer != sender; });
    m_clocks.try_emplace(OwnerOf(id));
    GameObject& object = m_pool->Instantiate(templateId, pose.position, glm::normalize(pose.rotation));
    EntityRegistry::Entry& entry =
        m_entities.Add(*object.GetComponent<NetworkEntity>(), id, false, templateId, std::move(token));
    entry.attachToken.assign(tokenWire.Data().begin(), tokenWire.Data().end());
    entry.state->ReadAll(wire);
    AttachRemote(id);
}

void Replicator::AttachRemote(EntityId id) {
    const EntityRegistry::Entry* const entry = m_entities.Find(id);
    // In JoinScene, the attach of an earlier entity may have destroyed this one.
    if (!entry) return;
    EntityState& state = *entry->state;
    // Lets code that runs on attach see the owner's values already.
    state.Accept(state.All());
    m_entities.Attach(id);
    // The attach may have destroyed the entity, and the state reference with it.
    if (!m_entities.Find(id)) return;
    // Once more: now the transform is bound, and the owner's values are to prevail over what the attach wrote.
    state.Accept(state.All());
    state.Publish(false);
}

void Replicator::ReceiveDestroy(PeerId sender, Wire& wire) {
    const EntityId id = ReadOwnedId(wire, sender);
    const EntityRegistry::Entry* const entry = m_entities.Find(id);
    // Not an error: the entity may have been destroyed here while the message was under way.
    if (!entry) return;
    Token token = m_protocol.ReadToken(wire);
    RequireClass(wire, token, entry->stateType->detachTokens);
    entry->state->ReadAll(wire);
    wire.RequireEnd();

    PassOn(wire.Data(), [sender](PeerId peer) { return peer != sender; });
    // Applies the owner's last values before the entity goes, so that its detach sees the final
    // state.
    entry->state->Accept(entry->state->All());
    entry->state->Publish(false);
    m_entities.Destroy(id, std::move(token));
}

void Replicator::ReceiveEvent(PeerId sender, Wire& wire) {
    const std::optional<EventTargets> read = ReadTargets(wire);
    wire.Require(read.has_value(), "unknown targets");
    const EventTargets targets = *read;
    const std::uint64_t subject = ReadId(wire);
    const Protocol::EventType& type = m_protocol.ReadEventType(wire);
    if (IsEntityEvent(targets) && !m_entities.Find(subject)) return;

    if (IsHost() && sender != m_self) {
        // A delivery to no listeners, on a copy, reads the event's contents. A malformed one
        // throws here, before it is passed on.
        Wire trial = wire;
        type.deliver(trial, {});
        // The client left the choice to the host. For Others from client 2, peers 1 and 3 get it,
        // and the host hears it as well; the sender is skipped because QueueEvent has dealt with
        // its own copy.
        PassOn(wire.Data(), [=](PeerId peer) { return peer != sender && Reaches(targets, subject, sender, peer); });
        if (!Reaches(targets, subject, sender, m_self)) return;
    }
    type.deliver(wire, IsEntityEvent(targets) ? m_entities.ListenersOf(subject) : Network::Listeners());
}

void Replicator::ReceiveState(PeerId sender, ByteView packet) {
    const auto stream = m_streams.find(sender);
    if (stream == m_streams.end()) return;
    stream->second.Receive(packet, [this](EntityId id, EntityState::Mask read) {
        // This is how one client's state gets to the other clients; MarkChanged leaves out the
        // owner, so it does not come back to it.
        if (IsHost()) MarkChanged(id, read);
    });
}

// Sending

Wire* Replicator::Announce(MessageKind kind, PeerId except) {
    if (m_streams.empty()) return nullptr;
    m_outbox.push_back({StartMessage(kind), [except](PeerId peer) { return peer != except; }});
    // Valid while messages are added at the end of the deque, but not past SendOutbox, which
    // clears it.
    return &m_outbox.back().message;
}

void Replicator::PassOn(ByteView message, std::function<bool(PeerId)> reaches) {
    // Lets the receiving methods call this on any peer; on a client it does nothing.
    if (!IsHost()) return;
    Wire copy;
    for (const std::uint8_t byte : message) copy.Write(byte, 8);
    m_outbox.push_back({std::move(copy), std::move(reaches)});
}

void Replicator::SendOutbox() {
    for (const auto& [peer, stream] : m_streams) {
        Wire batch;
        for (const Outgoing& outgoing : m_outbox) {
            if (outgoing.reaches(peer)) batch.WriteBlock(outgoing.message.Data());
            // The message that crosses the limit still goes along, so a batch can be larger. The
            // last message in the queue flushes the rest even when it is not meant for this peer.
            const bool isDue = batch.Data().size() >= FULL_BATCH_BYTES || &outgoing == &m_outbox.back();
            if (!isDue || batch.Data().empty()) continue;
            m_transport->Send(peer, Channel::Reliable, batch.Data());
            batch.Rewind();
        }
    }
    m_outbox.clear();
}

void Replicator::MarkChanged(EntityId id, EntityState::Mask properties) {
    if (properties == 0) return;
    for (auto& [peer, stream] : m_streams) {
        if (peer != OwnerOf(id)) stream.MarkChanged(id, properties);
    }
}

void Replicator::Glide() {
    if (m_clocks.empty()) return;
    m_entities.ForEach([this](EntityId id, const EntityRegistry::Entry& entry) {
        // Played back at the frame given by the owner's clock, not at this peer's own m_frame.
        if (OwnerOf(id) != m_self) entry.state->Glide(m_clocks[OwnerOf(id)].PlaybackFrame());
    });
}

void Replicator::Step() {
    ++m_frame;
    // Comes before the capture, so that what listeners change goes into this step's state.
    DeliverOwnEvents();
    const bool hasPeers = !m_streams.empty();
    m_entities.ForEach([this, hasPeers](EntityId id, const EntityRegistry::Entry& entry) {
        EntityState& state = *entry.state;
        const bool isOwner = OwnerOf(id) == m_self;
        if (isOwner) {
            state.Capture(hasPeers);
            MarkChanged(id, state.TakeUnsent());
        }
        state.Publish(isOwner);
    });

    SendOutbox();
    // Messages leave in each step, state only in each SEND_INTERVAL-th. Changes made in between
    // gather in the streams' masks, and only their latest values are sent.
    if (m_frame % SEND_INTERVAL != 0) return;
    for (auto& [peer, stream] : m_streams) {
        stream.SendRound(m_frame,
                         [this, to = peer](ByteView packet) { m_transport->Send(to, Channel::Latest, packet); });
    }
}

} // namespace vx
