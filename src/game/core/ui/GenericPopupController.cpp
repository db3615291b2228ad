/*
 * Fills a pooled popup with its texts and an optional listener, then answers its two buttons.
 * Confirming calls the listener and plays a sound; closing drops the listener and pops the dialog
 * stack.
 */
#include "game/core/ui/GenericPopupController.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioService.h"

namespace vx::game {

void GenericPopupController::Describe(TypeBuilder<GenericPopupController>& type) {
    // Brings in the close button and the Close method described by the base.
    type.Base<DialogController>()
        .Field("m_confirmButtonHolder", &GenericPopupController::m_confirmButtonHolder)
        .Field("m_titleText", &GenericPopupController::m_titleText)
        .Field("m_messageText", &GenericPopupController::m_messageText)
        .Field("m_buttonOKAudioClip", &GenericPopupController::m_buttonOKAudioClip)
        .Method("ConfirmPressed", &GenericPopupController::ConfirmPressed)
        .Method("OnClose", &GenericPopupController::OnClose);
}

void GenericPopupController::Initialise(std::string title, std::string message, std::function<void()> listener) {
    m_titleText->SetText(std::move(title));
    m_messageText->SetText(std::move(message));
    // Must come before the move below, after which the parameter no longer tells whether a
    // listener was given.
    m_confirmButtonHolder->SetActive(listener != nullptr);
    m_listener = std::move(listener);
}

void GenericPopupController::ConfirmPressed() {
    // A copy, since closing the popup forgets the listener while it runs.
    if (const auto listener = m_listener) listener();
    m_audioService->PlayOneShot2D(m_buttonOKAudioClip);
}

void GenericPopupController::OnClose() {
    m_listener = nullptr;
    // Pop removes whichever dialog is on top, so this popup has to be the newest one when it
    // closes.
    m_dialogService->Pop();
}

} // namespace vx::game
