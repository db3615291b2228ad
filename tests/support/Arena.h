/*
 * Builds small fights by hand on a bare floor, without a dungeon or match flow. The usual order is
 * to create dummies, arm them, shoot, and then step the game to see the effect. Everything is
 * spawned through the network layer, so a session must be running first, which the fixture's setup
 * sees to.
 */
#pragma once

#include "engine/replication/Network.h"
#include "engine/scene/Layers.h"
#include "game/actors/ActorController.h"
#include "game/combat/modifiers/ModifierController.h"
#include "game/combat/projectiles/ProjectileController.h"
#include "game/combat/weapons/IWeapon.h"
#include "game/flow/GameService.h"
#include "game/progression/inventory/InventoryService.h"
#include "support/GameTest.h"

namespace vx::game {

// What to add to an actor's statistics.
using Bonuses = std::map<std::string, float>;

// The template is dereferenced unchecked, so the name must exist.
inline GameObject& Create(std::string_view name, Vec3 position, Token token = {}) {
    return Network::Instantiate(*Content::FindTemplate(name), position, {}, std::move(token));
}

// A player's body on any team, with 100 hit points and no luck of its own. It stands still and decides nothing.
inline ActorController& CreateDummy(int team, Vec3 position, const Bonuses& bonuses = {}) {
    ModifierController modifiers;
    const auto add = [&](ModifierType type, const std::string& key, float value) {
        modifiers.RegisterModifier(key, MakeModifier(type, key, value));
    };
    // Multiply by -100 cancels the template's own value, so the 100 added next is the whole of
    // MaxHP and both chances start from nothing. Bonuses then count from that known base.
    for (const char* key : {"MaxHP", "CriticalHitChance", "DodgeChance"}) add(ModifierType::Multiply, key, -100);
    add(ModifierType::Addition, "MaxHP", 100);
    for (const auto& [key, value] : bonuses) add(ModifierType::Addition, key, value);

    // The modifiers travel as JSON inside the spawn token, so they are there when the actor is
    // instantiated.
    const InstantiateActorProtocolToken token{.teamIndex = team,
                                              .layer = Layers::Index(team == FRIENDLY_TEAM ? "Player" : "Enemy"),
                                              .modifierJson = modifiers.ToJson()};
    ActorController& actor = *Create("Player_Male", position, token).GetComponent<ActorController>();
    actor.DetachInput();
    actor.SetEnablePhysics(false);
    return actor;
}

inline IWeapon& Arm(ActorController& actor, std::string_view weaponName) {
    const GameObject& prefab = *Content::FindTemplate(weaponName);
    // A friendly actor gets the weapon through its equipment slot, any other as a plain child
    // object. Both ways it must end up beneath the actor, where the lookup below finds it.
    if (actor.TeamIndex() == FRIENDLY_TEAM) {
        actor.AddAttachment(EquipmentSlots::Weapon, "Weapon", prefab);
    } else {
        Instantiate(prefab, &actor.Object());
    }
    IWeapon& weapon = *actor.GetComponentInChildren<IWeapon>();
    weapon.Attach(actor);
    return weapon;
}

inline void Shoot(IWeapon& weapon, ActorController* target) {
    // The target is set before firing, so that this shot already goes by it.
    weapon.SetTarget(target);
    weapon.Fire();
}

// The attached entities whose names start so, oldest first.
inline std::vector<Ref<GameObject>> EntitiesNamed(std::string_view prefix) {
    // The references are gathered into a list of their own, so a caller can destroy entities while
    // walking through it.
    std::vector<Ref<GameObject>> found;
    for (const auto& entity : Network::Entities()) {
        if (entity->Object().Name().starts_with(prefix)) found.emplace_back(entity->Object());
    }
    return found;
}

// A single-player session on an open floor.
class Arena : public GameTest {
protected:
    void SetUp() override {
        Launch();
        Network::StartSinglePlayer();
        StepFrames(2);
        // The box is 1 high and centred at -0.5, which puts its upper face at y = 0. It reaches 50
        // units from the origin each way in x and z.
        Spawn(R"({ "layer": "NavMesh", "BoxCollider": { "size": [100, 1, 100], "center": [0, -0.5, 0] } })");
    }

    // It runs from west to east.
    static void AddWall(float z) {
        // The wall covers x from -20 to 20 and is 1 thick, so for z = 5 its faces are at 4.5 and
        // 5.5. Centred at y = 1 with height 3, it stands from -0.5 to 2.5 and leaves no gap at the
        // floor.
        Spawn(R"({ "layer": "Wall", "BoxCollider": { "size": [40, 3, 1] } })").SetPosition({0, 1, z});
    }
};

} // namespace vx::game
