#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace vx {
class AudioClip;
class Image;
class Text;
} // namespace vx

namespace vx::game {

class XPData;

// What the player's character needs to rise through the player levels.
class CharacterData : public Asset {
public:
    static void Describe(TypeBuilder<CharacterData>& type);

    const XPData& MetaXPData() const;

private:
    Ref<XPData> m_xpData;
};

// The player's level, and how far the next one is. It can rack up a run's experience through every level gained.
class PlayerLevelBarController : public Component {
public:
    // The name in the UITransitionMessage that ends a rack-up, and that makes every bar show the profile's level.
    static constexpr std::string_view MESSAGE_NAME = "PlayerLevelBar";
    static void Describe(TypeBuilder<PlayerLevelBarController>& type);

    // Shows the current level and experience, and plans the rack-up.
    void Initialise(int currentXP, int dungeonXP, int currentLevel, int newLevel);
    void StartRackUp();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFilled();
    void Show(int level, int xp);
    int Threshold(int level) const;
    float ShareOfLevel(int level, int xp) const;

    Ref<Text> m_levelText;
    Ref<Image> m_sliderImageFill;
    Ref<CharacterData> m_characterData;
    Ref<AudioClip> m_xpRackUpAudioClip;
    int m_currentXPLevel = 0;
    int m_newXPLevel = 0;
    int m_newXP = 0; // counted from the start of the current level
};

} // namespace vx::game
