#pragma once

#include "game/core/profile/IPlayerProfileData.h"

namespace vx::game {

class PlayerProfileService;

struct GraphicSettingsProfileData : IPlayerProfileData {
    enum class GraphicPresets { Low, Mid, High, VeryHigh };
    static constexpr int GRAPHIC_PRESET_COUNT = 4;

    static void Describe(TypeBuilder<GraphicSettingsProfileData>& type);

    // Makes the preset the renderer's quality level.
    void ApplyGraphicSettings() const;
    // Goes on to the next preset, and applies it.
    void ToggleGraphicSetting();
    // Writes the store's graphics record to disk.
    static void SetGraphicPresets(PlayerProfileService& store);
    std::string PresetString() const; // "VERYHIGH"

    GraphicPresets m_graphicPreset = GraphicPresets::Mid;
    bool m_vignetteOn = true;
    bool m_colorGradingOn = true;
    bool m_bloomOn = true;
    bool m_depthOfFieldOn = false;
    bool m_castShadowsOn = true;
    int m_shadowMode = 0;
};

struct AudioServicePlayerProfileData : IPlayerProfileData {
    static void Describe(TypeBuilder<AudioServicePlayerProfileData>& type);

    bool m_soundFxEnabled = true;
    bool m_musicEnabled = true;
};

struct HapticServicePlayerProfileData : IPlayerProfileData {
    static void Describe(TypeBuilder<HapticServicePlayerProfileData>& type);

    bool m_enabled = false;
};

} // namespace vx::game
