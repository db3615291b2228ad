#pragma once

#include "engine/replication/Session.h"
#include "game/core/ui/DialogStackService.h"

namespace vx {
class Image;
class Text;
} // namespace vx

namespace vx::game {

class ConnectionScreenController;
struct SessionDataProtocolToken;

// One game in the session list.
class LobbyRoomEntryController : public Component {
public:
    static void Describe(TypeBuilder<LobbyRoomEntryController>& type);

    void Initialise(const Session& session, const SessionDataProtocolToken& hostData);
    void OnButtonPress();

private:
    Ref<Text> m_roomNameText, m_playersText;
    Ref<ConnectionScreenController> m_connectionScreenPrefab;
    Session m_session;
    std::string m_definitionName;
};

// The session list. It starts networking as a client, and lists the games that have a free place and are for at least
// as many players as were chosen.
class AvailableGamesController : public DialogController {
public:
    static void Describe(TypeBuilder<AvailableGamesController>& type);

    void CloseButton();

private:
    void OnEnable() override;
    void OnDisable() override;
    void StartSpinner();
    void OnSessionListUpdated(const SessionList& sessions);
    void ClearEntries();

    Ref<GameObject> m_scrollRectTransform;
    Ref<GameObject> m_roomEntryPrefab;
    Ref<Image> m_spinnerImage; // its parent is the searching indicator
};

} // namespace vx::game
