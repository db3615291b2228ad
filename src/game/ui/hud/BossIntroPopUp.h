#pragma once

#include "game/core/ui/DialogStackService.h"

namespace vx {
class Text;
}

namespace vx::game {

// A boss's title card. Its lines slide in from both sides, rest and slide on, and then it closes by itself.
class BossIntroPopUp final : public DialogController {
public:
    static void Describe(TypeBuilder<BossIntroPopUp>& type);

    Text& IntroText() const { return *m_introText; }
    Text& BossNameText() const { return *m_bossNameText; }

private:
    void OnEnable() override;
    Routine Play();

    Ref<Text> m_introText, m_bossNameText;
    Ref<GameObject> m_dividerImage;
    Ref<AudioClip> m_bossUIIntroAudioClip;
};

} // namespace vx::game
