/*
 * Ends objects after a set time or once their particles have died out. The timed components start
 * their wait when enabled, and the particle ones share one routine that polls the systems frame by
 * frame. Local effects go back to the pool, while a networked effect is destroyed over the network
 * by its owner.
 */
#include "game/flow/spawning/Lifetimes.h"

#include "engine/base/Describe.h"
#include "engine/render/ParticleSystem.h"
#include "engine/replication/Network.h"
#include "game/flow/GameService.h"

namespace vx::game {
namespace {

Routine UntilParticlesEnd(Ref<GameObject> effect) {
    // The systems below are enabled after this object's components, so none has started yet.
    co_await NextFrame();
    // Waiting for the systems in turn lasts as long as the longest: with 1 and 3 seconds, the
    // first wait takes 1 and the second the remaining 2. A system that is destroyed meanwhile
    // counts as finished.
    for (const auto& system : effect->GetComponentsInChildren<ParticleSystem>()) {
        while (system && system->IsAlive()) co_await NextFrame();
    }
}

} // namespace

void LifetimeController::Describe(TypeBuilder<LifetimeController>& type) {
    type.Field("m_seconds", &LifetimeController::m_seconds).Method("Destroy", &LifetimeController::Destroy);
}

void LifetimeController::OnEnable() {
    After(m_seconds, [this] { Destroy(); });
}

void LifetimeController::Destroy() {
    // Listeners are told first, while the object is still in place.
    InvokeDestroyed();
    m_gameService->DestroyGameObject(Object());
}

void LocalDestroyController::Describe(TypeBuilder<LocalDestroyController>& type) {
    type.Field("m_lifeTime", &LocalDestroyController::m_lifeTime);
}

void LocalDestroyController::OnEnable() {
    After(m_lifeTime, [this] { m_gameService->ReturnToPool(Object()); });
}

Routine LocalParticleLifetimeController::FreeWhenDone() {
    co_await UntilParticlesEnd(Object());
    // Raised before the return to the pool, so listeners see the effect before it can be used
    // again.
    Destroyed(*this);
    m_gameService->ReturnToPool(Object());
}

void ParticleLifetimeController::Describe(TypeBuilder<ParticleLifetimeController>& type) {
    type.Method("Play", &ParticleLifetimeController::Play)
        .Method("Stop", &ParticleLifetimeController::Stop)
        .Method("Clear", &ParticleLifetimeController::Clear);
}

void ParticleLifetimeController::Play() {
    for (const auto& system : GetComponentsInChildren<ParticleSystem>()) system->Play();
}

void ParticleLifetimeController::Stop() {
    for (const auto& system : GetComponentsInChildren<ParticleSystem>()) system->Stop();
}

void ParticleLifetimeController::Clear() {
    for (const auto& system : GetComponentsInChildren<ParticleSystem>()) system->Clear();
}

void ParticleLifetimeController::Attached() {
    // Other peers start no routine and keep the effect until the owner's destroy reaches them.
    if (IsOwner()) StartRoutine(DestroyWhenDone());
}

Routine ParticleLifetimeController::DestroyWhenDone() {
    co_await UntilParticlesEnd(Object());
    Network::Destroy(Object());
}

} // namespace vx::game
