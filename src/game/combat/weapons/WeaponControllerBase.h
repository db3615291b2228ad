#pragma once

#include "engine/scene/Component.h"
#include "game/combat/buffs/IBuff.h"
#include "game/combat/weapons/IWeapon.h"

namespace vx::game {

class ModifierDataController;

// What all weapons share: binding to an actor, lending it their buffs, and firing only where the actor is owned. The
// component is enabled exactly while it is attached.
class WeaponControllerBase : public Component, public IWeapon, public IBuffProvider {
public:
    static void Describe(TypeBuilder<WeaponControllerBase>& type);

    const std::string& AnimationName() const override { return m_animationName; }
    bool AnimationIsTrigger() const override { return m_animationIsTrigger; }
    Ref<GameObject> SpecialWeaponPrefab() const override { return m_specialWeaponPrefab; }
    float RateOfFire() const override { return m_rateOfFire; }
    std::span<ModifierDataBlob> ModifierData() const override;

    Ref<ActorController> Target() const override { return m_target; }
    void SetTarget(ActorController* target) override;

    void Attach(ActorController& actor) override;
    void Detach() override;
    void Fire() override;

protected:
    void Awake() override;
    virtual void OnFire(ActorController* target) = 0;

    Ref<ActorController> Actor() const { return m_actor; } // empty while detached
    void FlashMuzzle();

private:
    Ref<ModifierDataController> m_modifierData;
    float m_rateOfFire = 1;
    std::string m_animationName = "Attack";
    Ref<GameObject> m_specialWeaponPrefab;
    Ref<GameObject> m_muzzleFlash;

    bool m_animationIsTrigger = true;
    Ref<ActorController> m_actor;
    Ref<ActorController> m_target;
};

} // namespace vx::game
