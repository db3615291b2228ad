/*
 * Registers the core types with the type registry in one function. They are passed in groups:
 * services, startup, user interface, small scene components, and last audio and haptics. The types
 * are template arguments, so a wrong name fails when compiling and not at run time.
 */
#include "game/core/CoreTypes.h"
#include "engine/content/TypeRegistry.h"
#include "game/core/audio/AudioData.h"
#include "game/core/audio/AudioService.h"
#include "game/core/audio/SoundSources.h"
#include "game/core/badges/NotificationController.h"
#include "game/core/blocks/SmallComponents.h"
#include "game/core/boot/AppSettings.h"
#include "game/core/boot/Splash.h"
#include "game/core/feedback/AnalyticsService.h"
#include "game/core/feedback/HapticService.h"
#include "game/core/messages/MessageService.h"
#include "game/core/services/DependencyInjectionService.h"
#include "game/core/services/EditorService.h"
#include "game/core/services/LogService.h"
#include "game/core/services/VersionService.h"
#include "game/core/ui/DialogStackService.h"
#include "game/core/ui/GenericPopupController.h"
#include "game/core/ui/ScreenSpaceOverlayController.h"
#include "game/core/ui/SmallWidgets.h"
#include "game/core/ui/TransitionViewController.h"
#include "game/core/ui/UserInterfaceController.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/core/values/ResourcesService.h"

namespace vx::game {

// A new core type needs its header included above and its name in one of these lists; without
// that, this function does not register it.
void RegisterCoreTypes(TypeRegistry& types) {
    // Some services, such as ScreenService and NotificationService, have no header of their own
    // name above; their declarations come in through the other headers.
    types.Add<AssetBundleService, AudioService, BuildManifestService, DependencyInjectionService, DialogStackService,
              EditorService, HapticService, LogService, MessageService, NotificationService, PlayerProfileService,
              ResourcesService, ScreenService, UserInterfaceService, VersionService>();
    types.Add<AppSettings, GameModeService, SplashFadeController, SplashScreenController>();
    types.Add<DialogController, DialogStackRootController, DisableSelectableOnDrag, GenericPopupController,
              LoadHomeScreenButton, NotificationController, PinToSafeArea, ScreenController,
              ScreenSpaceOverlayController, TransitionViewController, UserInterfaceController>();
    // The odd spelling in this list has to match the class's declaration, so it can only be
    // changed in both places together.
    types.Add<ActivateGameObjectController, AnalyticsEventTrigger,
              DisableGameObjectWhenPartilcleSystenmsFinishController, GameObjectProxyController,
              PoolableObjectController, SetWorldRotationController>();
    types.Add<ActorAudioData, HapticsPluginController, MusicController, ProjectileAudioData, SoundEffectSource>();
}

} // namespace vx::game
