/*
 * Registers the game's main services with the injection context, so that later code can resolve
 * them by type.
 */
#include "game/boot/ServiceInstaller.h"

#include "game/core/audio/AudioService.h"
#include "game/core/services/ServiceDependencyInjectionContext.h"
#include "game/core/services/VersionService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/GameService.h"
#include "game/flow/camera/CameraService.h"
#include "game/flow/zones/ZoneService.h"
#include "game/progression/inventory/InventoryService.h"

namespace vx::game {
namespace {

// The fold over the comma operator registers the types one by one, from left to right, so the
// order of the list below is the order of registration.
template <class... T> void Install() { (ServiceDependencyInjectionContext::Register(GetService<T>()), ...); }

} // namespace

void ServiceInstaller::InstallBindings() const {
    Install<GameService, ZoneService, UserInterfaceService, AudioService, InventoryService, CameraService,
            VersionService>();
}

} // namespace vx::game
