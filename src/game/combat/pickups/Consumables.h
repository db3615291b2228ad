#pragma once

#include "game/combat/pickups/ActorPickupTimeController.h"

namespace vx::game {

// A pickup that is used up by its take: its owner sends the effect to the taker and destroys it.
class ConsumableController : public ActorPickupTimeController {
protected:
    // On the pickup's owner.
    virtual void Consume(ActorController& actor) = 0;

private:
    void Pickup(ActorController& actor) final;
};

class HealthConsumableController : public ConsumableController {
public:
    static void Describe(TypeBuilder<HealthConsumableController>& type);

private:
    void Consume(ActorController& actor) override;

    int m_amount = 0;
};

class InvincibilityConsumableController : public ConsumableController {
public:
    static void Describe(TypeBuilder<InvincibilityConsumableController>& type);

private:
    void Consume(ActorController& actor) override;

    int m_seconds = 0;
};

class ReplenishSpecialConsumableController : public ConsumableController {
public:
    static void Describe(TypeBuilder<ReplenishSpecialConsumableController>& type);

private:
    void Consume(ActorController& actor) override;

    int m_amount = 1;
};

// Gives the taker a status effect for some time.
class ModifierConsumableController : public ConsumableController {
public:
    static void Describe(TypeBuilder<ModifierConsumableController>& type);

private:
    void Consume(ActorController& actor) override;

    float m_destroyAferSeconds = 0;
    std::string m_consumableEffectName;
    std::string m_statusEffectKey;
};

} // namespace vx::game
