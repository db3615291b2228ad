#pragma once

#include "engine/scene/Component.h"

namespace vx::game {

class TransitionViewController;

// The root canvas. UserInterfaceService hands out its parts.
class UserInterfaceController : public Component {
public:
    static void Describe(TypeBuilder<UserInterfaceController>& type);

    Ref<GameObject> ScreenParent;
    Ref<GameObject> HudParent;
    Ref<GameObject> ActorHudParent;
    Ref<GameObject> DialogStackParent;
    std::vector<Ref<TransitionViewController>> TransitionViews; // in the order of TransitionType

private:
    void Awake() override { Object().KeepAcrossScenes(); }
    // Whatever the player is doing, they hear of a profile that could not be read.
    void Update() override;
};

} // namespace vx::game
