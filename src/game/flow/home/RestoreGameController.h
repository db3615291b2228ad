#pragma once

#include "game/core/ui/DialogStackService.h"

namespace vx {
class Text;
}

namespace vx::game {

class ConnectionScreenController;
class GameModeDefinition;

// Offers to resume the saved run. The home scene pushes it only for a run whose mode exists.
class RestoreGameController : public DialogController {
public:
    static void Describe(TypeBuilder<RestoreGameController>& type);

    void RestoreButton();
    void CancelButton();

private:
    void OnEnable() override;

    Ref<ConnectionScreenController> m_connectionScreenPrefab;
    Ref<GameObject> m_backgroundHolder;
    Ref<Text> m_previousRunText;
    Ref<GameModeDefinition> m_definition;
};

} // namespace vx::game
