#include "game/combat/pickups/ActorPickupTimeController.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/actors/ActorController.h"
#include "game/core/audio/AudioService.h"
#include "game/core/feedback/AnalyticsService.h"
#include "game/core/messages/MessageService.h"
#include "game/flow/GameService.h"
#include "game/flow/scripting/Triggers.h"
#include "game/ui/actorhud/ProgressRadialController.h"

namespace vx::game {
namespace {

constexpr float RADIAL_HEIGHT = 0.1f;

} // namespace

void ActorPickupTimeController::Describe(TypeBuilder<ActorPickupTimeController>& type) {
    type.Base<ActorPickupControllerBase>()
        .Field("m_radialCanvas", &ActorPickupTimeController::m_radialCanvas)
        .Field("m_progressRadialPrefab", &ActorPickupTimeController::m_progressRadialPrefab)
        .Field("m_pickUpTime", &ActorPickupTimeController::m_pickUpTime)
        .Field("m_audioClip", &ActorPickupTimeController::m_audioClip);
}

void ActorPickupTimeController::Attached() {
    ActorPickupControllerBase::Attached();
    SetTaken(false);
    m_trigger->TriggerStay.Add(this, &ActorPickupTimeController::OnTriggerStay);
    m_trigger->TriggerExit.Add(this, &ActorPickupTimeController::OnTriggerExit);
}

void ActorPickupTimeController::Detached() {
    ActorPickupControllerBase::Detached();
    m_trigger->TriggerStay.RemoveAll(this);
    m_trigger->TriggerExit.RemoveAll(this);
    ReturnRadial();
}

void ActorPickupTimeController::OnTriggeredEnter() {
    ActorController& actor = *m_trigger->Actor();
    if (Actor() || !actor.IsOwner() || !CanBeTakenBy(actor)) return;
    Hold(actor);
    StartPickup();
}

void ActorPickupTimeController::StartPickup() {
    m_currentPickupTime = m_pickUpTime;
    if (m_pickUpTime <= 0) {
        RequestTake(*Actor());
        AnalyticsService::PickupEvent(m_attachmentName);
    } else if (m_progressRadialPrefab) {
        const Vec3 position = Flat(Object().Position()) + UP * RADIAL_HEIGHT;
        m_progressRadial = m_gameService->InstantiateGameObject(*m_progressRadialPrefab, position, {});
        m_progressRadial->GetComponent<ProgressRadialController>()->SetDuration(m_pickUpTime);
    }
}

void ActorPickupTimeController::OnTriggerStay(Collider& other) {
    if (!IsTaker(other) || m_currentPickupTime <= 0) return;
    m_currentPickupTime -= Time::Delta();
    if (m_currentPickupTime <= 0) RequestTake(*Actor());
}

void ActorPickupTimeController::OnTriggerExit(Collider& other) {
    if (IsTaker(other)) Abandon();
}

bool ActorPickupTimeController::IsTaker(const Collider& collider) const {
    return !m_taken && Actor() && &collider.Object() == &Actor()->Object();
}

bool ActorPickupTimeController::CanBeTakenBy(const ActorController& actor) const {
    return !m_taken && actor.IsAlive() && (IsStackable() || actor.CanPickup());
}

void ActorPickupTimeController::RequestTake(ActorController& actor) {
    Entity()->Send(PickupEvent{.actor = actor.Entity()}, EntityTargets::OnlyOwner);
}

// On the pickup's owner this is a request, and everywhere else it is the owner's grant.
void ActorPickupTimeController::OnEvent(const PickupEvent& event) {
    const Ref<ActorController> actor = event.actor ? event.actor->GetComponent<ActorController>() : nullptr;
    if (!actor || m_taken) return;
    if (IsOwner()) {
        if (!CanBeTakenBy(*actor)) return;
        Entity()->Send(event, EntityTargets::EveryoneExceptOwner);
    }
    Hold(*actor);
    SetTaken(true);
    ReturnRadial();
    m_audioService->Play2D(m_audioClip);
    Pickup(*actor);
}

void ActorPickupTimeController::OnKilled(ActorController&, DestroyActorReason) {
    if (!m_taken) return Abandon();
    if (IsOwner()) RequestDrop();
    // At once, or it would go into the pool with a carrier who has left.
    Object().SetParent(nullptr, Keep::WorldPose);
    LetGo();
}

void ActorPickupTimeController::RequestDrop(Vec3 direction) {
    if (!m_taken || !Actor()) return;
    const Vec3 position = Flat(Object().Position()) + UP * Actor()->Object().Position().y;
    Entity()->Send(PickupDropEvent{.position = position, .direction = direction});
}

void ActorPickupTimeController::OnEvent(const PickupDropEvent& event) {
    if (!m_taken) return;
    Object().SetParent(nullptr, Keep::WorldPose);
    LetGo();
    SetTaken(false);
    OnDropped(event);
}

void ActorPickupTimeController::UseKey() {
    LetGo();
    ActorPickupControllerBase::UseKey();
    m_gameService->DestroyGameObject(Object());
}

void ActorPickupTimeController::LetGo() {
    if (Actor() && Actor()->IsOwner()) m_messageService->BroadcastMessage(Messages::ResetActionButtonData{});
    Release();
}

void ActorPickupTimeController::Abandon() {
    ReturnRadial();
    Release();
}

void ActorPickupTimeController::SetTaken(bool taken) {
    m_taken = taken;
    if (m_radialCanvas) m_radialCanvas->SetActive(!taken);
}

void ActorPickupTimeController::ReturnRadial() {
    if (const auto radial = std::exchange(m_progressRadial, nullptr)) m_gameService->DestroyGameObject(*radial);
}

} // namespace vx::game
