/*
 * Runs the screens on which reels offer skills, from the deal to the close. Show deals the reels
 * and starts Open, which each kind of screen fills in: the choice screens bring in a frame, reveal
 * their parts and count down, while the powerup screen waits for its one reel. A pick comes back
 * from a reel as two messages: the first locks the dealt reels, the second closes the screen. When
 * nobody presses, Open calls ButtonAction itself, so both ways of picking end on the same path.
 */
#include "game/progression/skills/SkillScreens.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Collections.h"
#include "engine/base/Describe.h"
#include "engine/scene/Random.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioService.h"
#include "game/core/messages/MessageService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/progression/results/PlayerLevelBarController.h"
#include "game/progression/skills/SkillButton.h"
#include "game/ui/hud/WidgetMotion.h"

namespace vx::game {

constexpr float REEL_GAP = 0.25f;
constexpr float REVEAL_DELAY = 0.2f;
constexpr float SCREEN_TRANSITION_TIME = 0.25f;
constexpr float SLASH_START_HEIGHT = 200;
constexpr float COUNTDOWN_SHOWN_FROM = 5;
constexpr float FALL_DELAY = 1;
constexpr float FALL_SECONDS = 1;
constexpr float ACTOR_HUD_VERTICAL_OFFSET = 140;

void SkillScreen::Describe(TypeBuilder<SkillScreen>& type) {
    type.Base<MatchDialog>()
        .Field("m_buttons", &SkillScreen::m_buttons)
        .Field("m_skillData", &SkillScreen::m_skillData)
        .Field("m_skillsHolder", &SkillScreen::m_skillsHolder)
        .Field("m_levelUpSlideInAudioClip", &SkillScreen::m_levelUpSlideInAudioClip)
        .Field("m_reelSpinAudioClipBucket", &SkillScreen::m_reelSpinAudioClipBucket);
}

// The registrations last for one pick, since OnSkillSelectionMade drops them. The screen has to be
// attached again before it can hear another.
void SkillScreen::AttachPlayer(IMatchPlayer& player) {
    MatchDialog::AttachPlayer(player);
    m_frameHolder->SetActive(false);
    m_messageService->RegisterListener<Messages::SkillSelectionPressed>(this, &SkillScreen::OnSkillSelectionPressed);
    m_messageService->RegisterListener<Messages::SkillSelectionMade>(this, &SkillScreen::OnSkillSelectionMade);
}

void SkillScreen::Show() {
    // A second Show would otherwise leave the first Open running, with its countdown pressing a
    // reel of the new deal.
    StopAllRoutines();
    ResetFrame();
    m_skillsHolder->SetActive(false);
    Deal();
    // Open and its followers take a reel from m_dealtReels without asking whether there is one, so
    // an empty deal must not get past this line.
    if (m_dealtReels.empty()) return Hide();
    StartRoutine(Open());
}

// The count of ids found so far is the next number to try, which works because SkillID runs from 0
// without gaps. The first number that is no SkillID ends the loop.
std::vector<SkillID> SkillScreen::Candidates() const {
    std::vector<SkillID> all;
    while (const auto id = EnumFromInt<SkillID>(Count(all))) all.push_back(*id);
    return all;
}

void SkillScreen::Deal() {
    std::vector<SkillID> candidates = Candidates();
    std::erase_if(candidates, [&](SkillID id) { return m_skillsService->SkillLimitReached(id, m_existingSkills); });
    m_dealtReels.clear();
    for (const Ref<SkillButton>& reel : m_buttons) {
        // Reels left over when the candidates run out are hidden and stay out of m_dealtReels.
        // With two candidates and three reels, the third is hidden, and neither StartReels nor the
        // countdown touches it.
        reel->Object().SetActive(!candidates.empty());
        if (candidates.empty()) continue;
        const SkillID id = Random::Pick(candidates);
        // Removes every entry with this id, so even a list that names a skill twice deals it to
        // one reel only.
        std::erase(candidates, id);
        m_dealtReels.push_back(reel);
        // The size already counts this reel, so three reels wait 0.25, 0.5 and 0.75 seconds and,
        // after equal spins, stop one after another.
        reel->Initialise(id, REEL_GAP * static_cast<float>(m_dealtReels.size()));
    }
}

void SkillScreen::StartReels() {
    for (const auto& reel : m_dealtReels) {
        reel->StartSlotMachine();
        m_audioService->PlayOneShot2D(m_reelSpinAudioClipBucket);
    }
}

// The pressed reel has closed its own input already. This closes the others, which could otherwise
// be pressed in the moment before SkillSelectionMade.
void SkillScreen::OnSkillSelectionPressed() {
    for (const auto& reel : m_dealtReels) reel->SetEnableInput(false);
}

void SkillScreen::OnSkillSelectionMade() {
    m_messageService->UnregisterListeners(this);
    Hide();
}

void SkillChoiceScreen::Describe(TypeBuilder<SkillChoiceScreen>& type) {
    type.Base<SkillScreen>()
        .Field("m_timeRemainingMesh", &SkillChoiceScreen::m_timeRemainingMesh)
        .Field("m_skillsRemainingMesh", &SkillChoiceScreen::m_skillsRemainingMesh)
        .Field("m_slashHolder", &SkillChoiceScreen::m_slashHolder)
        .Field("m_skillNamesHolder", &SkillChoiceScreen::m_skillNamesHolder);
}

// The text changes at once, but the flag is read only when Open has revealed the reels, so a call
// during the entrance still counts.
void SkillChoiceScreen::SetSkillsRemaining(int numSkills, bool multipleSkillsToPick) {
    m_multipleSkillsToPick = multipleSkillsToPick;
    m_skillsRemainingMesh->SetText(fmt::format("Skills to pick: {}", numSkills));
}

Routine SkillChoiceScreen::Open() {
    m_skillsRemainingMesh->Object().SetActive(false);
    m_timeRemainingMesh->Object().SetActive(false);
    m_slashHolder->SetActive(false);
    m_skillNamesHolder->SetActive(false);
    co_await Enter();

    m_audioService->PlayOneShot2D(m_levelUpSlideInAudioClip);
    HoldInput();
    // The move below runs from slashStart to wherever the holder stands now. Finishing a tween
    // left from an earlier opening puts the holder in its proper place first.
    tween::Complete(*m_slashHolder);
    m_slashHolder->SetActive(true);
    const Vec3 slashStart{-m_uiService->ScreenWidth(), SLASH_START_HEIGHT, 0};
    co_await Played(tween::LocalMove(*m_slashHolder, slashStart, SCREEN_TRANSITION_TIME).From().SetEase(Ease::InCubic));
    co_await Reveal(m_skillNamesHolder, REVEAL_DELAY);
    co_await Reveal(m_skillsHolder, REVEAL_DELAY);

    m_skillsRemainingMesh->Object().SetActive(m_multipleSkillsToPick);
    StartReels();
    co_await CountDown(SKILL_SELECT_TIME_LIMIT, [this](float seconds) { ShowTimeRemaining(seconds); });
    // If a reel was pressed just before the time ran out, every dealt reel has its input closed
    // and this press does nothing.
    Random::Pick(m_dealtReels)->ButtonAction();
}

// The text is rounded to the nearest second, but the limit is tested on the exact value: 5.2 reads
// 5 and stays hidden, while 4.6 reads 5 and is shown.
void SkillChoiceScreen::ShowTimeRemaining(float seconds) {
    m_timeRemainingMesh->SetText(fmt::format("Time Remaining: {}", std::lround(seconds)));
    m_timeRemainingMesh->Object().SetActive(seconds <= COUNTDOWN_SHOWN_FROM);
}

void SkillsScreenController::Describe(TypeBuilder<SkillsScreenController>& type) {
    type.Base<SkillChoiceScreen>().Field("m_levelbarController", &SkillsScreenController::m_levelbarController);
}

void SkillsScreenController::AttachPlayer(IMatchPlayer& player) {
    SkillChoiceScreen::AttachPlayer(player);
    Show();
    cue::Broadcast(PlayerLevelBarController::MESSAGE_NAME);
    // Comes after the broadcast, so that a shine the cue starts at once is stopped too.
    for (const auto& shine : m_levelbarController->GetComponentsInChildren<ShineEffect>()) shine->Stop();
}

Routine SkillsScreenController::Enter() {
    // The tween is made before the wait, so its own delay runs beside it and the sound falls on
    // the start of the drop. Made after the wait, it would take three seconds in all instead of
    // two.
    const Tween fall = tween::LocalMoveY(*m_frameHolder, m_uiService->ScreenHeight(), FALL_SECONDS)
                           .From()
                           .SetDelay(FALL_DELAY)
                           .SetEase(Ease::OutBounce);
    co_await Seconds(FALL_DELAY);
    m_audioService->PlayOneShot2D(m_slideInAudioClipBucket);
    co_await Played(fall);
}

// Only the ids come from this list; each reel takes the name, picture and skill from its own data.
std::vector<SkillID> SkillsScreenSelectionController::Candidates() const {
    std::vector<SkillID> listed;
    for (const SkillData& data : m_skillData->Skills()) listed.push_back(data.m_skill.m_skillID);
    return listed;
}

// The frame starts at the height of the player's HUD but at 0 across, not at the player's side.
Routine SkillsScreenSelectionController::Enter() { return GrowFrameFrom({0, ActorHudPosition().y, 0}); }

void SkillsScreenSelectionController::Hide() {
    // Ends the countdown, so it cannot press a reel while the frame shrinks. It has to precede
    // StartRoutine, or it would stop the closing as well.
    StopAllRoutines();
    m_audioService->PlayOneShot2D(m_slideOutAudioClipBucket);
    m_audioService->PlayOneShot2D(m_slideInAudioClipBucket);
    StartRoutine(CloseAfter(tween::Scale(*m_frameHolder, Vec3(0), SCALE_IN_TRANSITION_TIME)));
}

void PowerupScreenController::Describe(TypeBuilder<PowerupScreenController>& type) {
    type.Base<SkillScreen>().Field("m_skillsButtonBackgroundHolder",
                                   &PowerupScreenController::m_skillsButtonBackgroundHolder);
}

void PowerupScreenController::AttachPlayer(IMatchPlayer& player) {
    SkillScreen::AttachPlayer(player);
    Show();
}

// An untouched reel is pressed about 3.25 seconds after it starts: 0.25 of delay, 2 of spin and 1
// of SKILL_SELECT_TIME_LIMIT.
Routine PowerupScreenController::Open() {
    const Vec3 place = ActorHudPosition() + Vec3(0, ACTOR_HUD_VERTICAL_OFFSET, 0);
    m_frameHolder->SetLocalPosition(place);
    co_await GrowFrameFrom(place);

    m_audioService->PlayOneShot2D(m_levelUpSlideInAudioClip);
    HoldInput();
    m_skillsHolder->SetActive(true);
    StartReels();
    const Ref<SkillButton> reel = m_dealtReels.front();
    while (!reel->StartSlotMachineFinished()) co_await NextFrame();
    co_await Seconds(SKILL_SELECT_TIME_LIMIT);
    // ButtonAction would ignore a reel that the player has pressed, but the background would still
    // swell, so the routine ends before both.
    if (!reel->EnableInput()) co_return;
    Swell(*m_skillsButtonBackgroundHolder).SetEase(Ease::InOutSine).InRealTime();
    reel->ButtonAction();
}

} // namespace vx::game
