/*
 * Registers the network types with the type registry in two calls: first the service and the
 * entity behaviours, then the four buttons that start or shut down networking.
 */
#include "game/network/NetworkTypes.h"
#include "engine/content/TypeRegistry.h"
#include "game/network/EntityBehaviours.h"
#include "game/network/NetworkButtons.h"
#include "game/network/NetworkService.h"

namespace vx::game {

void RegisterNetworkTypes(TypeRegistry& types) {
    types.Add<NetworkService, TransformStateEntity, NetworkDestroyController, NetworkTriggerController>();
    types.Add<NetworkStartSinglePlayerButton, NetworkStartServerButton, NetworkStartClientButton,
              NetworkShutdownButton>();
}

} // namespace vx::game
