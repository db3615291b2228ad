#pragma once

#include "game/core/profile/ResourceType.h"
#include "game/ui/frontend/Bars.h"

namespace vx {
class Text;
class CanvasGroup;
class UiRect;
} // namespace vx

namespace vx::game {

class PlayerLevelBarController;
namespace Messages {
struct ResourceChangedMessage;
}

// A counter that runs to each new amount of its resource. A moment after it has arrived it says so with a
// UITransitionMessage that carries its object's name and its resource type.
class TopBarHudElementController : public Component {
public:
    static void Describe(TypeBuilder<TopBarHudElementController>& type);

    // Shows the profile's amount at once.
    void Initialise();
    void StartLerp(int oldAmount, int newAmount);
    // Says that it has arrived without counting.
    void BroadcastLerpComplete();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnResourceChanged(const Messages::ResourceChangedMessage& message);
    void Show(int amount);

    Ref<Text> m_hudText;
    ResourceType m_resourceType = ResourceType::Coins;

private:
    Routine CountUp(int from, int to);
    Routine ReportArrival();

    RoutineHandle m_counting;
};

// The energy counter, with the time until the next point and the price of a run dropping out of it.
class TopBarEnergyController : public TopBarHudElementController {
public:
    static void Describe(TypeBuilder<TopBarEnergyController>& type);

private:
    void OnEnable() override;
    void Update() override;
    void OnResourceChanged(const Messages::ResourceChangedMessage& message) override;
    void OnEnergyRefreshed();

    Ref<Text> m_timeRemainingText;
    Ref<CanvasGroup> m_spentEnergy;
};

// Keeps a label on the player's name.
class TopBarPlayerNameController : public Component {
public:
    static void Describe(TypeBuilder<TopBarPlayerNameController>& type);

private:
    void Update() override;

    Ref<Text> m_hudText;
};

// The player's level, energy and coins.
class TopBarController : public BarController {
public:
    static void Describe(TypeBuilder<TopBarController>& type);

    void Initialise() override;

private:
    Ref<TopBarHudElementController> m_coinsController;
    Ref<TopBarEnergyController> m_topBarEnergyController;
    Ref<PlayerLevelBarController> m_experienceBar;
};

} // namespace vx::game
