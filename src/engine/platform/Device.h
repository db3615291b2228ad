#pragma once

#include "engine/base/Math.h"
#include "engine/scene/World.h"

#include <filesystem>
#include <string>

namespace vx {

// The device that the game runs on. By itself this is the headless form: a Window keeps the screen's measures up to
// date and answers the requests.
class Device : public System {
public:
    static Device& Current() { return World::Get<Device>(); }

    static std::string Name();
    static std::string Model();
    // The folder for an application's persistent data that the desktop's conventions suggest.
    static std::filesystem::path DefaultDataFolder(std::string_view application);

    // In pixels, from the bottom left.
    Rect SafeArea() const { return {safeInsets.min, screenSize - safeInsets.max}; }
    // Opens a web or mail address in the player's own application for it.
    void OpenUrl(const std::string& url) const { UrlRequested(url); }
    void Rumble(float strength, float seconds) const { RumbleRequested(strength, seconds); }
    // While held the rumble motors stay open, so that a pulse starts at once.
    void HoldRumble(bool hold) {
        if (hold != m_rumbleHeld) RumbleHeld(m_rumbleHeld = hold);
    }
    bool IsRumbleHeld() const { return m_rumbleHeld; }
    // Ends the game as closing the window does.
    void Quit() { quitRequested = true; }

    Vec2 screenSize{540, 960};
    Rect safeInsets;
    std::filesystem::path dataFolder;
    std::string applicationVersion;
    bool isDevelopmentBuild = false;
    bool keepScreenAwake = false;
    int frameRateLimit = 60; // 0: as fast as the display goes
    bool quitRequested = false;

    Multicast<const std::string&> UrlRequested;
    Multicast<float, float> RumbleRequested;
    Multicast<bool> RumbleHeld;
    // The game is about to end. Frames go on for a moment for as long as anyone holds `quitHolds` above zero.
    Multicast<> Quitting;
    int quitHolds = 0;

private:
    bool m_rumbleHeld = false;
};

// Form escaping: a blank becomes "+", and every byte but letters, digits and "-_.*" becomes "%xx".
std::string EscapeUrl(std::string_view text);

} // namespace vx
