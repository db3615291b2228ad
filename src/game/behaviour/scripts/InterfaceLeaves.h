#pragma once

// The script leaves that show and remove dialogs, screens, banners and the HUD. What they show outlasts the script.

#include "game/behaviour/BehaviourTreeController.h"
#include "game/ui/hud/DynamicMessageController.h"

namespace vx::game {

class DialogPushBehaviourTreeNode : public ActionBehaviourTreeNode {
public:
    static void Describe(TypeBuilder<DialogPushBehaviourTreeNode>& type);

protected:
    Ref<GameObject> m_dialogController;

private:
    void Act() override;
};

// Pushes a BossIntroPopUp, by default the game's own, and writes a boss's name and description into it.
class BossDialogPushBehaviourTreeNode final : public DialogPushBehaviourTreeNode {
public:
    static void Describe(TypeBuilder<BossDialogPushBehaviourTreeNode>& type);

private:
    void Act() override;

    std::string m_name, m_description;
};

class DialogPopBehaviourTreeNode final : public ActionBehaviourTreeNode {
    void Act() override;
};

class ScreenChangeBehaviorTreeNode final : public ActionBehaviourTreeNode {
public:
    static void Describe(TypeBuilder<ScreenChangeBehaviorTreeNode>& type);

private:
    void Act() override;

    Ref<GameObject> m_screenController;
};

class RemoveScreenBehaviourTreeNode final : public ActionBehaviourTreeNode {
    void Act() override;
};

class ShowHideHudBehaviorTreeNode final : public ActionBehaviourTreeNode {
public:
    static void Describe(TypeBuilder<ShowHideHudBehaviorTreeNode>& type);

private:
    void Act() override;

    bool m_show = false;
};

// Removes the match's HUD, and the one that follows the local player's actor.
class DestroyMatchHudBehaviourTreeNode final : public ActionBehaviourTreeNode {
    void Act() override;
};

// Queues a banner. A blocking one waits until those ahead of it have finished and its own has begun.
class DynamicMessageBehaviourTreeNode final : public BehaviourTreeNode {
public:
    static void Describe(TypeBuilder<DynamicMessageBehaviourTreeNode>& type);

private:
    Status OnEnterBehaviour() override;
    Status OnEvaluate() override { return m_status; }

    DynamicMessageType m_type = DynamicMessageType::LEVEL_CLEAR;
    int m_slot = 0;
    bool m_blockUntilFinished = false;
    Status m_status = Running;
};

} // namespace vx::game
