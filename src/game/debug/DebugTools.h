#pragma once

// Small tools for developers and testers. Nothing in the game depends on them.

#include "game/core/ui/GenericPopupController.h"

#include <filesystem>

namespace vx::game {

// Shows and hides the cheats screen.
class CheatButtonController : public Component {
public:
    static void Describe(TypeBuilder<CheatButtonController>& type);

    void OnPress();

private:
    Ref<GameObject> m_cheatsScreen;
};

class CheatsScreenController : public Component {
public:
    static void Describe(TypeBuilder<CheatsScreenController>& type);

    void OnButtonPress() { Object().SetActive(false); }
    void SkipFTUEPressed();

private:
    void OnEnable() override;

    ServiceRef<UserInterfaceService> m_uiService;
    Ref<GameObject> m_skipFTUEButton;
};

// Steps a label through the dungeons in a content folder.
class DebugSelectDungeonController : public Component {
public:
    static void Describe(TypeBuilder<DebugSelectDungeonController>& type);

    void ChangeSelectedDungeon() { Select(m_selectedDungeon + 1); }

private:
    static constexpr int NONE = -1;

    void Start() override { Select(NONE); }
    void Select(int index);

    std::string m_path;
    Ref<Text> m_textMesh;
    int m_selectedDungeon = NONE;
};

// On a client: the ping, and the bits per second that come from the host and go to it.
class DebugPerformanceMetricsHudController : public Component {
public:
    static void Describe(TypeBuilder<DebugPerformanceMetricsHudController>& type);

private:
    void OnEnable() override { StartRoutine(Measure()); }
    void OnDisable() override { StopAllRoutines(); }
    Routine Measure();

    Ref<Text> m_text;
};

class AssertPopupController : public GenericPopupController {};

class AssertController : public Component {
public:
    static void Describe(TypeBuilder<AssertController>& type);

private:
    Ref<AssertPopupController> m_assertPopup;
};

// F12 writes what the camera on this object sees into the data folder. On an object without a camera, such as the root
// of the interface, which lives from the first scene on, it writes the screen as the player sees it.
class CameraScreenCaptureComponent : public Component {
public:
    // The first name that is free.
    static std::filesystem::path NextFile();

private:
    void LateUpdate() override;
    Routine Capture();
};

} // namespace vx::game
