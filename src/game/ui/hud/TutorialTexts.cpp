/*
 * Three independent components for hints. One shows its object some time after a cue message, one
 * counts down and fades its text, and one pushes its object ahead of the hero. The first listens
 * for messages between OnEnable and OnDisable, while the other two do their work in Update and
 * LateUpdate.
 */
#include "game/ui/hud/TutorialTexts.h"

#include "engine/base/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/actors/ActorController.h"
#include "game/core/messages/MessageService.h"
#include "game/flow/GameService.h"
#include "game/flow/zones/ZoneController.h"
#include "game/ui/hud/WidgetMotion.h"

namespace vx::game {

constexpr float POP_UP_DELAY = 1.5f;
constexpr float FADE_SECONDS = 0.5f;

void FTUE3DTextController::Describe(TypeBuilder<FTUE3DTextController>& type) {
    type.Field("m_3DText", &FTUE3DTextController::m_3DText);
}

void FTUE3DTextController::OnEnable() {
    // Hidden again at each enable, so that the object waits for the cue.
    m_3DText->SetActive(false);
    GetService<MessageService>().RegisterListener(this, &FTUE3DTextController::OnTransition);
}

void FTUE3DTextController::OnDisable() { GetService<MessageService>().UnregisterListeners(this); }

void FTUE3DTextController::OnTransition(const Messages::UITransitionMessage& message) {
    if (message.componentName != cue::TUTORIAL_TEXT) return;
    After(POP_UP_DELAY, [this] {
        // A player who has walked on in the meantime would find this lesson behind, under the controls.
        if (const Ref<ZoneController> room = GetComponent<ZoneController>(); room && room->WasLeft()) return;
        m_3DText->SetActive(true);
        Swell(*m_3DText);
    });
}

void FTUETextController::Describe(TypeBuilder<FTUETextController>& type) {
    type.Field("m_timer", &FTUETextController::m_timer).Field("m_ftueText", &FTUETextController::m_ftueText);
}

void FTUETextController::Update() {
    m_timer -= Time::Delta();
    if (m_timer > 0) return;
    tween::Fade(*m_ftueText, 0, FADE_SECONDS);
    // Ends the calls to Update. The timer stays at or below zero, so without this each frame would
    // start another fade.
    SetEnabled(false);
}

void FloorHintPlacement::Describe(TypeBuilder<FloorHintPlacement>& type) {
    type.Field("m_ahead", &FloorHintPlacement::m_ahead);
}

void FloorHintPlacement::LateUpdate() {
    const Ref<ActorController> hero = GetService<GameService>().LocalPlayerActor();
    if (!hero) return;
    const Vec3 here = Object().Position();
    const float nearest = hero->Object().Position().z + m_ahead;
    // The hint is moved forward but never back. With the hero at z 10 and m_ahead 3.5, a hint at z
    // 20 stays, and one at z 12 goes to 13.5.
    if (here.z < nearest) Object().SetPosition({here.x, here.y, nearest});
}

} // namespace vx::game
