#pragma once

// The stations of the networked supply drops. Walking into one does nothing: what a drop gives is its cargo.

#include "engine/tween/Tween.h"
#include "game/flow/spawning/GameObjectSpawnerController.h"
#include "game/progression/merchant/SupplyDrop.h"
#include "game/progression/skills/Skills.h"

namespace vx::game {

class GivePowerupController : public SupplyDropSpawnController {};

// A station with a class of skills, under a shield.
class SkillSelectSupplyDrop : public SupplyDropSpawnController {
public:
    static void Describe(TypeBuilder<SkillSelectSupplyDrop>& type);

    void SetSkillBucket(SkillBucket bucket) { m_skillBucket = bucket; }
    virtual void HideShieldCore() { ShrinkShieldCore(); }

protected:
    // Does nothing for a drop without a shield.
    Tween ShrinkShieldCore() const;

    SkillBucket m_skillBucket = SkillBucket::ALL;
};

// The same, glowing in the colour of its class's rarity. Only the host's copy has a trigger.
class OneShotPowerupDropController : public SkillSelectSupplyDrop {
public:
    static void Describe(TypeBuilder<OneShotPowerupDropController>& type);

    void HideShieldCore() override;

private:
    void OnEnable() override;

    Ref<Renderable> m_materialRenderer;
};

// Spawns a supply drop for the current match.
class SupplyDropSpawnerController : public GameObjectSpawnerController {
private:
    Token AttachToken() const override;
};

} // namespace vx::game
