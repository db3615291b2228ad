#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "game/actors/ActorInterfaces.h"

namespace vx::game {

class ActorRadialIndicatorController;
class CameraService;
class FloatingJoystick;
class GameService;
class IMatchPlayer;
class UserInterfaceService;

// Drives the local player's character. The joystick moves it, and whenever it stands still it turns to the nearest
// enemy and fires.
class PlayerActorInputController : public Component, public IActorInput {
public:
    static void Describe(TypeBuilder<PlayerActorInputController>& type);

    // The share of full speed, on each axis, that a position of the stick asks for.
    static Vec2 StickResponse(Vec2 stick, float innerDeadzone, float outerDeadzone, float sensitivity = 1);

    void AttachActorInput(ActorController& actor) override;
    void DetachActorInput() override;
    void OnThink(ActorController& actor) override;
    bool IsMoving() const override;
    bool IsInterruptable() const override { return true; }

    const Ref<ActorController>& Target() const { return m_target; }
    const Ref<IMatchPlayer>& Player() const { return m_player; }
    void SetPlayer(Ref<IMatchPlayer> player) { m_player = std::move(player); }

private:
    void Update() override;

    Vec3 Motion() const;
    Ref<ActorController> FindTarget() const;
    void SetTarget(ActorController* target);
    void CeaseFire();

    ServiceRef<GameService> m_gameService;
    ServiceRef<UserInterfaceService> m_userInterfaceService;
    ServiceRef<CameraService> m_cameraService;
    Ref<GameObject> m_joystickCanvasPrefab;
    Ref<ActorRadialIndicatorController> m_enemyRadialIndicatorPrefab;

    Ref<IMatchPlayer> m_player;
    Ref<ActorController> m_actor;
    Ref<ActorController> m_target;
    Ref<GameObject> m_joystickCanvas;
    Ref<FloatingJoystick> m_joystick;
    Ref<ActorRadialIndicatorController> m_enemyRadialIndicator;
};

} // namespace vx::game
