#pragma once

// The slot machines on which a player picks a skill. They announce the pick on the bus; giving it is up to whoever
// pushes one.

#include "game/progression/MatchDialog.h"
#include "game/progression/skills/Skills.h"

namespace vx {
class Text;
}

namespace vx::game {

class SkillButton;

// Deals a different skill to each of its reels, takes one pick, and closes.
class SkillScreen : public MatchDialog {
public:
    static void Describe(TypeBuilder<SkillScreen>& type);

    void AttachPlayer(IMatchPlayer& player) override;
    // With fewer skills to draw than reels, the rest stay hidden; with none, the screen closes.
    void Show();

protected:
    virtual std::vector<SkillID> Candidates() const;
    virtual Routine Open() = 0;
    void StartReels();

    Ref<SkillsArrayData> m_skillData;
    Ref<GameObject> m_skillsHolder;
    Ref<AudioClip> m_levelUpSlideInAudioClip;
    std::vector<Ref<SkillButton>> m_dealtReels;

private:
    void Deal();
    void OnSkillSelectionPressed();
    void OnSkillSelectionMade();

    ServiceRef<SkillsService> m_skillsService;
    std::vector<Ref<SkillButton>> m_buttons;
    Ref<AudioClip> m_reelSpinAudioClipBucket;
    std::vector<Skill> m_existingSkills;
};

// Three reels, and a countdown that picks for a player who does not.
class SkillChoiceScreen : public SkillScreen {
public:
    static constexpr float SKILL_SELECT_TIME_LIMIT = 10;

    static void Describe(TypeBuilder<SkillChoiceScreen>& type);

    void SetSkillsRemaining(int numSkills, bool multipleSkillsToPick);

protected:
    // Brings the empty frame on to the screen.
    virtual Routine Enter() = 0;

private:
    Routine Open() final;
    void ShowTimeRemaining(float seconds);

    Ref<Text> m_timeRemainingMesh, m_skillsRemainingMesh;
    Ref<GameObject> m_slashHolder, m_skillNamesHolder;
    bool m_multipleSkillsToPick = false;
};

// Falls in from above, and draws from all skills.
class SkillsScreenController : public SkillChoiceScreen {
public:
    static void Describe(TypeBuilder<SkillsScreenController>& type);

    void AttachPlayer(IMatchPlayer& player) override;

private:
    Routine Enter() override;

    Ref<GameObject> m_levelbarController;
};

// Grows out of the player, and draws from a list of its own. It waits for Show, so that the list can be set first.
class SkillsScreenSelectionController : public SkillChoiceScreen {
public:
    void SetSkillArrayData(SkillsArrayData& skills) { m_skillData = skills; }
    void Hide() override;

private:
    std::vector<SkillID> Candidates() const override;
    Routine Enter() override;
};

// One reel over the player's head, which picks itself.
class PowerupScreenController : public SkillScreen {
public:
    static constexpr float SKILL_SELECT_TIME_LIMIT = 1;

    static void Describe(TypeBuilder<PowerupScreenController>& type);

    void AttachPlayer(IMatchPlayer& player) override;

private:
    Routine Open() override;

    Ref<GameObject> m_skillsButtonBackgroundHolder;
};

} // namespace vx::game
