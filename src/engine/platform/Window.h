#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <string>

struct SDL_Window;
union SDL_Event;

namespace vx {

// The game's window and its OpenGL ES 3.0 context. It feeds the current world's Input and Device.
class Window : public Tracked {
public:
    enum class Kind { OnDesktop, Offscreen };

    // On the desktop the window is resizable, and shrinks from `size` until it fits. Throws when there is no usable
    // display.
    Window(const std::string& title, Vec2 size, Kind kind);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void PollEvents();
    void Present();

private:
    void Handle(const SDL_Event& event);
    void OpenUrl(const std::string& url);
    void HoldRumble(bool hold);
    void Rumble(float strength, float seconds);

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

} // namespace vx
