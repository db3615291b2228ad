/*
 * Runs a routine, started on enabling, that rewrites a label once a second.
 */
#include "game/flow/scripting/TextTimerController.h"

#include "engine/base/Describe.h"
#include "engine/ui/Text.h"

namespace vx::game {

void TextTimerController::Describe(TypeBuilder<TextTimerController>& type) {
    type.Field("m_text", &TextTimerController::m_text)
        .Field("m_time", &TextTimerController::m_time)
        .Field("m_countDown", &TextTimerController::m_countDown);
}

void TextTimerController::OnEnable() {
    m_text->SetEnabled(true);
    StartRoutine(CountSeconds());
}

Routine TextTimerController::CountSeconds() {
    int time = m_time;
    // The body runs before the test, so counting up can start from 0. A countdown from 3 shows 3,
    // 2 and 1, then ends at 0.
    do {
        m_text->SetText(std::to_string(time));
        co_await Seconds(1);
        time += m_countDown ? -1 : 1;
    } while (time > 0);
    m_text->SetText("");
}

} // namespace vx::game
