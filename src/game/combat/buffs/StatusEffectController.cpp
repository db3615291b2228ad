/*
 * Runs a timed effect object on an actor, blinks its renderers near the end and returns it to the
 * prefab pool. AttachToActor enables the component and Update counts its life down; when the time
 * is up, Destroy detaches it, tells the listeners and hands the object back. The time comes from
 * SetLifeTime, and without one there is no countdown.
 */
#include "game/combat/buffs/StatusEffectController.h"

#include "engine/base/Describe.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Time.h"
#include "game/actors/ActorController.h"
#include "game/core/pools/LocalPrefabPool.h"
#include "game/core/services/LogService.h"
#include "game/flow/GameService.h"

namespace vx::game {
namespace {

template <class... Args> void Log(fmt::format_string<Args...> format, Args&&... args) {
    GetService<LogService>().LogFormat("StatusEffect", format, std::forward<Args>(args)...);
}

} // namespace

void StatusEffectController::Describe(TypeBuilder<StatusEffectController>& type) {
    type.Field("m_key", &StatusEffectController::m_key)
        .Field("m_attachmentName", &StatusEffectController::m_attachmentName)
        .Field("m_blinkNormalisePeriod", &StatusEffectController::m_blinkNormalisePeriod);
}

void StatusEffectController::AttachToActor(ActorController& actor) {
    Log("Attached status effect {} to actor {}.  Lifetime={}", m_key, actor.Object().Name(), LifeTime());
    m_actor = actor;
    SetEnabled(true);
}

void StatusEffectController::DetachFromActor() {
    if (m_actor) Log("Detached status effect {} to actor {}", m_key, m_actor->Object().Name());
    SetEnabled(false);
    m_actor = nullptr;
}

void StatusEffectController::Destroy() {
    if (m_actor) Log("Destroyed status effect {} on actor {}", m_key, m_actor->Object().Name());
    // Detaching comes before the broadcast, so listeners find the effect already off its actor.
    // The object goes back to the pool last, after they have been told.
    DetachFromActor();
    Destroyed(*this);
    m_gameService->PrefabPool().Destroy(Object());
}

void StatusEffectController::CollisionEnter(ActorController& actor, ActorController& collidee, IStatusEffect&) {
    Log("CollisionEnter on status effect {} on actor {} with actor {}", m_key, actor.Object().Name(),
        collidee.Object().Name());
}

// A pooled object may have gone back while a blink had it hidden, so it is shown again whenever it
// is enabled.
void StatusEffectController::OnEnable() { Show(true); }

void StatusEffectController::Update() {
    // An effect without a time limit stops here; otherwise its remaining time of 0 would destroy
    // it below on the first frame.
    if (!m_life.IsRunning()) return;
    const bool wasShown = m_life.IsShown();
    m_life.Advance(Time::Delta(), m_blinkNormalisePeriod);
    // The renderers are touched only when the blink flips, as Show searches the children on each
    // call.
    if (m_life.IsShown() != wasShown) Show(m_life.IsShown());
    if (!m_life.IsRunning()) Destroy();
}

void StatusEffectController::Show(bool shown) {
    for (const auto& renderer : GetComponentsInChildren<Renderable>()) renderer->SetEnabled(shown);
}

} // namespace vx::game
