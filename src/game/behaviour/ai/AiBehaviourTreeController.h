#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "game/actors/ActorInterfaces.h"
#include "game/core/services/DependencyInjectionContext.h"

namespace vx {
class Animator;
struct AnimatorStateInfo;
} // namespace vx

namespace vx::game {

class AiBehaviourTreeNode;
class DefaultAnimationBehaviour;
class LogService;

// An enemy's behaviour tree. While it is attached, each thought of the actor evaluates its root once. When the root
// ends, the blackboard is emptied and the next thought enters the root again.
class AiBehaviourTreeController final : public Component, public IActorAttachable {
public:
    static constexpr std::string_view TARGETS_KEY = "targetActors"; // an ActorList
    static constexpr std::string_view WEAPON_KEY = "weapon";        // a Ref<IWeapon>
    static constexpr std::string_view PATH_KEY = "path";            // a Ref<IAiPath>

    static void Describe(TypeBuilder<AiBehaviourTreeController>& type);

    // Both are safe to repeat.
    void AttachToActor(ActorController& actor) override;
    void DetachFromActor() override;
    // An empty blackboard, and every node idle.
    void Reset(ActorController& actor);
    void Evaluate();

    const Ref<AiBehaviourTreeNode>& Root() const { return m_root; }
    DependencyInjectionContext& Context() { return m_context; }
    std::string_view DebugStatus() const;

    // Lets others put their data on every new blackboard.
    Multicast<DependencyInjectionContext&> NewContext;
    // Relayed from the states of the actor's animator.
    Multicast<const AnimatorStateInfo&> AnimatorStateEnter, AnimatorStateUpdate, AnimatorStateExit;

private:
    void RenewContext();
    void ResetNodes(ActorController& actor);
    std::vector<Ref<DefaultAnimationBehaviour>> AnimatorStates(const ActorController& actor) const;

    ServiceRef<LogService> m_logService;
    Ref<AiBehaviourTreeNode> m_root;
    Ref<Animator> m_animator; // the actor's own, when left unset
    EventList<> m_success, m_failed;
    Ref<ActorController> m_actor;
    DependencyInjectionContext m_context;
};

} // namespace vx::game
