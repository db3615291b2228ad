#pragma once

#include "engine/scene/Component.h"

namespace vx::game {

class BarController;

// Decides what the home scene shows: the results when a game has just ended, and otherwise the home screen with its
// bars and, over it, the offer to resume a saved run.
class HomeController : public Component {
public:
    static void Describe(TypeBuilder<HomeController>& type);

private:
    void OnEnable() override;
    void ShowResults();
    void ShowHome();
    void OfferSavedRun();

    Ref<GameObject> m_homeScreenPrefab, m_gameCompleteScreenPrefab, m_lootRewardScreenPrefab;
    Ref<BarController> m_topBarPrefab, m_bottomBarPrefab;
};

} // namespace vx::game
