#pragma once

#include "engine/scene/Component.h"

namespace vx {
class Sprite;
} // namespace vx

namespace vx::game {

// A ring on the floor: under a player in the player's colour, or under the enemy that the player aims at.
class ActorRadialIndicatorController : public Component {
public:
    static void Describe(TypeBuilder<ActorRadialIndicatorController>& type);

    void Reset();
    void SetColor(Color color);
    void SetSprite(Sprite& sprite);
    void SetVisible(bool visible) { Object().SetActive(visible); }

private:
    void Awake() override { Reset(); }

    Ref<Sprite> m_defaultSprite;
    Color m_defaultColor;
};

} // namespace vx::game
