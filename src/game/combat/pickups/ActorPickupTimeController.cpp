#include "game/combat/pickups/ActorPickupTimeController.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Geometry.h"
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
// The answer takes a round trip, longer over a lossy link, and may be a silent no. Asking twice does no harm.
constexpr float SECONDS_BEFORE_ASKING_AGAIN = 0.5f;
// The owner sees another peer's actor where it was a moment ago.
constexpr float REACH_MARGIN = 1;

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
    SetPhase(Phase::Lying);
    m_trigger->TriggerStay.Add(this, &ActorPickupTimeController::OnTriggerStay);
    m_trigger->TriggerExit.Add(this, &ActorPickupTimeController::OnTriggerExit);
}

void ActorPickupTimeController::Detached() {
    LetGo();
    m_steppingOff = nullptr;
    ActorPickupControllerBase::Detached();
    m_trigger->TriggerStay.RemoveAll(this);
    m_trigger->TriggerExit.RemoveAll(this);
    ReturnRadial();
}

// Taking, on the taker's peer.

void ActorPickupTimeController::OnTriggeredEnter() {
    ActorController& actor = *m_trigger->Actor();
    if (m_phase != Phase::Lying || !actor.IsOwner() || &actor == m_steppingOff || !CanBeTakenBy(actor)) return;
    Hold(actor);
    SetPhase(Phase::Taking);
    StartPickup();
}

void ActorPickupTimeController::StartPickup() {
    m_currentPickupTime = m_pickUpTime;
    if (m_pickUpTime <= 0) {
        RequestTake(*Actor());
        m_currentPickupTime = SECONDS_BEFORE_ASKING_AGAIN;
        AnalyticsService::PickupEvent(m_attachmentName);
    } else if (m_progressRadialPrefab) {
        const Vec3 position = Flat(Object().Position()) + UP * RADIAL_HEIGHT;
        m_progressRadial = m_gameService->InstantiateGameObject(*m_progressRadialPrefab, position, {});
        m_progressRadial->GetComponent<ProgressRadialController>()->SetDuration(m_pickUpTime);
    }
}

void ActorPickupTimeController::OnTriggerStay(Collider& other) {
    if (!IsTaker(other)) return;
    m_currentPickupTime -= Time::Delta();
    if (m_currentPickupTime > 0) return;
    RequestTake(*Actor());
    m_currentPickupTime = SECONDS_BEFORE_ASKING_AGAIN;
}

void ActorPickupTimeController::OnTriggerExit(Collider& other) {
    if (m_trigger->Actor() == m_steppingOff) m_steppingOff = nullptr;
    if (IsTaker(other)) Abandon();
}

bool ActorPickupTimeController::IsTaker(const Collider& collider) const {
    return m_phase == Phase::Taking && Actor() && &collider.Object() == &Actor()->Object();
}

bool ActorPickupTimeController::CanBeTakenBy(const ActorController& actor) const {
    const bool isLying = m_phase == Phase::Lying || m_phase == Phase::Taking;
    return isLying && IsTriggerEnabled() && actor.IsAlive() && (IsStackable() || actor.CanPickup());
}

// A request may come late, from a taker who has walked on meanwhile.
bool ActorPickupTimeController::IsWithinReach(const ActorController& actor) const {
    const Bounds trigger = m_trigger->GetComponent<Collider>()->WorldBounds();
    const Bounds reach{trigger.min - Vec3(REACH_MARGIN), trigger.max + Vec3(REACH_MARGIN)};
    return reach.Contains(Flat(actor.Object().Position()) + UP * trigger.Center().y);
}

void ActorPickupTimeController::RequestTake(ActorController& actor) {
    Entity()->Send(PickupEvent{.actor = actor.Entity()}, EntityTargets::OnlyOwner);
}

// On the pickup's owner this is a request, and everywhere else it is the owner's grant.
void ActorPickupTimeController::OnEvent(const PickupEvent& event) {
    const Ref<ActorController> actor = event.actor ? event.actor->GetComponent<ActorController>() : nullptr;
    if (!IsOwner()) return TakeBy(actor);
    if (actor && CanBeTakenBy(*actor) && IsWithinReach(*actor)) GrantTake(*actor);
}

