#pragma once

#include "game/core/ui/DialogStackService.h"

namespace vx {
class Text;
}

namespace vx::game {

// A dialog with a title, a message and, when somebody listens, a confirm button.
class GenericPopupController : public DialogController {
public:
    static void Describe(TypeBuilder<GenericPopupController>& type);

    // Confirming leaves the popup open, unless the listener closes it.
    void Initialise(std::string title, std::string message, std::function<void()> listener = {});
    void ConfirmPressed();
    void OnClose();

protected:
    ServiceRef<DialogStackService> m_dialogService;
    ServiceRef<AudioService> m_audioService;
    Ref<GameObject> m_confirmButtonHolder;
    Ref<Text> m_titleText;
    Ref<Text> m_messageText;
    Ref<AudioClip> m_buttonOKAudioClip;

private:
    std::function<void()> m_listener;
};

} // namespace vx::game
