/*
 * Defines plain structs that carry the starting or closing details of a connection, session or
 * entity. Each lists what it sends in one Fields function, which serves for writing and for
 * reading, so the two directions cannot drift apart in order or in limits. The order in Fields is
 * what counts, and it can differ from the order of the members. Some tokens also check their
 * values there with Require, after the field in question, because a reader has the value only
 * then. The limits at the top are shared by several tokens.
 */
#pragma once

// The records that go with a connection, a session, and the creation and destruction of entities:
//
//     Network::Instantiate(decal, position, {}, DecalAttachProtocolToken{.radius = 2, .lifeTime = 5});
//     if (const auto* token = Entity()->AttachToken<DecalAttachProtocolToken>()) ...
//
// Each `Fields` is the token's form on the wire. Any entity field may read as none.

#include "engine/replication/Token.h"

namespace vx::game {

enum class InstantiateActorReason { Respawn, StartOfRoom };
enum class DestroyActorReason { GameOver, Killed, EndOfRoom, Destroyed };
// Sent in a single bit by ProjectileDetachProtocolToken, so a third reason would not fit without
// widening REASON_INT_BITS.
enum class ProjectileDestroyReason { Miss, Impact };

// Counted in bytes, not characters: a name with letters outside ASCII reaches the limit sooner in
// UTF-8.
inline constexpr std::size_t MAX_NAME_BYTES = 60;
inline constexpr std::size_t MAX_JSON_BYTES = 16000;
// Counts the host's slot too, so slots run from 0 to 15.
inline constexpr int MAX_PLAYER_SLOTS = 16;

struct ConnectProtocolToken {
    std::string name;

    void Fields(Wire& field) { field.Text(name, MAX_NAME_BYTES); }
};

struct AcceptProtocolToken {
    int index = 0; // the client's slot
    int count = 0;

    void Fields(Wire& field) {
        field("Index", index)("Count", count);
        // Slot 0 is the host's, so a client's index starts at 1 and the smallest count that passes
        // is 2. Index 1 of 2 passes, index 2 of 2 does not, and neither does a token left at its
        // defaults of 0 and 0.
        field.Require(index >= 1 && index < count && count <= MAX_PLAYER_SLOTS, "no such slot");
    }
};

struct InstantiateActorProtocolToken {
    Ref<NetworkEntity> playerEntity;
    InstantiateActorReason reason = InstantiateActorReason::Respawn;
    std::string name;
    int teamIndex = 0;
    float hp = -1; // full
    int layer = 0;
    int navAgentTypeId = 0;
    Color radialIndicatorColor{0, 0, 1, 1};
    std::map<int, std::string> loadout; // item keys by equipment slot
    std::map<std::string, int> buffs;   // levels by buff key
    std::string modifierJson;

    void Fields(Wire& field) {
        // The wire order differs from the order of the members: the loadout and buffs go ahead of
        // the modifier text, and the colour goes last. A new member has to be added here as well,
        // or it keeps its default on the receiving side.
        field("PlayerEntity", playerEntity)("Reason", reason).Text(name, MAX_NAME_BYTES);
        field("TeamIndex", teamIndex)("HP", hp)("Layer", layer);
        // Layers 0 to 31 pass; 32 and negative numbers do not.
        field.Require(layer >= 0 && layer < 32, "no such layer");
        field("NavAgentTypeId", navAgentTypeId)("Loadout", loadout)("Buffs", buffs);
        field.Text(modifierJson, MAX_JSON_BYTES);
        field.ColorBytes(radialIndicatorColor);
    }
};

struct InstantiateRoomProtocolToken {
    Ref<NetworkEntity> dungeonEntity; // required
    int index = 0;

    void Fields(Wire& field) {
        // Checked on the writing side only, so a mistake shows up where the room is created. On
        // the reading side the dungeon can still come out as none, and the receiver has to allow
        // for that.
        if (!field.IsReading() && !dungeonEntity) throw std::invalid_argument("a room needs its dungeon");
        field("DungeonEntity", dungeonEntity)("Index", index);
    }
};

struct InstantiateDungeonProtocolToken {
    int index = 0;
    std::string configurationJson;

