/*
 * Names the fields of the graphics, audio and haptics records and turns the graphics preset into a
 * renderer quality level. Toggling changes the record in memory and the renderer at once. Writing
 * to disk is a separate step that goes through the profile store.
 */
#include "game/core/profile/SettingsRecords.h"

#include "engine/render/Quality.h"
#include "game/core/profile/PlayerProfileService.h"

namespace vx::game {

void GraphicSettingsProfileData::Describe(TypeBuilder<GraphicSettingsProfileData>& type) {
    type.Field("m_graphicPreset", &GraphicSettingsProfileData::m_graphicPreset)
        .Field("m_vignetteOn", &GraphicSettingsProfileData::m_vignetteOn)
        .Field("m_colorGradingOn", &GraphicSettingsProfileData::m_colorGradingOn)
        .Field("m_bloomOn", &GraphicSettingsProfileData::m_bloomOn)
        .Field("m_depthOfFieldOn", &GraphicSettingsProfileData::m_depthOfFieldOn)
        .Field("m_castShadowsOn", &GraphicSettingsProfileData::m_castShadowsOn)
        .Field("m_shadowMode", &GraphicSettingsProfileData::m_shadowMode);
}

// The enumerator's position is the level number, Low 0 up to VeryHigh 3, so reordering the presets
// changes what each one sets.
void GraphicSettingsProfileData::ApplyGraphicSettings() const { Quality::SetLevel(static_cast<int>(m_graphicPreset)); }

void GraphicSettingsProfileData::ToggleGraphicSetting() {
    // The remainder wraps the last preset round to the first: VeryHigh gives (3 + 1) % 4 = 0,
    // which is Low. GRAPHIC_PRESET_COUNT must match the number of presets, or a new one at the end
    // is never reached.
    m_graphicPreset = static_cast<GraphicPresets>((static_cast<int>(m_graphicPreset) + 1) % GRAPHIC_PRESET_COUNT);
    ApplyGraphicSettings();
}

// Static, and no record is passed in, so changes made to a separate copy are not what gets saved.
void GraphicSettingsProfileData::SetGraphicPresets(PlayerProfileService& store) {
    store.Save<GraphicSettingsProfileData>();
}

std::string GraphicSettingsProfileData::PresetString() const {
    std::string name(EnumName(m_graphicPreset));
    for (char& letter : name) letter = static_cast<char>(std::toupper(letter));
    return name;
}

void AudioServicePlayerProfileData::Describe(TypeBuilder<AudioServicePlayerProfileData>& type) {
    type.Field("m_soundFxEnabled", &AudioServicePlayerProfileData::m_soundFxEnabled)
        .Field("m_musicEnabled", &AudioServicePlayerProfileData::m_musicEnabled);
}

void HapticServicePlayerProfileData::Describe(TypeBuilder<HapticServicePlayerProfileData>& type) {
    type.Field("m_enabled", &HapticServicePlayerProfileData::m_enabled);
}

} // namespace vx::game
