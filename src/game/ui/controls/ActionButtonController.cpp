/*
 * Runs the corner button that changes with what the player can do. Bus messages reach
 * ContextGameButtonController, which picks the child to show and passes the data to
 * ActionButtonController through Set or Reset. Set stores the action and Use runs it. The
 * listeners last from OnEnable to OnDisable.
 */
#include "game/ui/controls/ActionButtonController.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/core/audio/AudioService.h"
#include "game/core/messages/MessageService.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/flow/GameService.h"
#include "game/flow/scripting/SwitchController.h"
#include "game/ui/hud/WidgetMotion.h"

namespace vx::game {

// These indices must match the order of the children under m_buttonSwitch.
constexpr int ACTION_BUTTON_INDEX = 1;
constexpr int SPECIAL_BUTTON_INDEX = 2;

void ActionButtonController::Describe(TypeBuilder<ActionButtonController>& type) {
    type.Field("m_defaultIcon", &ActionButtonController::m_defaultIcon)
        .Field("m_image", &ActionButtonController::m_image)
        .Field("m_text", &ActionButtonController::m_text)
        .Field("m_audioClip", &ActionButtonController::m_audioClip)
        .Field("m_shiny", &ActionButtonController::m_shiny)
        .Method("Use", &ActionButtonController::Use);
}

void ActionButtonController::Set(const ActionButtonData& data) {
    m_image->SetSprite(data.m_icon ? data.m_icon : m_defaultIcon);
    m_text->SetText(data.m_text);
    m_action = data.m_action;
    // Breathe loops without end, so the shine and scale left by the last action are settled before
    // the new one is shown.
    m_shiny->Stop();
    SettleScale(Object());
    Object().SetActive(m_action != nullptr);
    // The choice rests on the label's exact text, so any other wording gets no pulse. Breathe
    // waits for the swell to finish, as both work on the scale.
    if (data.m_text == "DROP")
        Swell(Object(), 0.5f).SetEase(Ease::InOutSine).OnComplete(this, &ActionButtonController::Breathe);
}

// Empty data carries no action, so this also deactivates the button's object.
void ActionButtonController::Reset() { Set({}); }

void ActionButtonController::Breathe() {
    tween::Scale(Object(), Vec3(1.1f), 0.5f).SetEase(Ease::InOutSine).SetLoops(Tween::FOREVER, Loop::Yoyo);
    m_shiny->Play();
}

void ActionButtonController::Use() {
    GetService<AudioService>().PlayOneShot2D(m_audioClip);
    // A copy, since an action usually resets the button while it runs.
    if (const auto action = m_action) action();
}

void ContextGameButtonController::Describe(TypeBuilder<ContextGameButtonController>& type) {
    type.Field("m_buttonSwitch", &ContextGameButtonController::m_buttonSwitch)
        .Field("m_actionButton", &ContextGameButtonController::m_actionButton)
        .Field("m_startPosition", &ContextGameButtonController::m_startPosition)
        .Field("m_leftHandedModeOffset", &ContextGameButtonController::m_leftHandedModeOffset);
}

void ContextGameButtonController::OnEnable() {
    using namespace Messages;
    auto& bus = GetService<MessageService>();
    bus.RegisterListener<PushActionButtonData>(this, [this](const PushActionButtonData& message) {
        m_buttonSwitch->SetIndex(ACTION_BUTTON_INDEX);
        m_actionButton->Set(message.m_data);
    });
    bus.RegisterListener<ResetActionButtonData>(this, [this] {
        m_buttonSwitch->SetIndex(SPECIAL_BUTTON_INDEX);
        m_actionButton->Reset();
    });
    bus.RegisterListener<UITransitionMessage>(this, [this](const UITransitionMessage& message) {
        if (message.componentName == cue::HAND_MODE) ApplyHandMode();
    });
    // The setting may have changed while this was disabled and no listener was registered.
    ApplyHandMode();
}

void ContextGameButtonController::OnDisable() { GetService<MessageService>().UnregisterListeners(this); }

void ContextGameButtonController::ApplyHandMode() {
    const bool onTheRight = GetService<GameService>().PlayerProfile().m_leftHandedMode;
    const Vec2 corner{onTheRight ? 1 : 0, 0};
    UiRect& rect = *GetComponent<UiRect>();
    rect.SetAnchors(corner, corner);
    // The position is measured from the anchored corner, so on the right x must be negative to
    // stay on screen: by default -150 there and 150 on the left, with y at 150 for both.
    rect.SetAnchoredPosition({onTheRight ? -m_leftHandedModeOffset : m_startPosition.x, m_startPosition.y});
}

} // namespace vx::game
