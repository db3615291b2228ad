/*
 * Keeps the stock of uses and the timer of a special move and leaves its effect to a subclass,
 * which supplies OnUseSpecial. Values from the settings, such as m_waitTime and m_startingUses,
 * stand apart from the running state in m_time and m_numUses. The shield special builds on this
 * with a reference to a shield controller, and overrides attaching and detaching as well as the
 * effect.
 */
#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "game/actors/ActorInterfaces.h"
#include "game/combat/specials/ISpecialMove.h"

namespace vx::game {

class ActorShieldController;
class EditorService;

// What all special moves share: their uses and their countdown. A special runs on the peer that owns its actor.
class SpecialMoveController : public Component, public ISpecialMove, public IActorAttachable {
public:
    static constexpr int MAX_NUM_SPECIALS = 3;

    static void Describe(TypeBuilder<SpecialMoveController>& type);

    const std::string& Name() const override { return Object().Name(); }
    const std::string& AnimationName() const override { return m_animationName; }
    Ref<Sprite> SpecialSprite() const override { return m_sprite; }
    Ref<Sprite> QuantitySprite() const override { return m_quantitySprite; }

    float Time() const override { return m_time; }
    void SetTime(float seconds) override { m_time = seconds; }
    // The share of the wait still to go: 4 s left of a 10 s wait gives 0.4. A timer below zero
    // reads as 0, and a wait of zero gives 0 instead of a division by zero.
    float NormalizedValue() const override { return m_waitTime > 0 ? std::max(m_time, 0.0f) / m_waitTime : 0; }

    int NumUses() const override { return m_numUses; }
    void SetNumUses(int uses) override { m_numUses = uses; }
    // Stops at the maximum: 2 becomes 3, and 3 stays 3. SetNumUses stores its value as given,
    // without this cap.
    void IncrementNumUses() override { m_numUses = std::min(m_numUses + 1, MAX_NUM_SPECIALS); }

    bool CanUse() const override { return true; }
    bool IsContinuousEffect() const override { return m_isContinuous; }
    bool UseSpecial() override;
    void StopSpecial() override {}

    void AttachToActor(ActorController& actor) override;
    void DetachFromActor() override;

protected:
    virtual void OnUseSpecial() = 0;

    // Dereferences without a check, so a subclass may call it only while m_actor is set.
    ActorController& Actor() const { return *m_actor; }

private:
    void Update() override;

    ServiceRef<EditorService> m_editorService;
    bool m_cooldownRecharge = true; // counts down during a use too
    float m_waitTime = 0;
    Ref<Sprite> m_sprite;
    Ref<Sprite> m_quantitySprite;
    std::string m_animationName = "Special";
    bool m_isContinuous = false;
    int m_startingUses = 1;

    Ref<ActorController> m_actor;
    float m_time = 0;
    int m_numUses = 1;
};

// Puts up a shield bubble.
class SpecialShieldController : public SpecialMoveController {
public:
    static void Describe(TypeBuilder<SpecialShieldController>& type);

    bool IsInUse() const override;
    float TimeRemaining() const override;
    void SetTimeRemaining(float seconds) override;

    void AttachToActor(ActorController& actor) override;
    void DetachFromActor() override;

private:
    void OnUseSpecial() override;

    Ref<ActorShieldController> m_shield;
};

} // namespace vx::game
