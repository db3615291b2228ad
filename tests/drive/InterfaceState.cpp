/*
 * Gathers the state of the interface from three services into the caller's answer, reading it at
 * the moment of the call and changing nothing in the game.
 */
#include "drive/InterfaceState.h"

#include "game/core/ui/DialogStackService.h"
#include "game/core/ui/ScreenService.h"
#include "game/core/ui/UserInterfaceService.h"

namespace vx::game {

void DescribeInterface(Json& answer) {
    const Ref<ScreenController> screen = GetService<ScreenService>().CurrentScreen();
    Json dialogs = Json::List();
    for (const auto& dialog : GetService<DialogStackService>().Dialogs()) dialogs.Add(dialog->Object().Name());
    // Without a current screen the name is empty, so the key is there either way.
    answer.Set("screen", screen ? screen->Object().Name() : "")
        .Set("dialogs", dialogs)
        .Set("covered", GetService<UserInterfaceService>().IsScreenCovered());
}

} // namespace vx::game
