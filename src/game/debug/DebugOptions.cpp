/*
 * Reads and writes the values behind the debug panel in the place where each one lives: the
 * profile, the preferences or the camera rig. A setter stores the value first, then applies or
 * broadcasts it, and raises PropertyChanged last, so listeners that read the option back get the
 * new value.
 */
#include "game/debug/DebugOptions.h"

#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "game/core/messages/MessageService.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/services/VersionService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/camera/CameraController.h"
#include "game/flow/camera/CameraService.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/ui/InterfaceParts.h"
#include "game/ui/controls/FloatingJoystick.h"
#include "game/ui/hud/MatchHudController.h"

namespace vx::game {
namespace {

// These strings are both the preference key and the name sent with PropertyChanged, so changing
// one changes both.
constexpr const char* SHOW_HUD = "ShowHud";
constexpr const char* SHOW_JOYSTICK = "ShowJoystick";

// Returns a reference into the loaded record. The setters write through it and SaveAndAnnounce
// loads it again, so both calls have to reach the same record.
PlayerProfileData& Profile() { return GetService<PlayerProfileService>().Load<PlayerProfileData>(); }

template <class Message> void SaveAndAnnounce(const Message& message) {
    // Saved before the broadcast, so a listener that reads the profile sees what was stored.
    GetService<PlayerProfileService>().Save(Profile());
    GetService<MessageService>().BroadcastMessage(message);
}

} // namespace

std::string DebugOptions::BuildVersion() const { return GetService<VersionService>().VersionInternal(); }

void DebugOptions::SetShowOldCamera(bool show) {
    m_showOldCamera = show;
    // Without a rig only the flag changes, and the announcement below is still made.
    if (const Ref<CameraController> rig = GetService<CameraService>().Camera()) {
        GameObject& group = rig->TargetGroupTransform();
        const auto& members = group.GetComponent<TargetGroup>()->Members();
        // An empty group has no first member, so the camera then follows the group even when the
        // old camera is asked for.
        rig->PlayerCamera().follow = show && !members.empty() ? members.front().target : Ref(group);
    }
    PropertyChanged("ShowOldCamera");
}

int DebugOptions::PlayerLevel() const { return Profile().m_playerLevel; }

void DebugOptions::SetPlayerLevel(int level) {
    Profile().m_playerLevel = level;
    SaveAndAnnounce(Messages::UITransitionMessage{"PlayerLevelBar"});
    PropertyChanged("PlayerLevel");
}

void DebugOptions::UnlockAllItems() { GetService<InventoryService>().UnlockAllItems(); }

int DebugOptions::PlayerCoins() const { return Profile().m_coins; }

void DebugOptions::SetPlayerCoins(int coins) {
    // The exchange keeps the old amount for the message, which takes the new one first: going from
    // 50 to 80 coins sends 80, then 50.
    const int before = std::exchange(Profile().m_coins, coins);
    SaveAndAnnounce(Messages::ResourceChangedMessage{ResourceType::Coins, coins, before});
    PropertyChanged("PlayerCoins");
}

// Shown by default, as a missing preference reads as 1. Any stored number other than 1 counts as
// hidden.
bool DebugOptions::ShowHud() const { return Preferences::GetInt(SHOW_HUD, 1) == 1; }

void DebugOptions::SetShowHud(bool show) {
    Preferences::SetInt(SHOW_HUD, show);
    const GameObject& parent = GetService<UserInterfaceService>().HudParent();
    // The search has to include inactive objects, or a HUD hidden by this option could not be
    // found to show it again.
    if (const auto hud = parent.GetComponentInChildren<MatchHudController>(Search::IncludeInactive))
        hud->Object().SetActive(show);
    PropertyChanged(SHOW_HUD);
}

bool DebugOptions::ShowJoystick() const { return Preferences::GetInt(SHOW_JOYSTICK, 1) == 1; }

void DebugOptions::SetShowJoystick(bool show) {
    Preferences::SetInt(SHOW_JOYSTICK, show);
    if (const auto joystick = InterfaceJoystick()) {
        // Fades the group on the joystick's parent and leaves the objects active. Without such a
        // group only the preference changes.
        if (const auto group = joystick->Object().Parent()->GetComponent<CanvasGroup>()) group->SetAlpha(show ? 1 : 0);
    }
    PropertyChanged(SHOW_JOYSTICK);
}

} // namespace vx::game
