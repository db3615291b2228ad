#include "game/flow/modes/Spectator.h"

#include "engine/camera/VirtualCamera.h"
#include "game/actors/ActorController.h"
#include "game/flow/GameService.h"
#include "game/flow/camera/CameraController.h"
#include "game/flow/camera/CameraService.h"
#include "game/flow/match/IMatch.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/network/ProtocolTokens.h"

namespace vx::game {
namespace {

constexpr float FOLLOWED_ACTOR_WEIGHT = 1.5f;

} // namespace

Spectator::Spectator(Component& owner, CameraController& camera, IMatch& match)
    : m_owner(owner), m_camera(camera), m_match(match) {}

void Spectator::Follow(ActorController& actor) {
    m_cameraService->SetTargetWeight(actor.Object(), FOLLOWED_ACTOR_WEIGHT);
    m_camera->PlayerCamera().follow = m_camera->TargetGroupTransform();
    m_cameraService->PushCamera(m_camera->PlayerCamera());
    actor.Killed.AddUnique(this, &Spectator::OnFollowedActorKilled);
}

// Each follow pushed the camera, so each end of one pops it, whatever the reason: an actor that goes without dying, as
// a watched player's who leaves the game, left its camera on the stack for good.
void Spectator::OnFollowedActorKilled(ActorController& actor, DestroyActorReason) {
    actor.Killed.RemoveAll(this);
    m_spectatedActor = nullptr;
    m_cameraService->PopCamera();
}

void Spectator::Spectate(const GameObject& hudPrefab) {
    m_hud = m_match->InstantiateHud(hudPrefab);
    m_watching = m_owner->StartRoutine(SpectatorMode());
}

void Spectator::StopSpectating() {
    m_watching.Stop();
    if (m_hud) m_gameService->DestroyGameObject(*std::exchange(m_hud, {}));
}

Routine Spectator::SpectatorMode() {
    while (!m_match->AllPlayersGameOver()) {
        for (const auto& player : m_match->ActivePlayers()) {
            const Ref<ActorController> actor = player->Actor();
            if (m_spectatedActor || !actor || !actor->IsAlive()) continue;
            m_spectatedActor = actor;
            Follow(*actor);
        }
        co_await NextFrame();
    }
}

} // namespace vx::game
