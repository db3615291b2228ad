#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace vx::game {

class ScreenService;
class UserInterfaceService;

// The base of every screen. Screens are pooled, so one sets itself up when it is enabled.
class ScreenController : public Component {
public:
    ScreenService& Service() const { return GetService<ScreenService>(); }

    virtual void OnShow() {}
    virtual void OnHide() {}
};

class IScreenService {
public:
    using Callback = std::function<void(ScreenController&)>;

    virtual ~IScreenService() = default;
    // Gives the current screen back to the pool and shows one of that template, or none. `screenReady` is called only
    // when the new screen replaces another.
    virtual void ChangeScreen(const GameObject* screen, const Callback& screenChanged, const Callback& screenReady) = 0;
};

// Keeps the one current screen.
class ScreenService : public Service, public IScreenService {
public:
    void ChangeScreen(const GameObject* screen, const Callback& screenChanged = {},
                      const Callback& screenReady = {}) override;

    // The same for a template held by one of its components; returns that component of the new screen.
    template <std::derived_from<Component> T> T& ChangeScreen(const T& screen) {
        Ref<T> shown;
        ChangeScreen(&screen.Object(), [&](ScreenController& changed) { shown = changed.GetComponent<T>(); });
        return *shown;
    }

    Ref<ScreenController> CurrentScreen() const { return m_currentScreen; }

private:
    ServiceRef<UserInterfaceService> m_userInterfaceService;
    Ref<ScreenController> m_currentScreen;
};

} // namespace vx::game
