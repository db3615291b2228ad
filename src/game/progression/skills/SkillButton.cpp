/*
 * Rolls a strip of random skills for a while and stops it on a skill fixed beforehand, so the spin
 * is only show. Initialise has to come first: it takes the skill, clears the old state and opens
 * the input; StartSlotMachine then runs Spin. ButtonAction sends SkillSelectionPressed at once and
 * leaves SkillSelectionMade to Announce, after a short wait. SkillSelectedText hears that second
 * message, looks the skill up, writes its name and description, and chains two tweens that bring
 * the text in and out.
 */
#include "game/progression/skills/SkillButton.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioService.h"
#include "game/core/messages/MessageService.h"
#include "game/ui/hud/WidgetMotion.h"

namespace vx::game {

constexpr float SPIN_SECONDS = 2;
// Applied at each wrap of the strip: 3000 becomes 3150, then 3307.5, and the ninth wrap reaches
// the cap of 4500.
constexpr float SPEED_UP_PER_TURN = 1.05f;
constexpr float TOP_SCROLL_SPEED = 4500;
constexpr float PRESS_SWELL = 0.25f;

void SkillNameRouletteController::Describe(TypeBuilder<SkillNameRouletteController>& type) {
    type.Field("m_skillNameMesh", &SkillNameRouletteController::m_skillNameMesh);
}

void SkillButton::Describe(TypeBuilder<SkillButton>& type) {
    type.Field("m_roulleteName", &SkillButton::m_roulleteName)
        .Field("m_textMesh", &SkillButton::m_textMesh)
        .Field("m_containerRectTransform", &SkillButton::m_containerRectTransform)
        .Field("m_skillBackgroundHolder", &SkillButton::m_skillBackgroundHolder)
        .Field("m_uiImage", &SkillButton::m_uiImage)
        .Field("m_skillsData", &SkillButton::m_skillsData)
        .Field("m_reelStopAudioClipBucket", &SkillButton::m_reelStopAudioClipBucket)
        .Field("m_confirmChoiceAudioClip", &SkillButton::m_confirmChoiceAudioClip)
        .Method("ButtonAction", &SkillButton::ButtonAction);
}

void SkillButton::Initialise(SkillID id, float slotMachineDelay) {
    // A spin or an announcement left from the last deal would go on with the new skill, so both
    // are stopped before m_skill changes.
    StopAllRoutines();
    m_skill = m_skillsData->NewSkill(id);
    m_slotMachineDelay = slotMachineDelay;
    m_slotMachineFinished = false;
    m_enableInput = true;
    // The plain text shows only on a reel without a rolling name. ShowSkill chooses which of the
    // two to write to by the same test.
    m_textMesh->Object().SetActive(!m_roulleteName);
    ShowRollingName(false);
    SetStripHeight(0);
    ShowRandomSkill();
}

void SkillButton::StartSlotMachine() {
    ShowRollingName(true);
    StartRoutine(Spin());
}

// Stopping leaves the input alone: after an early press it has to stay off.
Routine SkillButton::Spin() {
    co_await Seconds(m_slotMachineDelay);
    // Half of both heights together is how far the strip travels to each side of the middle: 300
    // and 100 units give 200, so it runs from 200 down to -200.
    const float reach =
        (UiRect::AreaOf(*m_containerRectTransform).Size().y + UiRect::AreaOf(m_textMesh->Object()).Size().y) / 2;
    float height = 0;
    for (float seconds = 0; seconds < SPIN_SECONDS; seconds += Time::Delta()) {
        height -= m_scrollSpeed * Time::Delta();
        // The jump back to the top and the change of skill share one step, so a skill is swapped
        // at the end of its travel and not halfway.
        if (height < -reach) {
            height = reach;
            m_scrollSpeed = std::min(m_scrollSpeed * SPEED_UP_PER_TURN, TOP_SCROLL_SPEED);
            ShowRandomSkill();
        }
        SetStripHeight(height);
        co_await NextFrame();
    }
    // Time can run out at any height, so the strip returns to the middle before the fixed skill
    // replaces the last random one.
    SetStripHeight(0);
    ShowSkill(m_skillsData->At(m_skill.m_skillID));
    m_slotMachineFinished = true;
    GetService<AudioService>().PlayOneShot2D(m_reelStopAudioClipBucket);
}

void SkillButton::ButtonAction() {
    // The exchange closes the input and tells whether it was open, so a second press, or a
    // countdown's press after the player's, ends here.
    if (!std::exchange(m_enableInput, false)) return;
    GetService<MessageService>().BroadcastMessage<Messages::SkillSelectionPressed>();
    Swell(Object(), PRESS_SWELL).SetEase(Ease::InOutSine).InRealTime();
    GetService<AudioService>().PlayOneShot2D(m_confirmChoiceAudioClip);
    StartRoutine(Announce());
}

// Waits at least one frame, then until 0.5 seconds have passed or the time scale is 0. In stopped
// time the frames would add nothing to the sum, and the pick would hang.
Routine SkillButton::Announce() {
    float seconds = 0;
    do {
        co_await NextFrame();
        seconds += Time::Delta();
    } while (seconds < BUTTON_PRESS_TIMER && Time::Scale() > 0);
    // The message points at this reel's own m_skill, which the next Initialise overwrites, so a
    // listener that keeps the skill longer has to copy it.
    GetService<MessageService>().BroadcastMessage(Messages::SkillSelectionMade{.skill = &m_skill});
}

void SkillButton::ShowRandomSkill() { ShowSkill(Random::Pick(m_skillsData->Skills())); }

void SkillButton::ShowSkill(const SkillData& data) {
    m_uiImage->SetSprite(data.m_skillSprite);
    (m_roulleteName ? m_roulleteName->SkillNameTextMesh() : *m_textMesh).SetText(data.m_skillName);
}

void SkillButton::SetStripHeight(float y) {
    m_skillBackgroundHolder->GetComponent<UiRect>()->SetAnchoredPosition({0, y});
    if (m_roulleteName) m_roulleteName->SkillNameTextMesh().GetComponent<UiRect>()->SetAnchoredPosition({0, y});
}

void SkillButton::ShowRollingName(bool show) {
    if (m_roulleteName) m_roulleteName->SkillNameTextMesh().Object().SetActive(show);
}

void SkillSelectedText::Describe(TypeBuilder<SkillSelectedText>& type) {
    type.Field("m_textMesh", &SkillSelectedText::m_textMesh)
        .Field("m_tweens", &SkillSelectedText::m_tweens)
        .Field("m_skillsData", &SkillSelectedText::m_skillsData)
        .Method("OnTweenInEnd", &SkillSelectedText::OnTweenInEnd)
        .Method("OnTweenOutEnd", &SkillSelectedText::OnTweenOutEnd);
}

void SkillSelectedText::Awake() { m_textMesh->Object().SetActive(false); }

void SkillSelectedText::OnEnable() {
    GetService<MessageService>().RegisterListener(this, &SkillSelectedText::OnSkillSelectionMade);
}

void SkillSelectedText::OnDisable() { GetService<MessageService>().UnregisterListeners(this); }

void SkillSelectedText::OnSkillSelectionMade(const Messages::SkillSelectionMade& message) {
    const auto& skills = m_skillsData->Skills();
    // Searches by id where At goes by index, so this list may be shorter or in another order. A
    // skill it lacks shows nothing.
    const auto picked = std::ranges::find(skills, message.skill->m_skillID,
                                          [](const SkillData& data) { return data.m_skill.m_skillID; });
    if (picked == skills.end()) return;

    std::string text = picked->m_skillName + "\n\n" + picked->m_skillDescription;
    // The letter is taken as unsigned char because std::toupper is undefined for negative values
    // other than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    m_textMesh->SetText(std::move(text));
    m_textMesh->Object().SetActive(true);
    // An earlier pick may have left the out tween part way, so it goes back to its start before
    // the in tween plays.
    m_tweens.at(1)->Rewind();
    m_tweens.at(0)->Play();
}

void SkillSelectedText::OnTweenInEnd() { m_tweens.at(1)->Play(); }

void SkillSelectedText::OnTweenOutEnd() {
    for (const auto& tween : m_tweens) tween->Rewind();
    m_textMesh->Object().SetActive(false);
}

} // namespace vx::game
