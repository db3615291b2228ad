#pragma once

#include "engine/scene/Component.h"

namespace vx {
class AudioClip;
class Text;
} // namespace vx

namespace vx::game {

// A line of the settings screen that shows a value, and perhaps a switch.
class SettingsRow : public Component {
public:
    static void Describe(TypeBuilder<SettingsRow>& type);

    void Show(std::string value);
    void ShowSwitch(bool on);

private:
    Ref<Text> m_valueText;
    Ref<GameObject> m_onImage;
};

// Edits the player's name in the text input on its object.
class PlayerNameInputField : public Component {
public:
    static constexpr int MAX_NAME_LENGTH = 10;
    static void Describe(TypeBuilder<PlayerNameInputField>& type);

    void Load();
    void OnSelected();
    void SetPlayerName(std::string name);

private:
    void OnEnable() override { Load(); }

    Ref<AudioClip> m_selectedAudioClip, m_confirmAudioClip;
};

// Opens a mail to the developers, or their feedback form.
class ContactDevelopersButtonController : public Component {
public:
    static void Describe(TypeBuilder<ContactDevelopersButtonController>& type);

    void ContactDevelopersPressed();
    void OpenSurveyLink();

private:
    std::string m_supportAddress;
    std::string m_surveyURL;
    Ref<AudioClip> m_buttonPressedAudioClip;
};

} // namespace vx::game
