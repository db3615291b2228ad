#pragma once

#include "engine/scene/Component.h"
#include "game/ui/actorhud/FloatingTextBuilder.h"

namespace vx {
class Text;
}

namespace vx::game {

// A damage number or the like on its short flight. It is on the label, whose parent stays over the spot of the world
// where the text began.
class FloatingText : public Component, public IFloatingText {
public:
    // An event from any peer, with its values brought within what a text can sensibly do.
    static ActorFloatingTextEvent Bounded(ActorFloatingTextEvent event);

    void SetInformation(UserInterfaceService& userInterface, LocalPrefabPool& pool, const GameObject& tracked,
                        const ActorFloatingTextEvent& event) override;

private:
    void OnDisable() override;
    void ShowFlight(float progress);
    void FollowCamera();
    void ReturnToPool();

    Ref<Text> m_label;
    LocalPrefabPool* m_pool = nullptr; // a service's, which outlives every text
    ActorFloatingTextEvent m_flight;
    Vec3 m_trackedPosition;
    Vec2 m_offset;
    float m_angle = 0;
};

} // namespace vx::game
