#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"

namespace vx::game {

class AnimationTrigger;
class ProjectileController;

// Makes a projectile lie in wait. The end of its arming animation arms it, and then the first enemy in its trigger
// lights a short fuse.
class MineController : public Component, public ITriggerListener {
public:
    static void Describe(TypeBuilder<MineController>& type);

private:
    enum class Stage { Arming, Armed, Lit };

    void Awake() override;
    void OnEnable() override { m_stage = Stage::Arming; }
    void OnTriggerStay(Collider& other) override;
    void Arm();
    Routine BurnFuse();

    Ref<ProjectileController> m_projectileController;
    Ref<AnimationTrigger> m_animationTrigger;
    float m_explosionTime = 0.25f; // of real time

    Stage m_stage = Stage::Arming;
};

} // namespace vx::game
