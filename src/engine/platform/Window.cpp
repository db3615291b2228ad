/*
 * Connects SDL to the current world. The constructor starts video, creates the window and its
 * context, and on the desktop subscribes to the device's requests. PollEvents then copies the
 * screen size to Device, brings SDL's screen saver and text input in line with what the game
 * wants, and passes events on to Input. Touches and the mouse share one path, which turns shares
 * of the window into pixels from the bottom left.
 */
#include "engine/platform/Window.h"

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"

#include <SDL.h>

namespace vx {
namespace {

constexpr int MOUSE_FINGER = -1;
constexpr float DESKTOP_SHARE = 0.9f; // leaves room for the title bar

void StartVideo(Window::Kind kind) {
    // The override priority keeps the default hint below from replacing this choice.
    if (kind == Window::Kind::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Left to itself SDL falls back on drawing to nowhere, and the player would wait for a window in vain.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    // Otherwise SDL would also send mouse events for a touch, and one finger would show up as two.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Leaves SIGINT and SIGTERM with their usual effect, where SDL would turn them into a quit
    // event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (kind == Window::Kind::OnDesktop && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") &&
        !SDL_getenv("SDL_VIDEODRIVER")) {
        Fail("no usable display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no usable display: {}", SDL_GetError());
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // beforehand.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

Vec2 FitToDesktop(Vec2 size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    // The smaller ratio wins, which keeps the proportions, and 1 keeps a window from growing. For
    // 540 x 960 on a usable 1366 x 768, the height allows 691.2 / 960 = 0.72, which gives about
    // 389 x 691.
    const Vec2 room = Vec2(desktop.w, desktop.h) * DESKTOP_SHARE / size;
    return size * std::min({1.0f, room.x, room.y});
}

// SDL measures from the top left, here in shares of the window.
void ReportTouch(int finger, TouchPhase phase, Vec2 share) {
    Input::ReportTouch(finger, phase, Vec2(share.x, 1 - share.y) * Device::Current().screenSize);
}

} // namespace

Window::Window(const std::string& title, Vec2 size, Kind kind) {
    StartVideo(kind);
    const glm::ivec2 pixels(kind == Kind::OnDesktop ? FitToDesktop(size) : size);
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pixels.x, pixels.y,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A failed window leaves the context null too, so the one check below covers both failures.
    m_context = m_window ? SDL_GL_CreateContext(m_window) : nullptr;
    if (!m_context) Fail("no usable display with OpenGL ES 3.0: {}", SDL_GetError());
    SDL_SetWindowMinimumSize(m_window, 180, 320);

    if (kind == Kind::OnDesktop) {
        SDL_GL_SetSwapInterval(1);
        Device::Current().UrlRequested.Add(this, &Window::OpenUrl);
        Device::Current().RumbleRequested.Add(this, &Window::Rumble);
        Device::Current().RumbleHeld.Add(this, &Window::HoldRumble);
        // The hold may have begun before this window subscribed, and that signal is not repeated.
        if (Device::Current().IsRumbleHeld()) HoldRumble(true);
    }
    // Gives Device the real drawable size before the constructor returns.
    PollEvents();
}

Window::~Window() {
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PollEvents() {
    Device& device = Device::Current();
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(m_window, &pixels.x, &pixels.y);
    // At least one pixel each way, so that nothing divides by a zero screen size.
    device.screenSize = glm::max(pixels, 1);

    // The two flags have opposite meanings, so being equal means that SDL is out of step. SDL is
    // called only then, not at every poll.
    if (device.keepScreenAwake == static_cast<bool>(SDL_IsScreenSaverEnabled())) {
        device.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
    if (Input::IsEditingText() != static_cast<bool>(SDL_IsTextInputActive())) {
        Input::IsEditingText() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Present() { SDL_GL_SwapWindow(m_window); }

void Window::Handle(const SDL_Event& event) {
    glm::ivec2 size;
    // Mouse positions come in window units, which differ from drawable pixels on a high-density
    // display. Dividing by the window's size gives a share that holds for both.
    SDL_GetWindowSize(m_window, &size.x, &size.y);
    const auto mouse = [&](TouchPhase phase, int x, int y) {
        ReportTouch(MOUSE_FINGER, phase, Vec2(x, y) / Vec2(size));
    };
    const auto finger = [&](TouchPhase phase) {
        ReportTouch(static_cast<int>(event.tfinger.fingerId), phase, {event.tfinger.x, event.tfinger.y});
    };

    switch (event.type) {
    case SDL_QUIT: return Device::Current().Quit();
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return mouse(event.button.state ? TouchPhase::Began : TouchPhase::Ended, event.button.x, event.button.y);
    // Sent whether or not a button is held; Input ignores moves of a finger that is not down.
    case SDL_MOUSEMOTION: return mouse(TouchPhase::Moved, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN: return finger(TouchPhase::Began);
    case SDL_FINGERMOTION: return finger(TouchPhase::Moved);
    case SDL_FINGERUP: return finger(TouchPhase::Ended);
    // A key held down reports again with each repeat that SDL sends.
    case SDL_KEYDOWN: return Input::ReportKey(SDL_GetKeyName(event.key.keysym.sym));
    case SDL_TEXTINPUT: return Input::ReportText(event.text.text);
    // Serves pads plugged in later; here `which` is a device index, as SDL_GameControllerOpen
    // expects.
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
    default: return;
    }
}

// SDL hands the address to the desktop's opener as one argument; no shell sees it.
void Window::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) LogWarning("cannot open {}: {}", url, SDL_GetError());
}

// Game controllers serve only for their rumble, so their subsystem may fail to start.
void Window::HoldRumble(bool hold) {
    // Shutting down the subsystem also closes the pads that were opened.
    if (!hold) return SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i)) SDL_GameControllerOpen(i);
    }
}

void Window::Rumble(float strength, float seconds) {
    // Clamped first, because a value outside the range of Uint16 could not be converted. A
    // strength of 0.5 becomes 32767.
    const auto motor = static_cast<Uint16>(Clamp01(strength) * SDL_MAX_UINT16);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        // Pads that were never opened yield null and are skipped. With the subsystem down there
        // are no joysticks to go through, so the request has no effect.
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i))) {
            SDL_GameControllerRumble(pad, motor, motor, static_cast<Uint32>(seconds * 1000));
        }
    }
}

} // namespace vx
