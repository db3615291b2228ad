#pragma once

#include "engine/scene/Component.h"

namespace vx::game {

// A short message that rises, fades and goes back to the UI pool. Its object has the label.
class GameMessageText2D : public Component {
public:
    void Initialise(std::string text, float duration, float size);
    void SetTextColor(Color color);

private:
    void OnDisable() override;
    void GiveBack();
};

} // namespace vx::game