void ActorPickupTimeController::GrantTake(ActorController& actor) {
    Entity()->Send(PickupEvent{.actor = actor.Entity()}, EntityTargets::EveryoneExceptOwner);
    TakeBy(actor);
}

void ActorPickupTimeController::TakeBy(const Ref<ActorController>& actor) {
    ReturnRadial();
    m_steppingOff = nullptr;
    if (!actor) {
        // The taker has left this peer already. The owner will see it go, and put the pickup down.
        Abandon();
        SetTriggerEnabled(false);
        return SetPhase(Phase::LetGo);
    }
    Hold(*actor);
    SetPhase(Phase::Carried);
    m_audioService->Play2D(m_audioClip);
    Pickup(*actor);
}

// Dropping.

// At once, or it would go into the pool with a carrier who has left. The owner says where it lies.
void ActorPickupTimeController::OnKilled(ActorController&, DestroyActorReason) {
    if (m_phase == Phase::Taking) return Abandon();
    if (!IsTaken()) return;
    if (IsOwner() && Actor()) return GrantDrop(DropAtCarrier({}));
    LetGo();
    SetPhase(Phase::LetGo);
}

// A second request, late, could put down what someone else has taken meanwhile.
void ActorPickupTimeController::RequestDrop(Vec3 direction) {
    if (m_phase != Phase::Carried || !Actor()) return;
    Entity()->Send(DropAtCarrier(direction), EntityTargets::OnlyOwner);
    SetPhase(Phase::Dropping);
}

PickupDropEvent ActorPickupTimeController::DropAtCarrier(Vec3 direction) const {
    const Vec3 position = Flat(Object().Position()) + UP * Actor()->Object().Position().y;
    return {.position = position, .direction = direction, .carrier = Actor()->Entity()};
}

// On the pickup's owner this is a request, and everywhere else it is the owner's word.
void ActorPickupTimeController::OnEvent(const PickupDropEvent& event) {
    if (!IsOwner()) return PutDown(event);
    const bool isFromTheCarrier = event.carrier && Actor() && event.carrier == &Actor()->Entity();
    if (IsTaken() && isFromTheCarrier) GrantDrop(event);
}

void ActorPickupTimeController::GrantDrop(const PickupDropEvent& event) {
    Entity()->Send(event, EntityTargets::EveryoneExceptOwner);
    PutDown(event);
}

// A carrier of this peer that puts it down at its feet would take it straight back, as the pick-up time is short: it
// has to step off it first. Anyone else standing there may take it.
void ActorPickupTimeController::PutDown(const PickupDropEvent& event) {
    const Ref<ActorController> carrier = Actor();
    LetGo();
    ReturnRadial();
    SetPhase(Phase::Lying);
    OnDropped(event);
    m_steppingOff = carrier && carrier->IsOwner() && IsStandingOnIt(*carrier) ? carrier : nullptr;
}

bool ActorPickupTimeController::IsStandingOnIt(const ActorController& actor) const {
    const Collider& trigger = *m_trigger->GetComponent<Collider>();
    return trigger.IsEnabled() && actor.Collider() && Overlaps(trigger.WorldSolid(), actor.Collider()->WorldSolid());
}

void ActorPickupTimeController::UseKey() {
    LetGo();
    SetPhase(Phase::LetGo);
    ActorPickupControllerBase::UseKey();
    m_gameService->DestroyGameObject(Object());
}

// Off the carrier, where it is now. The carrier's peer gets its action button back.
void ActorPickupTimeController::LetGo() {
    const Ref<ActorController> carrier = Actor();
    if (carrier && IsTaken() && Object().IsWithin(carrier->Object())) {
        if (carrier->IsOwner()) m_messageService->BroadcastMessage(Messages::ResetActionButtonData{});
        Object().SetParent(nullptr, Keep::WorldPose);
    }
    Release();
}

void ActorPickupTimeController::Abandon() {
    ReturnRadial();
    Release();
    SetPhase(Phase::Lying);
}

void ActorPickupTimeController::SetPhase(Phase phase) {
    m_phase = phase;
    if (m_radialCanvas) m_radialCanvas->SetActive(phase == Phase::Lying || phase == Phase::Taking);
}

void ActorPickupTimeController::ReturnRadial() {
    if (const auto radial = std::exchange(m_progressRadial, nullptr)) m_gameService->DestroyGameObject(*radial);
}

} // namespace vx::game
