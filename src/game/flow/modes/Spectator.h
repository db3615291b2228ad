#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Routine.h"

namespace vx {
class Component;
class GameObject;
} // namespace vx

namespace vx::game {

class ActorController;
class CameraController;
class CameraService;
class GameService;
class IMatch;
enum class DestroyActorReason;

// What the camera follows: the local player's actor, and, once that player has given up while others play on, each of
// theirs in turn, until every player has given up.
class Spectator : public Tracked {
public:
    // The watching is a routine of `owner`, and dies with it.
    Spectator(Component& owner, CameraController& camera, IMatch& match);
    ~Spectator() override { m_watching.Stop(); }

    void Follow(ActorController& actor);
    // Puts up the spectator's HUD, where the match HUD was, and watches the players who are left.
    void Spectate(const GameObject& hudPrefab);
    // Takes the spectator's HUD down again.
    void StopSpectating();
    const Ref<ActorController>& SpectatedActor() const { return m_spectatedActor; }

private:
    Routine SpectatorMode();
    void OnFollowedActorKilled(ActorController& actor, DestroyActorReason reason);

    ServiceRef<CameraService> m_cameraService;
    ServiceRef<GameService> m_gameService;
    Ref<Component> m_owner;
    Ref<CameraController> m_camera;
    Ref<IMatch> m_match;
    Ref<GameObject> m_hud;
    Ref<ActorController> m_spectatedActor;
    RoutineHandle m_watching;
};

} // namespace vx::game
