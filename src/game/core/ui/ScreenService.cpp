/*
 * Swaps the current screen for another from the interface's pool, returning the old one first.
 */
#include "game/core/ui/ScreenService.h"

#include "game/core/ui/UserInterfaceService.h"

namespace vx::game {

void ScreenService::ChangeScreen(const GameObject* screen, const Callback& screenChanged, const Callback& screenReady) {
    LocalPrefabPool& pool = m_userInterfaceService->PrefabPool();
    // Cleared before the old screen is destroyed, so CurrentScreen never hands it out during or
    // after that.
    const Ref<ScreenController> previous = std::exchange(m_currentScreen, nullptr);
    if (previous) pool.Destroy(previous->Object());
    if (!screen) return;

    ScreenController& shown =
        *pool.Instantiate(*screen, &m_userInterfaceService->ScreenParent()).GetComponent<ScreenController>();
    m_currentScreen = shown;
    if (screenChanged) screenChanged(shown);
    // Showing a screen after a change to none skips this call, since there is no previous screen.
    if (previous && screenReady) screenReady(shown);
}

} // namespace vx::game
