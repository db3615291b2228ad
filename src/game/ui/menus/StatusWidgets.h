#pragma once

// Widgets that tell how the players of a match are doing.

#include "game/core/ui/DialogStackService.h"

namespace vx {
class Text;
}

namespace vx::game {

class IMatchPlayer;

class StatusButtonController : public Component {
public:
    static void Describe(TypeBuilder<StatusButtonController>& type);

    void OnPress() { GetService<DialogStackService>().Push(*m_statusScreen); }

private:
    Ref<GameObject> m_statusScreen;
};

// The dialog that the status button opens. Its players' labels start hidden.
class StatusScreenController : public DialogController {
public:
    static void Describe(TypeBuilder<StatusScreenController>& type);

    void Close() override { GetService<DialogStackService>().Pop(); }

private:
    void OnEnable() override;

    std::vector<Ref<GameObject>> m_playerStatusMesh;
};

// One player's row of a ranking, with an optional call-out.
class PlayerRankingUIController : public Component {
public:
    static void Describe(TypeBuilder<PlayerRankingUIController>& type);

    void Initialise(const IMatchPlayer& player, bool showCallout, std::string message);

private:
    Ref<Text> m_playerNameText, m_calloutText;
    Ref<GameObject> m_calloutHolder;
};

} // namespace vx::game
