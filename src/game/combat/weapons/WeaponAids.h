#pragma once

// Small components that go with weapons: a target filter, two aiming lines and a model switch.

#include "engine/scene/Layers.h"
#include "game/actors/teams/ActorTargeting.h"

namespace vx {
class LineRenderer;
}

namespace vx::game {

// Keeps the living targets that the weapon on its object can hit.
class ActorWeaponVisibleFilter : public Component, public IActorTargetFilter {
public:
    ActorList FilterTargets(ActorController& actor, const ActorList& actors) const override;
};

// Stretches a line from its object to the first wall, floor or actor ahead.
class LaserSightController : public Component {
public:
    enum class Axis { X, Y, Z };

    static void Describe(TypeBuilder<LaserSightController>& type);

private:
    void Update() override;

    float m_maximumDistance = 250;
    Axis m_axis = Axis::Z;
    bool m_positive = true;
    float m_scale = 1;
    Vec3 m_offset;
    LayerIndex m_actorLayer;
    Ref<GameObject> m_endTransform;
    Ref<LineRenderer> m_line;
};

// Bends a line along the path of something thrown from its object.
class ParabolicArcIndicatorController : public Component {
public:
    static void Describe(TypeBuilder<ParabolicArcIndicatorController>& type);

    void SetTime(float seconds) { m_time = seconds; }
    void SetVelocity(Vec3 velocity) { m_velocity = velocity; }

private:
    void LateUpdate() override;

    Ref<LineRenderer> m_lineRenderer;
    int m_points = 16;

    float m_time = 0;
    Vec3 m_velocity;
};

// Shows one model out of several groups, each a child with a SwitchController, as if they were one list. The index
// wraps: below 0 is the last model, past the end the first.
class WeaponSwitchController : public Component {
public:
    static void Describe(TypeBuilder<WeaponSwitchController>& type);

    int Index() const { return m_index; }
    void SetIndex(int index);
    void SetName(const std::string& name); // an unknown one changes nothing
    int RandomizeIndex();
    void Sync();

    std::vector<Ref<GameObject>> Children() const;
    int ChildCount() const { return Count(Children()); }

    Multicast<int /*index*/, GameObject& /*child*/> OnSwitch;

private:
    void OnEnable() override { Sync(); }

    int m_index = 0;
};

} // namespace vx::game
