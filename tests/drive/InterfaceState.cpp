#include "drive/InterfaceState.h"

#include "game/core/ui/DialogStackService.h"
#include "game/core/ui/ScreenService.h"
#include "game/core/ui/TransitionViewController.h"

namespace vx::game {

void DescribeInterface(Json& answer) {
    const Ref<ScreenController> screen = GetService<ScreenService>().CurrentScreen();
    Json dialogs = Json::List();
    for (const auto& dialog : GetService<DialogStackService>().Dialogs()) dialogs.Add(dialog->Object().Name());
    const bool covered = std::ranges::any_of(FindComponents<TransitionViewController>(),
                                             [](const auto& view) { return view->IsCovering(); });
    answer.Set("screen", screen ? screen->Object().Name() : "").Set("dialogs", dialogs).Set("covered", covered);
}

} // namespace vx::game
