/*
 * Gives the game access to parts of the interface through the interface service, and puts up short
 * messages. The look-ups keep no result here, so each call asks the service again. Both public
 * message functions end in the local one, which takes a message from the prefab pool, places it
 * and starts it.
 */
#include "game/ui/InterfaceParts.h"

#include "game/core/ui/UserInterfaceController.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/ui/controls/FloatingJoystick.h"
#include "game/ui/frontend/Bars.h"
#include "game/ui/hud/DynamicMessageController.h"
#include "game/ui/hud/GameMessageText2D.h"

namespace vx::game {
namespace {

constexpr float GAME_MESSAGE_Y_OFFSET = 100;

UserInterfaceService& Interface() { return GetService<UserInterfaceService>(); }

void ShowGameMessage(GameObject& parent, Vec3 position, std::string text, float duration, float textSize) {
    const GameObject& prefab = *Interface().GameMessageText();
    GameObject& message = Interface().PrefabPool().Instantiate(prefab, &parent);
    message.SetLocalPosition(position);
    // A pooled message may still have the scale from its last use, so the prefab's scale is put
    // back.
    message.SetLocalScale(prefab.LocalScale());
    message.GetComponent<GameMessageText2D>()->Initialise(std::move(text), duration, textSize);
}

} // namespace

Ref<BarsController> InterfaceBars() { return Interface().Instance().GetComponentInChildren<BarsController>(); }

Ref<DynamicMessageController> InterfaceBanners() {
    return Interface().Instance().GetComponentInChildren<DynamicMessageController>();
}

Ref<FloatingJoystick> InterfaceJoystick() { return Interface().KeptPart<FloatingJoystick>(); }

void ShowGameMessage(GameObject& anchor, std::string text, float duration, float textSize) {
    ShowGameMessage(anchor, {0, GAME_MESSAGE_Y_OFFSET, 0}, std::move(text), duration, textSize);
}

// The position is local to the HUD parent, not a place in the world.
void ShowGameMessage(Vec3 position, std::string text, float duration, float textSize) {
    ShowGameMessage(Interface().HudParent(), position, std::move(text), duration, textSize);
}

} // namespace vx::game
