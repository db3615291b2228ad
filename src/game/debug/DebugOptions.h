#pragma once

#include "engine/scene/World.h"

#include <string>

namespace vx::game {

// What testers can see and change in the debug panel. Each option acts as the game itself would.
class DebugOptions : public System {
public:
    static DebugOptions& Current() { return World::Get<DebugOptions>(); }

    std::string BuildVersion() const;
    std::string BuildType() const { return "Release"; }

    // The old camera follows the first of the camera's targets instead of the whole group.
    bool ShowOldCamera() const { return m_showOldCamera; }
    void SetShowOldCamera(bool show);
    int PlayerLevel() const;
    void SetPlayerLevel(int level);
    void UnlockAllItems();
    int PlayerCoins() const;
    void SetPlayerCoins(int coins);
    // These two act on what is on screen now.
    bool ShowHud() const;
    void SetShowHud(bool show);
    bool ShowJoystick() const;
    void SetShowJoystick(bool show);

    // With the name of the option that was written.
    Multicast<std::string_view> PropertyChanged;

private:
    bool m_showOldCamera = false;
};

} // namespace vx::game
