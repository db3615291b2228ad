/*
 * Keeps the open dialogs in a vector whose back is the top. Push takes a dialog from the
 * interface's pool and stores it with its pop action; Pop takes the newest entry off, runs that
 * action, detaches a shown player and gives the object back to the pool.
 */
#include "game/core/ui/DialogStackService.h"

#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "game/core/audio/AudioService.h"
#include "game/core/ui/UserInterfaceService.h"

namespace vx::game {

void DialogController::Describe(TypeBuilder<DialogController>& type) {
    type.Field("m_closeButton", &DialogController::m_closeButton).Method("Close", &DialogController::Close);
}

// If the button's click led back to this same method, the two would call each other without end,
// hence the override for such dialogs.
void DialogController::Close() { m_closeButton->Clicked(); }

void DialogStackService::Describe(TypeBuilder<DialogStackService>& type) {
    type.Field("m_dialogOpenAudioClip", &DialogStackService::m_dialogOpenAudioClip)
        .Field("m_dialogCloseAudioClip", &DialogStackService::m_dialogCloseAudioClip)
        .Method("Pop", &DialogStackService::Pop);
}

DialogController& DialogStackService::Push(const GameObject& dialog, PopAction popAction) {
    m_audioService->PlayOneShot2D(m_dialogOpenAudioClip);
    GameObject& object =
        m_userInterfaceService->PrefabPool().Instantiate(dialog, &m_userInterfaceService->DialogStackParent());
    DialogController& pushed = *object.GetComponent<DialogController>();
    m_stack.push_back({pushed, std::move(popAction)});
    return pushed;
}

void DialogStackService::Pop() {
    if (Empty()) Fail("no dialog is open");
    m_audioService->PlayOneShot2D(m_dialogCloseAudioClip);
    // The entry leaves the stack before its action runs, so the action may push or pop itself.
    // With A and B open, popping B with an action that pushes C leaves A and C.
    const DialogActionPair top = std::move(m_stack.back());
    m_stack.pop_back();

    // Whatever these do, the dialog has left the stack and must leave the screen.
    Guarded(*top.dialog, [&] {
        // The action runs before the player is detached, so it still finds the dialog as it was
        // shown.
        if (top.action) top.action(*top.dialog);
        if (const Ref<IPlayerView> view = top.dialog->GetComponent<IPlayerView>()) view->DetachPlayer();
    });
    m_userInterfaceService->PrefabPool().Destroy(top.dialog->Object());
}

std::vector<Ref<DialogController>> DialogStackService::Dialogs() const {
    std::vector<Ref<DialogController>> dialogs;
    for (const DialogActionPair& entry : m_stack) dialogs.push_back(entry.dialog);
    return dialogs;
}

} // namespace vx::game
