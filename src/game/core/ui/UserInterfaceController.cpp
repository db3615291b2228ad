/*
 * Describes the parts of the root canvas and turns profile notices into popups. Each update asks
 * the profile service for a notice; if there is one, the generic popup from UserInterfaceService
 * goes onto the dialog stack under the title PROFILE.
 */
#include "game/core/ui/UserInterfaceController.h"

#include "engine/base/Describe.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/ui/GenericPopupController.h"
#include "game/core/ui/TransitionViewController.h"
#include "game/core/ui/UserInterfaceService.h"

namespace vx::game {

void UserInterfaceController::Describe(TypeBuilder<UserInterfaceController>& type) {
    type.Field("ScreenParent", &UserInterfaceController::ScreenParent)
        .Field("HudParent", &UserInterfaceController::HudParent)
        .Field("ActorHudParent", &UserInterfaceController::ActorHudParent)
        .Field("DialogStackParent", &UserInterfaceController::DialogStackParent)
        .Field("TransitionViews", &UserInterfaceController::TransitionViews);
}

void UserInterfaceController::Update() {
    const std::optional<std::string> notice = GetService<PlayerProfileService>().TakeNotice();
    if (!notice) return;
    // Initialise is called on what Push returns, not on the popup that was handed to it, so the
    // push has to come first.
    GetService<DialogStackService>()
        .Push(*GetService<UserInterfaceService>().GenericPopupController())
        .Initialise("PROFILE", *notice);
}

} // namespace vx::game
