#pragma once

#include "game/progression/skills/Skills.h"

namespace vx {
class Image;
class Text;
class TweenAnimation;
} // namespace vx

namespace vx::game {

namespace Messages {
struct SkillSelectionMade;
}

// The window beside a reel in which the skills' names roll by.
class SkillNameRouletteController : public Component {
public:
    static void Describe(TypeBuilder<SkillNameRouletteController>& type);

    Text& SkillNameTextMesh() const { return *m_skillNameMesh; }

private:
    Ref<Text> m_skillNameMesh;
};

// One reel of a skill screen. It spins through random skills and stops on its own; pressed at any time, it announces
// that one with SkillSelectionPressed and, a moment later, SkillSelectionMade.
class SkillButton : public Component {
public:
    static constexpr float BUTTON_PRESS_TIMER = 0.5f;

    static void Describe(TypeBuilder<SkillButton>& type);

    // Shows a random skill, and takes presses for `id`.
    void Initialise(SkillID id, float slotMachineDelay);
    void StartSlotMachine();
    bool StartSlotMachineFinished() const { return m_slotMachineFinished; }
    void ButtonAction();

    const Skill& DrawnSkill() const { return m_skill; }
    bool EnableInput() const { return m_enableInput; }
    void SetEnableInput(bool enable) { m_enableInput = enable; }

private:
    Routine Spin();
    Routine Announce();
    void ShowRandomSkill();
    void ShowSkill(const SkillData& data);
    void SetStripHeight(float y);
    void ShowRollingName(bool show);

    Ref<SkillNameRouletteController> m_roulleteName; // optional: it takes the place of m_textMesh
    Ref<Text> m_textMesh;
    Ref<GameObject> m_containerRectTransform, m_skillBackgroundHolder;
    Ref<Image> m_uiImage;
    Ref<SkillsArrayData> m_skillsData;
    Ref<AudioClip> m_reelStopAudioClipBucket, m_confirmChoiceAudioClip;

    Skill m_skill;
    float m_slotMachineDelay = 0;
    float m_scrollSpeed = 3000; // canvas units a second; it rises with every turn, also from one spin to the next
    bool m_slotMachineFinished = false;
    bool m_enableInput = false;
};

// Flashes the name and the description of each skill that is picked.
class SkillSelectedText : public Component {
public:
    static void Describe(TypeBuilder<SkillSelectedText>& type);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSkillSelectionMade(const Messages::SkillSelectionMade& message);
    void OnTweenInEnd();
    void OnTweenOutEnd();

    Ref<Text> m_textMesh;
    std::vector<Ref<TweenAnimation>> m_tweens; // in, then out
    Ref<SkillsArrayData> m_skillsData;
};

} // namespace vx::game
