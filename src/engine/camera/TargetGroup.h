#pragma once

#include "engine/scene/Component.h"

namespace vx {

// Keeps its object in the middle of some others, for a virtual camera to follow. A member pulls as hard as its weight
// compares with the heaviest one's; while nothing has weight the object stays where it is.
class TargetGroup : public Component {
public:
    struct Member {
        static void Describe(TypeBuilder<Member>& type);

        Ref<GameObject> target;
        float weight = 1;
        float radius = 0;
    };
    static void Describe(TypeBuilder<TargetGroup>& type);

    // Adding a member again only changes its weight and radius.
    void AddMember(GameObject& target, float weight, float radius);
    void RemoveMember(const GameObject& target);
    // Null for an object that is no member.
    Member* FindMember(const GameObject& target);
    const std::vector<Member>& Members() const { return m_members; }

    // The box around the members as far as they count.
    std::optional<Bounds> WeightedBounds() const;
    void Recenter();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Member> m_members;
    Vec3 m_center;
};

} // namespace vx
