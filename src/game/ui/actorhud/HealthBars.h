#pragma once

#include "engine/scene/Component.h"
#include "game/actors/ActorInterfaces.h"

namespace vx {
class Image;
class Text;
class UiRect;
} // namespace vx

namespace vx::game {

namespace Messages {
struct UITransitionMessage;
}

// The number on a health bar.
class HealthpointTextController : public Component {
public:
    void SetHealthText(std::string text);
};

// An actor's hit points, going from green through yellow to red. Damage takes its piece off at once and leaves a trail
// that catches up; healing fills the bar gradually.
class NewHealthBar : public Component, public IActorHud {
public:
    static constexpr int MAX_SEGMENTS = 20;

    static void Describe(TypeBuilder<NewHealthBar>& type);

    void AttachActorHud(ActorController& actor) override;
    void DetachActorHud() override;
    void ExpandHealthBar(int numExpansions);

protected:
    Ref<UiRect> m_healthBarFrame;

private:
    void OnTeamChanged(ActorController& actor, int previousTeam, int team);
    void OnHitPointsChanged(float current, float previous, float maximum);
    void ShowFill(float share);
    void ShowSegments(float maximum);

    Ref<Image> m_currentHPImage, m_damageDealtImage;
    Ref<HealthpointTextController> m_healthpointTextController; // may be empty
    Ref<GameObject> m_seperatorTransform, m_seperatorPrefab;    // may be empty
    float m_hpSegmentSize = 150;
    float m_startHPWidth = 122;
    float m_barExpandWidthValue = 100;

    Ref<ActorController> m_actor;
};

// A boss's health bar. It leaves the boss's own HUD for the match's while the boss lives, and shows on its cue.
class BossHealthBar : public NewHealthBar {
public:
    static void Describe(TypeBuilder<BossHealthBar>& type);

    void AttachActorHud(ActorController& actor) override;
    void DetachActorHud() override;

private:
    void OnEnable() override;
    void OnTransition(const Messages::UITransitionMessage& message);
    void Reveal();
    void MoveBelowOtherBars();

    Ref<Text> m_bossName;
    Ref<GameObject> m_home;
};

} // namespace vx::game
