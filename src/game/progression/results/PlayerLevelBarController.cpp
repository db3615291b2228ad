/*
 * Shows a player level with its progress and replays the experience of a run level by level.
 * Initialise sets the start and the target, and has to come before StartRackUp, which fills the
 * bar. A finished fill leads through OnFilled into the next level's fill, until the target level
 * is reached and the end is announced. The bar listens for that same message and then shows what
 * the profile holds, so the run has to be banked by then.
 */
#include "game/progression/results/PlayerLevelBarController.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/blocks/ValueMath.h"
#include "game/core/messages/MessageService.h"
#include "game/progression/XPData.h"
#include "game/ui/frontend/MenuTools.h"

namespace vx::game {
namespace {

constexpr float FILL_SECONDS = 0.5f;
constexpr float PUNCH_SECONDS = 0.25f;

} // namespace

void CharacterData::Describe(TypeBuilder<CharacterData>& type) { type.Field("m_xpData", &CharacterData::m_xpData); }

const XPData& CharacterData::MetaXPData() const { return *m_xpData; }

void PlayerLevelBarController::Describe(TypeBuilder<PlayerLevelBarController>& type) {
    type.Field("m_levelText", &PlayerLevelBarController::m_levelText)
        .Field("m_sliderImageFill", &PlayerLevelBarController::m_sliderImageFill)
        .Field("m_characterData", &PlayerLevelBarController::m_characterData)
        .Field("m_xpRackUpAudioClip", &PlayerLevelBarController::m_xpRackUpAudioClip);
}

void PlayerLevelBarController::Initialise(int currentXP, int dungeonXP, int currentLevel, int newLevel) {
    m_currentXPLevel = currentLevel;
    m_newXPLevel = newLevel;
    // With thresholds 100 and 200, 80 plus 150 gives 230 at level 0: the bar fills from 0.8 to 1,
    // restarts at level 1 with 130 and stops at 0.65.
    m_newXP = SaturatingAdd(currentXP, dungeonXP);
    Show(currentLevel, currentXP);
}

void PlayerLevelBarController::StartRackUp() {
    const float end = m_currentXPLevel < m_newXPLevel ? 1 : ShareOfLevel(m_currentXPLevel, m_newXP);
    tween::Stop(*m_sliderImageFill);
    tween::Fill(*m_sliderImageFill, end, FILL_SECONDS)
        .SetEase(Ease::InOutSine)
        .OnComplete(this, &PlayerLevelBarController::OnFilled);
    PlaySound(m_xpRackUpAudioClip);
}

void PlayerLevelBarController::OnEnable() {
    GetService<MessageService>().RegisterListener<Messages::UITransitionMessage>(
        this, [this](const Messages::UITransitionMessage& message) {
            if (message.componentName == MESSAGE_NAME) Show(Profile().m_playerLevel, Profile().m_playerXP);
        });
}

void PlayerLevelBarController::OnDisable() {
    GetService<MessageService>().UnregisterListeners(this);
    tween::Stop(*m_sliderImageFill);
    // Completed, not stopped, so that the text is not left at a passing scale.
    tween::Complete(m_levelText->Object());
}

void PlayerLevelBarController::OnFilled() {
    if (m_currentXPLevel >= m_newXPLevel) return Announce(MESSAGE_NAME);
    // Takes the threshold of the level being left, then moves on.
    m_newXP -= Threshold(m_currentXPLevel++);
    Show(m_currentXPLevel, 0);
    tween::PunchScale(m_levelText->Object(), Vec3(1), PUNCH_SECONDS, 0, 0).SetEase(Ease::InOutSine);
    StartRackUp();
}

void PlayerLevelBarController::Show(int level, int xp) {
    // Levels count from 0 but are shown from 1.
    m_levelText->SetText(std::to_string(SaturatingAdd(level, 1)));
    m_sliderImageFill->SetFillAmount(ShareOfLevel(level, xp));
}

int PlayerLevelBarController::Threshold(int level) const { return m_characterData->MetaXPData().Threshold(level); }

float PlayerLevelBarController::ShareOfLevel(int level, int xp) const {
    // Past the last threshold there is nothing left to fill, and no threshold to ask for.
    if (level >= std::ssize(m_characterData->MetaXPData().XPLevels())) return 1;
    return InverseLerp(0, static_cast<float>(Threshold(level)), static_cast<float>(xp));
}

} // namespace vx::game
