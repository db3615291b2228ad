/*
 * Hands the component classes of the home scene, the settings and the lobby to the type registry,
 * in groups that roughly follow the parts of the interface. The registry is passed in and nothing
 * is kept here, so the work is done once the function returns. Many of these classes have a static
 * Describe, which ties text names to their fields and methods. A new component for these screens
 * is added to the group it belongs to, with its header included above.
 */
#include "game/ui/frontend/FrontEndTypes.h"

#include "engine/base/Describe.h"
#include "engine/content/TypeRegistry.h"
#include "game/ui/frontend/BottomBarController.h"
#include "game/ui/frontend/DungeonListAdapter.h"
#include "game/ui/frontend/GameCompleteScreenController.h"
#include "game/ui/frontend/HomeScreenController.h"
#include "game/ui/frontend/MenuWidgets.h"
#include "game/ui/frontend/ModeSelectors.h"
#include "game/ui/frontend/Offers.h"
#include "game/ui/frontend/PlayGameButtonController.h"
#include "game/ui/frontend/TopBarController.h"
#include "game/ui/lobby/AvailableGamesController.h"
#include "game/ui/lobby/ConnectionScreenController.h"
#include "game/ui/lobby/HostJoinButtons.h"
#include "game/ui/lobby/LobbyButtons.h"
#include "game/ui/settings/ControlSliders.h"
#include "game/ui/settings/SettingsScreenController.h"
#include "game/ui/settings/SettingsWidgets.h"

namespace vx::game {

void RegisterFrontEndTypes(TypeRegistry& types) {
    types.Add<BarsController, BarsService, BottomBarController, BottomBarButtonController, TopBarController,
              TopBarHudElementController, TopBarEnergyController, TopBarPlayerNameController>();
    // SelectionWidget, the base of four of these, is not in the list: its Refresh is pure virtual,
    // so no object of that class itself can be made.
    types.Add<HomeScreenController, DungeonListAdapter, DungeonListItemViewHolder, GameModeButtonController,
              GameModeMPButtonController, GameModeDefinitionButtonController, GameModeInfoPanelController,
              PlayGameButtonController>();
    types.Add<AdvertsForEnergyPopup, ShopScreenController, GameCompleteScreenController>();
    types.Add<TitleHolderUIController, TextController, TextOutputController, TextAutoSizer, RenderToTextureController,
              OpenURLButtonController>();
    types.Add<SettingsScreenController, SettingsRow, ControlSliders, PlayerNameInputField,
              ContactDevelopersButtonController>();
    types.Add<HostGameButtonController, JoinGameButtonController>();
    types.Add<ConnectionScreenController, JoinOrHostGameDialogController, AvailableGamesController,
              LobbyRoomEntryController, ReadyUpButtonController, PlayerWaitingStatusController>();
}

} // namespace vx::game
