/*
 * Implements four independent helpers for weapons. The filter asks the weapon on its own object
 * which targets it can hit. The two aiming lines rebuild their points every frame, one from a ray
 * cast and the other from a time and velocity set from outside. The model switch flattens the
 * models of its groups into one list, and its changes of index go through Sync, which corrects the
 * index, shows the model and tells the listeners.
 */
#include "game/combat/weapons/WeaponAids.h"

#include "engine/base/Describe.h"
#include "engine/physics/Physics.h"
#include "engine/render/Ribbons.h"
#include "engine/scene/Random.h"
#include "game/actors/ActorController.h"
#include "game/combat/weapons/IWeapon.h"
#include "game/flow/scripting/SwitchController.h"

namespace vx::game {

ActorList ActorWeaponVisibleFilter::FilterTargets(ActorController&, const ActorList& actors) const {
    const Ref<IWeapon> weapon = GetComponent<IWeapon>();
    // Works on a copy, as the caller's list is const. The null test comes first because the two
    // checks after it dereference the target.
    ActorList hittable = actors;
    std::erase_if(hittable,
                  [&](const auto& target) { return !target || !target->IsAlive() || !weapon->CanHit(*target); });
    return hittable;
}

void LaserSightController::Describe(TypeBuilder<LaserSightController>& type) {
    type.Field("m_maximumDistance", &LaserSightController::m_maximumDistance)
        .Field("m_axis", &LaserSightController::m_axis)
        .Field("m_positive", &LaserSightController::m_positive)
        .Field("m_scale", &LaserSightController::m_scale)
        .Field("m_offset", &LaserSightController::m_offset)
        .Field("m_actorLayer", &LaserSightController::m_actorLayer)
        .Field("m_endTransform", &LaserSightController::m_endTransform)
        .Field("m_line", &LaserSightController::m_line);
}

void LaserSightController::Update() {
    LayerMask blockers = LayerMask::Of({"NavMesh", "Wall"});
    // The layer is stored as an index, so it is shifted into a bit before it joins the mask.
    blockers.bits |= 1u << m_actorLayer;
    const auto hit =
        physics::CastRay({Object().Position() + m_offset, Object().Forward()}, m_maximumDistance, {blockers});

    Vec3 end;
    // Writes the length along the chosen axis only: a hit at 8 with a scale of 0.5 and m_positive
    // off gives -4. Without a hit the line runs to the full maximum distance.
    end[static_cast<int>(m_axis)] = (hit ? hit->distance : m_maximumDistance) * (m_positive ? m_scale : -m_scale);
    m_line->points = {Vec3(), end};
    if (m_endTransform) m_endTransform->SetLocalPosition(end);
}

void ParabolicArcIndicatorController::Describe(TypeBuilder<ParabolicArcIndicatorController>& type) {
    type.Field("m_lineRenderer", &ParabolicArcIndicatorController::m_lineRenderer)
        .Field("m_points", &ParabolicArcIndicatorController::m_points);
}

void ParabolicArcIndicatorController::LateUpdate() {
    // At least one segment, which keeps the division below valid: 16 points make 15 segments, and
    // a setting of 0 or 1 still draws two points.
    const int segments = std::max(m_points - 1, 1);
    m_lineRenderer->worldSpace = true;
    m_lineRenderer->points.clear();
    for (int i = 0; i <= segments; ++i) {
        const float t = m_time * i / segments;
        // Position under constant gravity. Thrown straight up at 10 with gravity of 10 downwards,
        // the point at t = 1 is 5 above the start.
        m_lineRenderer->points.push_back(Object().Position() + m_velocity * t + physics::Gravity() * (t * t / 2));
    }
}

void WeaponSwitchController::Describe(TypeBuilder<WeaponSwitchController>& type) {
    type.Field("m_index", &WeaponSwitchController::m_index);
}

void WeaponSwitchController::SetIndex(int index) {
    m_index = index;
    Sync();
}

void WeaponSwitchController::SetName(const std::string& name) {
    const auto models = Children();
    // Where several models share a name, the first in group order wins.
    const auto found = std::ranges::find(models, name, [](const auto& model) { return model->Name(); });
    if (found != models.end()) SetIndex(static_cast<int>(found - models.begin()));
}

int WeaponSwitchController::RandomizeIndex() {
    SetIndex(Random::Range(0, ChildCount()));
    return m_index;
}

void WeaponSwitchController::Sync() {
    const auto models = Children();
    // Does not count round by the overshoot: with five models, -1 and -3 both become 4, and 5 and
    // 8 both become 0. There must be at least one model, or the lookup below throws.
    if (!HasIndex(models, m_index)) m_index = m_index < 0 ? Count(models) - 1 : 0;

    GameObject& model = *models.at(m_index);
    // Translates the flat index into a place within a group: with groups of three and two models,
    // index 4 is sibling 1 of the second group.
    model.Parent()->GetComponent<SwitchController>()->SetIndex(model.SiblingIndex());
    for (const auto& group : Object().Children()) group->SetActive(group == model.Parent());
    OnSwitch(m_index, model);
}

std::vector<Ref<GameObject>> WeaponSwitchController::Children() const {
    std::vector<Ref<GameObject>> models;
    for (const auto& group : Object().Children()) std::ranges::copy(group->Children(), std::back_inserter(models));
    return models;
}

} // namespace vx::game
