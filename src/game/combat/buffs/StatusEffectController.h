#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "game/actors/ActorInterfaces.h"
#include "game/combat/BlinkingCountdown.h"

namespace vx::game {

class GameService;

class IStatusEffect : public IActorAttachable {
public:
    virtual const std::string& Key() const = 0;
    // The attachment point that it hangs from. An actor holds one effect on each.
    virtual const std::string& AttachmentName() const = 0;
    virtual float LifeTime() const = 0;
    virtual void SetLifeTime(float seconds) = 0; // 0 or less: it stays until it is removed
    virtual void CollisionEnter(ActorController& actor, ActorController& collidee, IStatusEffect& statusEffect) = 0;
};

// A timed object on an actor, whose modifiers count for as long as it lasts. It blinks toward the end and then goes
// back to the game's pool.
class StatusEffectController : public Component, public IStatusEffect {
public:
    static void Describe(TypeBuilder<StatusEffectController>& type);

    const std::string& Key() const override { return m_key; }
    const std::string& AttachmentName() const override { return m_attachmentName; }
    float LifeTime() const override { return m_life.Total(); }
    void SetLifeTime(float seconds) override { m_life.Restart(seconds); }
    void CollisionEnter(ActorController& actor, ActorController& collidee, IStatusEffect& statusEffect) override;

    void AttachToActor(ActorController& actor) override;
    void DetachFromActor() override;
    void Destroy();

    Multicast<StatusEffectController&> Destroyed;

private:
    void OnEnable() override;
    void Update() override;
    void Show(bool shown);

    ServiceRef<GameService> m_gameService;
    std::string m_key;
    std::string m_attachmentName = "Status";
    float m_blinkNormalisePeriod = 0.25f;

    BlinkingCountdown m_life;
    Ref<ActorController> m_actor;
};

} // namespace vx::game
