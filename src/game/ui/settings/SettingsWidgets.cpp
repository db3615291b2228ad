/*
 * Holds the small parts of the settings screen: rows that show a value or a switch, the entry for
 * the player's name, and the buttons that open a mail or a web page. Name entries keep no name of
 * their own; they read it from the profile, and a change in one makes them all read it again.
 */
#include "game/ui/settings/SettingsWidgets.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "game/ui/frontend/MenuTools.h"

namespace vx::game {
namespace {

// In 16-bit units, as phones' keyboards count.
int LengthOf(std::string_view name) {
    // A character above 0xFFFF takes two units. Five such emoji count as 10 and still fit
    // MAX_NAME_LENGTH; a sixth makes 12 and is refused.
    int length = 0;
    for (const char32_t code : DecodeUtf8(name)) length += code > 0xffff ? 2 : 1;
    return length;
}

// Mail programs do not read a "+" as a blank.
std::string MyEscapeURL(std::string_view text) {
    // Turns "A+B", as EscapeUrl may write "A B", into "A%20B". A plus sign typed in the text must
    // therefore already be a hex code when it gets here.
    std::string escaped;
    for (const char letter : EscapeUrl(text)) escaped += letter == '+' ? "%20" : std::string(1, letter);
    return escaped;
}

void SendEmail(std::string_view address, std::string_view subject, std::string_view body) {
    // Subject and body are escaped so that a blank or an "&" in them can't end the field early.
    // The address goes in as it is configured.
    Device::Current().OpenUrl(
        fmt::format("mailto:{}?subject={}&body={}", address, MyEscapeURL(subject), MyEscapeURL(body)));
}

} // namespace

void SettingsRow::Describe(TypeBuilder<SettingsRow>& type) {
    type.Field("m_valueText", &SettingsRow::m_valueText).Field("m_onImage", &SettingsRow::m_onImage);
}

void SettingsRow::Show(std::string value) { m_valueText->SetText(std::move(value)); }

void SettingsRow::ShowSwitch(bool on) {
    Show(on ? "ON" : "OFF");
    // Show alone leaves the image as it is, so a row that just shows a value, such as the
    // camera's, has no use for m_onImage.
    m_onImage->SetActive(on);
}

void PlayerNameInputField::Describe(TypeBuilder<PlayerNameInputField>& type) {
    type.Field("m_selectedAudioClip", &PlayerNameInputField::m_selectedAudioClip)
        .Field("m_confirmAudioClip", &PlayerNameInputField::m_confirmAudioClip)
        .Method("OnSelected", &PlayerNameInputField::OnSelected)
        .Method("SetPlayerName", &PlayerNameInputField::SetPlayerName);
}

void PlayerNameInputField::Load() { GetComponent<TextInput>()->SetText(Profile().m_name); }

void PlayerNameInputField::OnSelected() { PlaySound(m_selectedAudioClip); }

void PlayerNameInputField::SetPlayerName(std::string name) {
    // Leaving the entry without a change neither saves nor plays the confirm sound.
    if (name == Profile().m_name) return;
    if (LengthOf(name) > MAX_NAME_LENGTH) {
        ShowPopup("Error", "The name you've entered is too long. It must be 10 characters or fewer.");
    } else {
        Profile().m_name = std::move(name);
        SaveProfile();
        PlaySound(m_confirmAudioClip);
    }
    // Runs after a refusal too, where it replaces the overlong text with the stored name. Other
    // entries for the name are brought into line as well.
    for (const auto& field : FindComponents<PlayerNameInputField>()) field->Load();
}

void ContactDevelopersButtonController::Describe(TypeBuilder<ContactDevelopersButtonController>& type) {
    type.Field("m_supportAddress", &ContactDevelopersButtonController::m_supportAddress)
        .Field("m_surveyURL", &ContactDevelopersButtonController::m_surveyURL)
        .Field("m_buttonPressedAudioClip", &ContactDevelopersButtonController::m_buttonPressedAudioClip)
        .Method("ContactDevelopersPressed", &ContactDevelopersButtonController::ContactDevelopersPressed)
        .Method("OpenSurveyLink", &ContactDevelopersButtonController::OpenSurveyLink);
}

void ContactDevelopersButtonController::ContactDevelopersPressed() {
    PlaySound(m_buttonPressedAudioClip);
    SendEmail(m_supportAddress, "Vexhollow - Contact the Developers", "");
}

void ContactDevelopersButtonController::OpenSurveyLink() {
    PlaySound(m_buttonPressedAudioClip);
    Device::Current().OpenUrl(m_surveyURL);
}

} // namespace vx::game
