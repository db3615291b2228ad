#include "game/core/ui/UserInterfaceController.h"

#include "engine/base/Describe.h"
#include "game/core/ui/TransitionViewController.h"

namespace vx::game {

void UserInterfaceController::Describe(TypeBuilder<UserInterfaceController>& type) {
    type.Field("ScreenParent", &UserInterfaceController::ScreenParent)
        .Field("HudParent", &UserInterfaceController::HudParent)
        .Field("ActorHudParent", &UserInterfaceController::ActorHudParent)
        .Field("DialogStackParent", &UserInterfaceController::DialogStackParent)
        .Field("TransitionViews", &UserInterfaceController::TransitionViews);
}

} // namespace vx::game
