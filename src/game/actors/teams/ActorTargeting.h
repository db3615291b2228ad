#pragma once

#include "engine/scene/Component.h"
#include "game/actors/teams/TeamModel.h"

namespace vx::game {

// Narrows a list of candidate targets, keeping their order.
class IActorTargetFilter {
public:
    virtual ~IActorTargetFilter() = default;
    virtual ActorList FilterTargets(ActorController& actor, const ActorList& actors) const = 0;
};

class IActorTargetSorter {
public:
    virtual ~IActorTargetSorter() = default;
    virtual ActorList SortTargets(ActorController& actor, const ActorList& actors) const = 0;
};

// Holds an actor's target together with the filters and sorters that are meant to choose it.
class ActorTargettingController : public Component {
public:
    static void Describe(TypeBuilder<ActorTargettingController>& type);

    Ref<ActorController> m_actor;
    Ref<ActorController> m_target;
    std::vector<Ref<IActorTargetSorter>> m_targetSorters;
    std::vector<Ref<IActorTargetFilter>> m_targetFilters;
};

} // namespace vx::game
