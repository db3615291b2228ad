/*
 * Keeps an object at the centre of a box around its weighted members. The rig calls Recenter on
 * each enabled group, which takes the box from WeightedBounds and remembers its centre for when no
 * member counts. Destroyed targets read as empty and are skipped.
 */
#include "engine/camera/TargetGroup.h"

#include "engine/base/Describe.h"
#include "engine/render/Roster.h"

namespace vx {

void TargetGroup::Member::Describe(TypeBuilder<Member>& type) {
    type.Field("target", &Member::target).Field("weight", &Member::weight).Field("radius", &Member::radius);
}

void TargetGroup::Describe(TypeBuilder<TargetGroup>& type) { type.Field("members", &TargetGroup::m_members); }

void TargetGroup::OnEnable() {
    Roster<TargetGroup>::Add(*this);
    m_center = Object().Position();
}

void TargetGroup::OnDisable() { Roster<TargetGroup>::Remove(*this); }

void TargetGroup::AddMember(GameObject& target, float weight, float radius) {
    // A target already in the group gets the new weight and radius instead of a second entry.
    Member* const known = FindMember(target);
    (known ? *known : m_members.emplace_back()) = {target, weight, radius};
}

void TargetGroup::RemoveMember(const GameObject& target) {
    // Entries whose target has been destroyed are swept out as well.
    std::erase_if(m_members, [&](const Member& member) { return !member.target || member.target == &target; });
}

// The pointer leads into m_members and holds only until that list changes.
TargetGroup::Member* TargetGroup::FindMember(const GameObject& target) {
    const auto found = std::ranges::find_if(m_members, [&](const Member& member) { return member.target == &target; });
    return found == m_members.end() ? nullptr : &*found;
}

std::optional<Bounds> TargetGroup::WeightedBounds() const {
    const auto counts = [](const Member& member) { return member.target && member.weight > 0; };
    const Member* heaviest = nullptr;
    for (const Member& member : m_members) {
        if (counts(member) && (!heaviest || member.weight > heaviest->weight)) heaviest = &member;
    }
    if (!heaviest) return std::nullopt;

    // A box rather than an average, so that a crowd of light members cannot drag the heaviest out of the picture.
    const Vec3 anchor = heaviest->target->Position();
    Bounds bounds{anchor, anchor};
    for (const Member& member : m_members) {
        if (!counts(member)) continue;
        // Runs from just above 0 to 1, since only positive weights count. With weights 4 and 1, a
        // light member 10 away with radius 2 counts as 2.5 away with radius 0.5.
        const float share = member.weight / heaviest->weight;
        const Vec3 center = Lerp(anchor, member.target->Position(), share);
        bounds = bounds.Including(center - member.radius * share).Including(center + member.radius * share);
    }
    return bounds;
}

void TargetGroup::Recenter() {
    if (const std::optional<Bounds> bounds = WeightedBounds()) m_center = bounds->Center();
    // Also with no members: as a child of the camera that follows it, it would be carried along for ever.
    Object().SetPosition(m_center);
}

} // namespace vx
