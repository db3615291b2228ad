#pragma once

#include "game/combat/pickups/ActorPickupTimeController.h"
#include "game/core/audio/AudioClipBucket.h"

namespace vx {
class SphereCollider;
class Sprite;
class Text;
} // namespace vx

namespace vx::game {

class ParabolicArcIndicatorController;
class ScreenSpaceOverlayController;

// A bomb. Its carrier cannot shoot; dropping or throwing it lights the fuse, and then nobody can take it again. The
// bomb's owner moves it and counts down, and the other peers follow its state.
class BombPickupController : public ActorPickupTimeController {
public:
    static void Describe(TypeBuilder<BombPickupController>& type);

    bool IsStackable() const override { return false; }
    void OnDropButtonPressed();

protected:
    void Attached() override;
    void Detached() override;
    void SimulateOwner() override;
    void StartPickup() override;
    void Pickup(ActorController& actor) override;
    void OnDropped(const PickupDropEvent& event) override;

private:
    void Update() override;
    void SetLoose(bool loose);
    void ShowArc(bool shown);
    void ShowCountdown(float seconds);
    Vec3 ThrowVelocity(Vec3 from, Vec3 direction) const;

    Ref<SphereCollider> m_sphereCollider;
    Ref<ScreenSpaceOverlayController> m_screenSpaceOverlay;
    Ref<Text> m_text, m_textOutline;
    Ref<Animator> m_animator;
    Ref<Sprite> m_buttonIcon;
    Ref<ParabolicArcIndicatorController> m_parabolicArcIndicator;
    AudioClipBucket m_layBombAudioClipBucket;
    float m_timeUntilBlast = 3;
    bool m_throwBomb = false;
    float m_targetDistance = 2;
    float m_projectileTime = 3; // of a throw

    float m_currentTimeUntilBlast = 0; // 0 until the fuse is lit
};

} // namespace vx::game
