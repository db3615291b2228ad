/*
 * Registers the component types of the match interface with the type registry: HUD parts,
 * controls, widgets over actors, and the pause and status menus. It keeps no state of its own, and
 * the division into several Add calls is only grouping.
 */
#include "engine/content/TypeRegistry.h"
#include "game/ui/InterfaceTypes.h"
#include "game/ui/actorhud/ActorHudController.h"
#include "game/ui/actorhud/FloatingText.h"
#include "game/ui/actorhud/HealthBars.h"
#include "game/ui/actorhud/WorldWidgets.h"
#include "game/ui/controls/ActionButtonController.h"
#include "game/ui/controls/ControlDebugText.h"
#include "game/ui/controls/EmojiHubController.h"
#include "game/ui/controls/SpecialMoveButtonController.h"
#include "game/ui/controls/VirtualJoystick.h"
#include "game/ui/hud/BossIntroPopUp.h"
#include "game/ui/hud/CoinCounters.h"
#include "game/ui/hud/HUDDungeonGuide.h"
#include "game/ui/hud/HUDEnemiesRemainingGuide.h"
#include "game/ui/hud/HUDWaitingForPlayers.h"
#include "game/ui/hud/Maps.h"
#include "game/ui/hud/PlayerCounters.h"
#include "game/ui/hud/StreakController.h"
#include "game/ui/hud/TutorialTexts.h"
#include "game/ui/hud/ZoneSprites.h"
#include "game/ui/menus/PausePopups.h"
#include "game/ui/menus/PauseScreenController.h"
#include "game/ui/menus/StatusWidgets.h"

namespace vx::game {

// A new widget needs its header included above as well as an entry in one of these lists.
// MatchHudController, DynamicMessageController and DoorTextController are not here, because
// RegisterInterfaceTypes adds them.
void RegisterMatchInterfaceTypes(TypeRegistry& types) {
    // hud
    types.Add<EnemiesRemainingDynamicMessageEntry, HUDEnemiesRemainingGuide, HUDWaitingForPlayers>();
    types.Add<InGameCoinsHolder, InGameAdventureCoinsController, StreakController>();
    types.Add<PlayerHudRelay, InGameLootHolder, HUDLivesController, XPLevelText, GameTimerText>();
    types.Add<ZoneSprites, HUDDungeonGuide, HUDDungeonGuideSection, HUDZoneGuide, CurrentLevelText, LetsGoController>();
    types.Add<ZoneMapView, MinimapView, RadarController, CombatGameObjectSwitcher>();
    types.Add<FTUE3DTextController, FTUETextController, FloorHintPlacement, BossIntroPopUp>();

    // controls
    types.Add<VirtualJoystick, ControlDebugText, EmojiHubController, EmojiButtonController>();
    // FloatingJoystick is a control too, but RegisterInterfaceTypes adds it, so it must not be
    // looked for in this group.
    types.Add<ContextGameButtonController, ActionButtonController, SpecialMoveButtonController>();

    // actorhud
    types.Add<ActorHudController, ActorCanvasController, PlayerNameTextController, EmojiPlayerController>();
    // HUDEnemyAITargetFoundController shares its source file with ActorHudController,
    // PlayerNameTextController and EmojiPlayerController, so a type's name does not always lead to
    // a file of that name.
    types.Add<NewHealthBar, BossHealthBar, HealthpointTextController, HUDEnemyAITargetFoundController>();
    types.Add<FloatingText, CameraFacingBillboardController, SwitchProgressBar>();

    // menus
    types.Add<PauseButtonController, PauseScreenController, PauseScreenBuffController, ConfirmQuitGamePopupDialog>();
    types.Add<LootInGamePopupController, AttributesInGamePopupController, AttributeInGameInfoController>();
    types.Add<StatusButtonController, StatusScreenController, PlayerRankingUIController>();
}

} // namespace vx::game
