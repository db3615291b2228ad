#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "game/combat/BlinkingCountdown.h"

namespace vx::game {

class ActorController;
class GameService;

class IActorShield {
public:
    virtual ~IActorShield() = default;

    virtual void Trigger() = 0;
    // Whether the bubble is up.
    virtual bool Enabled() const = 0;
    virtual void SetShieldEnabled(bool enabled) = 0;
    virtual void Attach(ActorController& actor) = 0;
    virtual void Detach() = 0;
};

// Keeps a networked bubble around an actor for some time, which blinks as it runs out. It runs on the actor's owner.
class ActorShieldController : public Component, public IActorShield {
public:
    static void Describe(TypeBuilder<ActorShieldController>& type);

    void Trigger() override { SetTimeRemaining(m_durationSeconds); }
    bool Enabled() const override { return m_up; }
    void SetShieldEnabled(bool enabled) override;
    void Attach(ActorController& actor) override;
    void Detach() override;

    float TimeRemaining() const { return m_time.Remaining(); }
    void SetTimeRemaining(float seconds); // also becomes the full time
    Ref<GameObject> Prefab() const { return m_prefab; }

private:
    void Update() override;
    void ShowBubble(bool shown);

    ServiceRef<GameService> m_gameService;
    Ref<GameObject> m_prefab;
    float m_durationSeconds = 20;
    float m_blinkNormalisePeriod = 0.25f;

    BlinkingCountdown m_time;
    Ref<ActorController> m_actor;
    Ref<GameObject> m_bubble;
    bool m_up = false;
};

class ActorHealShieldController : public ActorShieldController {};

// While it is up, its actor takes no damage.
class ActorInvincibilityShieldController : public ActorShieldController {};

} // namespace vx::game
