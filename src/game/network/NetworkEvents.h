#pragma once

// What happens once, as opposed to the states, which hold what lasts. An event is sent to an entity and reaches its
// listeners on every peer, the sender included, a moment later:
//
//     victim.Send(DamageEvent{.value = 10, .actorEntity = Entity()});
//
// The order of the fields is part of the protocol. Their names are also how an event prints (see ToString).

#include "engine/replication/Wire.h"

namespace vx::game {

struct DamageEvent {
    float value = 0; // negative heals
    Ref<NetworkEntity> actorEntity;
    Ref<NetworkEntity> playerEntity;
    float criticalHitChance = 0;
    float criticalHitMultiplier = 0;
    float knockbackForce = 0;
    float knockbackTime = 0;
    Vec3 direction;
    float stunTime = 0;
    float modifierValue = 0;
    Vec3 actorPosition;

    void Fields(auto& field) {
        field("Value", value)("ActorEntity", actorEntity)("PlayerEntity", playerEntity);
        field("CriticalHitChance", criticalHitChance)("CriticalHitMultiplier", criticalHitMultiplier);
        field("KnockbackForce", knockbackForce)("KnockbackTime", knockbackTime)("Direction", direction);
        field("StunTime", stunTime)("ModifierValue", modifierValue)("ActorPosition", actorPosition);
    }
};

struct ActorFloatingTextEvent {
    float speed = 0;
    float duration = 0;
    float normalizedFadeTime = 0;
    float startRadius = 0;
    bool rotateZ = false;
    std::string text;
    Vec3 scale;
    float baseAngle = 0;
    float angleRange = 0;
    Vec3 gravity;
    Color colour{0, 0, 0, 0};

    void Fields(auto& field) {
        field("Speed", speed)("Duration", duration)("NormalizedFadeTime", normalizedFadeTime);
        field("StartRadius", startRadius)("RotateZ", rotateZ)("Text", text)("Scale", scale);
        field("BaseAngle", baseAngle)("AngleRange", angleRange)("Gravity", gravity)("Colour", colour);
    }
};

struct ConsumableModifierEvent {
    std::string key;
    float value = 0;
    std::string type;
    float timeBeforeDestory = 0;
    std::string statusEffectKey;

    void Fields(auto& field) {
        field("Key", key)("Value", value)("Type", type);
        field("TimeBeforeDestory", timeBeforeDestory)("StatusEffectKey", statusEffectKey);
    }
};

struct ActorAnimatorEvent {
    bool isTrigger = false;
    std::string id;
    bool value = false;

    void Fields(auto& field) { field("IsTrigger", isTrigger)("Id", id)("Value", value); }
};

struct ActorStatusEffectEvent {
    float lifeTime = 0;
    std::string key;

    void Fields(auto& field) { field("LifeTime", lifeTime)("Key", key); }
};

struct PickupEvent {
    Ref<NetworkEntity> actor;

    void Fields(auto& field) { field("Actor", actor); }
};

// A carrier's peer asks for it, naming the carrier, and the owner grants it only while that one still carries it: a
// request can be overtaken by the carrier's death, which travels apart from it, and by another's take after that.
struct PickupDropEvent {
    Vec3 position;
    Vec3 direction;
    Ref<NetworkEntity> carrier;

    void Fields(auto& field) { field("Position", position)("Direction", direction)("Carrier", carrier); }
};

struct ActorTriggerEvent {
    void Fields(auto&) {}
};

struct StartMatchEvent {
    void Fields(auto&) {}
};

struct ModifierEvent {
    std::string key;
    int level = 0;

    void Fields(auto& field) { field("Key", key)("Level", level); }
};

struct AiAlertEvent {
    bool spotted = false;
    Ref<NetworkEntity> actorEntity;

    void Fields(auto& field) { field("Spotted", spotted)("ActorEntity", actorEntity); }
};

struct ActorTeleportEvent {
    Vec3 position;
    Quat rotation{0, 0, 0, 0};

    void Fields(auto& field) { field("Position", position)("Rotation", rotation); }
};

struct LootEvent {
    std::string key;
    int type = 0;

    void Fields(auto& field) { field("Key", key)("Type", type); }
};

struct EndMatchEvent {
    int winningTeam = 0;

    void Fields(auto& field) { field("WinningTeam", winningTeam); }
};

struct InvincibilityEvent {
    float value = 0;

    void Fields(auto& field) { field("Value", value); }
};

struct HealEvent {
    float value = 0;

    void Fields(auto& field) { field("Value", value); }
};

struct ReplenishSpecialEvent {
    float value = 0;

    void Fields(auto& field) { field("Value", value); }
};

} // namespace vx::game
