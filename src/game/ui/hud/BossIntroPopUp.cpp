/*
 * Plays a title card on enable: Play starts three slides, the intro text from the right, the
 * divider and boss name from the left, then plays the sound, waits for the slides to end and pops
 * the dialog. SlideAcross and Play read the same two timing constants, which keeps the wait as
 * long as the slides.
 */
#include "game/ui/hud/BossIntroPopUp.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioService.h"
#include "game/core/ui/UserInterfaceService.h"

namespace vx::game {
namespace {

constexpr float TWEEN_IN_TIME = 0.75f;
constexpr float TWEEN_DELAY = 1.5f;

// Moves a part from fromX to 0, rests it there and goes on to -fromX, so the sign picks the side
// it enters from. Earlier tweens are stopped first, or they would go on moving the part.
void SlideAcross(GameObject& part, float fromX) {
    tween::Stop(part);
    part.SetLocalPosition({fromX, part.LocalPosition().y, 0});
    tween::Sequence(part)
        .Append(tween::LocalMoveX(part, 0, TWEEN_IN_TIME).SetEase(Ease::InOutCubic))
        .AppendInterval(TWEEN_DELAY)
        .Append(tween::LocalMoveX(part, -fromX, TWEEN_IN_TIME).SetEase(Ease::InOutCubic));
}

} // namespace

void BossIntroPopUp::Describe(TypeBuilder<BossIntroPopUp>& type) {
    type.Base<DialogController>()
        .Field("m_introText", &BossIntroPopUp::m_introText)
        .Field("m_bossNameText", &BossIntroPopUp::m_bossNameText)
        .Field("m_dividerImage", &BossIntroPopUp::m_dividerImage)
        .Field("m_bossUIIntroAudioClip", &BossIntroPopUp::m_bossUIIntroAudioClip);
}

void BossIntroPopUp::OnEnable() { StartRoutine(Play()); }

Routine BossIntroPopUp::Play() {
    const float width = GetService<UserInterfaceService>().ScreenWidth();
    SlideAcross(m_introText->Object(), width);
    SlideAcross(*m_dividerImage, -width);
    SlideAcross(m_bossNameText->Object(), -width);
    GetService<AudioService>().PlayOneShot2D(m_bossUIIntroAudioClip);
    // 0.75 in, 1.5 at rest and 0.75 out make 3 seconds.
    co_await Seconds(2 * TWEEN_IN_TIME + TWEEN_DELAY);

    // A dialog that has opened over this one is not ours to close.
    DialogStackService& dialogs = GetService<DialogStackService>();
    // Empty is tested first because back() needs an element.
    co_await Until([&] { return !dialogs.Empty() && dialogs.Dialogs().back() == this; });
    dialogs.Pop();
}

} // namespace vx::game
