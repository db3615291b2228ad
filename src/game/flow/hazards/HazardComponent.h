#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"
#include "game/actors/teams/TeamModel.h"

namespace vx::game {

enum class DestroyActorReason;

// A volume that hurts the actors in it: as they enter, and then at an interval unless it is a one-shot. Every peer runs
// it for the actors that it owns.
class HazardComponent : public Component, public ITriggerListener {
public:
    static void Describe(TypeBuilder<HazardComponent>& type);

    bool Hurts(int team) const { return m_damageRate > 0 && ActsOn(team); }

private:
    struct Victim {
        Ref<ActorController> actor;
        float secondsToNextHit;
    };

    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnActorDestroyed(ActorController& actor, DestroyActorReason) { Forget(actor); }

    bool ActsOn(int team) const { return m_teamIndex == NEUTRAL_TEAM || team == m_teamIndex || team == NEUTRAL_TEAM; }
    bool ShouldDoIt(const ActorController* actor) const;
    Victim* FindVictim(const ActorController& actor);
    void Forget(ActorController& actor);
    void Hit(ActorController& actor) const;

    bool m_oneShot = false;
    float m_damageRate = 1; // per hit; negative heals
    float m_damageTime = 1; // between hits; 0 hits on entry only
    float m_knockbackForce = 0;
    float m_verticalKnockbackForce = 0;
    float m_stunTime = 0; // comes with the knockback only
    int m_teamIndex = FRIENDLY_TEAM;
    std::vector<Victim> m_victims;
};

} // namespace vx::game
