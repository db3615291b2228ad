/*
 * Lets a carried pickup be dropped, saved and restored. A drop moves it to a walkable place and
 * makes it takeable again. Before the game is persisted, it stores its position and whether it is
 * taken under its ID, and Read later uses that record either to place it or to hand it back to the
 * local player.
 */
#include "game/actors/carried/ActorPickupController.h"

#include "engine/base/Record.h"
#include "engine/render/Sprite.h"
#include "game/actors/ActorController.h"
#include "game/actors/carried/DropButton.h"
#include "game/actors/movement/NavigationService.h"
#include "game/core/profile/MatchProfileData.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/GameService.h"
#include "game/ui/InterfaceParts.h"
#include "game/ui/hud/DynamicMessageController.h"

namespace vx::game {
namespace {

constexpr float DROP_REACH = 4;

} // namespace

void ActorPickupController::Attached() {
    ActorPickupTimeController::Attached();
    m_messageService->RegisterListener(this, &ActorPickupController::OnBeforePersistGame);
}

void ActorPickupController::Detached() {
    ActorPickupTimeController::Detached();
    m_messageService->UnregisterListeners(this);
    // Without an ID, OnBeforePersistGame would store nothing for this object.
    SetID({});
}

void ActorPickupController::OnDropped(const PickupDropEvent& event) {
    const NavFilter filter = m_navigationService->WalkableFilter(NavigationService::PLAYER_AGENT_TYPE);
    // The drop point may be off the walkable area, so the nearest position within DROP_REACH is
    // used.
    Object().SetPosition(m_navigationService->GetNearestPosition(event.position, DROP_REACH, filter));
    SetTriggerEnabled(true);
    m_messageService->BroadcastMessage(ActorPickupDroppedMessage{.key = this});
}

void ActorPickupController::OnBeforePersistGame(const Messages::BeforePersistGame& message) {
    // An object without an ID has no key to be stored under.
    if (!ID().empty())
        message.provider->InsertData(ID(), ToJson(ActorPickupPersistData{Object().Position(), IsTaken()}));
}

void ActorPickupController::Read() {
    // Starts from the present position, and a missing or unreadable record leaves the pickup where
    // it is.
    ActorPickupPersistData saved{.position = Object().Position()};
    const auto json = m_gameService->MatchDataProvider().GetData(ID());
    if (!json || !FromJson(*json, saved)) return;
    if (saved.hasParent) {
        // The saved position is not used for a carried pickup, as it goes to the player wherever
        // the player stands.
        StartRoutine(ReturnToPlayer());
    } else {
        Object().SetPosition(saved.position);
    }
}

// The key may be restored before the player's character is. A saved run is a game alone, whose host owns the key.
Routine ActorPickupController::ReturnToPlayer() {
    while (!m_gameService->LocalPlayerActor()) co_await NextFrame();
    // Only the owner grants the take, once the wait is over.
    if (IsOwner()) GrantTake(*m_gameService->LocalPlayerActor());
}

void ActorPickupButtonController::Describe(TypeBuilder<ActorPickupButtonController>& type) {
    type.Base<ActorPickupController>()
        .Field("m_buttonIcon", &ActorPickupButtonController::m_buttonIcon)
        .Field("m_messageEntry", &ActorPickupButtonController::m_messageEntry);
}

void ActorPickupButtonController::Pickup(ActorController& actor) {
    ActorPickupController::Pickup(actor);
    // The banner depends only on the entry being assigned, whoever took the pickup, while the drop
    // button is offered only on the peer that owns the actor.
    if (m_messageEntry) {
        InterfaceBanners()->ShowMessage(m_messageEntry->MessageType());
    }
    if (actor.IsOwner()) OfferDropButton(*this, m_buttonIcon);
}

} // namespace vx::game
