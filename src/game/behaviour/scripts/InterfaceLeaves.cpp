/*
 * Turns steps of a script into calls on the services for dialogs, screens and the HUD. Most of
 * these leaves act once and keep nothing. The banner leaf differs: it may stay running until a
 * callback from the banner queue changes its status.
 */
#include "game/behaviour/scripts/InterfaceLeaves.h"

#include "engine/base/Describe.h"
#include "engine/ui/Text.h"
#include "game/actors/ActorController.h"
#include "game/behaviour/scripts/MatchLeaves.h"
#include "game/core/ui/DialogStackService.h"
#include "game/core/ui/ScreenService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/GameService.h"
#include "game/flow/modes/GameModeController.h"
#include "game/ui/InterfaceParts.h"
#include "game/ui/hud/BossIntroPopUp.h"

namespace vx::game {

void DialogPushBehaviourTreeNode::Describe(TypeBuilder<DialogPushBehaviourTreeNode>& type) {
    type.Field("m_dialogController", &DialogPushBehaviourTreeNode::m_dialogController);
}

void DialogPushBehaviourTreeNode::Act() { GetService<DialogStackService>().Push(*m_dialogController); }

void BossDialogPushBehaviourTreeNode::Describe(TypeBuilder<BossDialogPushBehaviourTreeNode>& type) {
    type.Base<DialogPushBehaviourTreeNode>()
        .Field("m_name", &BossDialogPushBehaviourTreeNode::m_name)
        .Field("m_description", &BossDialogPushBehaviourTreeNode::m_description);
}

void BossDialogPushBehaviourTreeNode::Act() {
    // The default is stored in the field, so later runs push the same dialog without asking again.
    if (!m_dialogController) m_dialogController = GetService<UserInterfaceService>().BossIntroPopupController();
    // Push hands back the object it put up, and the texts go into that one, not into the
    // configured object. The component is dereferenced untested, so a dialog configured here must
    // carry a BossIntroPopUp.
    const BossIntroPopUp& popup =
        *GetService<DialogStackService>().Push(*m_dialogController).GetComponent<BossIntroPopUp>();
    popup.BossNameText().SetText(m_name);
    popup.IntroText().SetText(m_description);
}

void DialogPopBehaviourTreeNode::Act() {
    // The player may have closed it already.
    DialogStackService& dialogs = GetService<DialogStackService>();
    if (!dialogs.Empty()) dialogs.Pop();
}

void ScreenChangeBehaviorTreeNode::Describe(TypeBuilder<ScreenChangeBehaviorTreeNode>& type) {
    type.Field("m_screenController", &ScreenChangeBehaviorTreeNode::m_screenController);
}

void ScreenChangeBehaviorTreeNode::Act() { GetService<ScreenService>().ChangeScreen(m_screenController); }

// Having no screen is expressed as a change to null.
void RemoveScreenBehaviourTreeNode::Act() { GetService<ScreenService>().ChangeScreen(nullptr); }

void ShowHideHudBehaviorTreeNode::Describe(TypeBuilder<ShowHideHudBehaviorTreeNode>& type) {
    type.Field("m_show", &ShowHideHudBehaviorTreeNode::m_show);
}

void ShowHideHudBehaviorTreeNode::Act() { GetService<UserInterfaceService>().HudParent().SetActive(m_show); }

void DestroyMatchHudBehaviourTreeNode::Act() {
    // The two HUDs are looked up separately, so the lack of an actor does not keep the mode's HUD
    // from being removed.
    if (const Ref<ActorController> actor = GetService<GameService>().LocalPlayerActor()) actor->DestroyActorHud();
    if (const Ref<GameModeController> mode = FindComponent<GameModeController>()) mode->DestroyHud();
}

void DynamicMessageBehaviourTreeNode::Describe(TypeBuilder<DynamicMessageBehaviourTreeNode>& type) {
    type.Field("_type", &DynamicMessageBehaviourTreeNode::m_type)
        .Field("_slot", &DynamicMessageBehaviourTreeNode::m_slot)
        .Field("_blockUntilFinished", &DynamicMessageBehaviourTreeNode::m_blockUntilFinished);
}

BehaviourReturnStatus DynamicMessageBehaviourTreeNode::OnEnterBehaviour() {
    // Must precede ShowMessage: if the banner starts within that call, a later assignment would
    // overwrite the callback's Success and the leaf would wait for good.
    m_status = m_blockUntilFinished ? Running : Success;
    // The banners outlive the scene.
    const auto started = [self = Ref(this)](DynamicMessageEntry&) {
        // The callback may come when this leaf is gone, hence the test before writing.
        if (self) self->m_status = Success;
    };
    InterfaceBanners()->ShowMessage(m_type, m_slot, started);
    // Success at once for a banner that does not block. Otherwise Running, which OnEvaluate
    // repeats until the callback has run.
    return m_status;
}

} // namespace vx::game