    void Fields(Wire& field) { field("Index", index).Text(configurationJson, MAX_JSON_BYTES); }
};

struct InstantiatePlayerProtocolToken {
    int slotIndex = 0;

    void Fields(Wire& field) { field("SlotIndex", slotIndex); }
};

struct DestroyActorProtocolToken {
    int teamIndex = 0;
    DestroyActorReason reason = DestroyActorReason::GameOver;
    Ref<NetworkEntity> killerEntity;

    // The killer may read as none, so the reason, not the presence of a killer, tells how the
    // actor ended.
    void Fields(Wire& field) { field("KillerEntity", killerEntity)("TeamIndex", teamIndex)("Reason", reason); }
};

struct StatusTextAttachToken {
    std::array<std::uint8_t, 4> color{}; // red, green, blue, alpha
    std::string text;
    Ref<NetworkEntity> actorEntity;
    float duration = 0;

    void Fields(Wire& field) {
        // Four separate one-byte fields in the order red, green, blue, alpha. The loop variable is
        // a reference because reading has to store into the array.
        for (std::uint8_t& channel : color) field("Color", channel);
        field("Text", text)("ActorEntity", actorEntity)("Duration", duration);
    }
};

struct ShieldAttachProtocolToken {
    Ref<NetworkEntity> actorEntity; // none when a shot has outlived its shooter
    float magicPowerValue = 0;

    void Fields(Wire& field) { field("ActorEntity", actorEntity)("MagicPowerValue", magicPowerValue); }
};

struct ProjectileAttachProtocolToken {
    Ref<NetworkEntity> actorEntity;
    Ref<NetworkEntity> targetEntity;
    Vec3 targetPosition;

    // The position travels whether or not there is a target entity, so a receiver for whom the
    // entity reads as none still has a point to aim at.
    void Fields(Wire& field) {
        field("ActorEntity", actorEntity)("TargetEntity", targetEntity)("TargetPosition", targetPosition);
    }
};

struct ProjectileDetachProtocolToken {
    // One bit holds the values 0 and 1, which are Miss and Impact. A third enumerator would have
    // the value 2 and need two bits, on both peers at once.
    static constexpr int REASON_INT_BITS = 1;

    ProjectileDestroyReason reason = ProjectileDestroyReason::Miss;
    Vec3 forward; // where the impact or miss effect faces

    void Fields(Wire& field) {
        field.Pack(reason, REASON_INT_BITS);
        field("Forward", forward);
    }
};

struct DetachRoomProtocolToken {
    bool dungeonComplete = false;

    void Fields(Wire& field) { field("DungeonComplete", dungeonComplete); }
};

struct PickupAttachProtocolToken {
    std::string key;
    int amount = 0;

    void Fields(Wire& field) { field("Key", key)("Amount", amount); }
};

struct SupplyDropProtocolToken {
    Ref<NetworkEntity> match;

    void Fields(Wire& field) { field("Match", match); }
};

struct DecalAttachProtocolToken {
    float radius = 0;
    float lifeTime = 0;
    Color color{0, 0, 0, 0};

    void Fields(Wire& field) { field("Radius", radius)("LifeTime", lifeTime).ColorBytes(color); }
};

struct SessionDataProtocolToken {
    int connectionsMax = 0;
    std::string definitionName;

    void Fields(Wire& field) { field("ConnectionsMax", connectionsMax).Text(definitionName, MAX_NAME_BYTES); }
};

struct MatchPlayerAttachProtocolToken {
    std::string name;
    int slotIndex = 0;

    void Fields(Wire& field) {
        field.Text(name, MAX_NAME_BYTES);
        // Unlike AcceptProtocolToken this allows slot 0, since the host is a player as well. No
        // count is sent along, so the check is against the fixed maximum: 15 passes and 16 does
        // not.
        field("SlotIndex", slotIndex).Require(slotIndex >= 0 && slotIndex < MAX_PLAYER_SLOTS, "no such slot");
    }
};

// The last two have no number in the protocol, so they cannot be sent.
struct TeamAttachToken {
    int index = 0;
    int layer = 0;

    void Fields(Wire& field) { field("Index", index)("Layer", layer); }
};

struct MatchHudAttachToken {
    // Nothing to send; the token's type is all it tells.
    void Fields(Wire&) {}
};

} // namespace vx::game
