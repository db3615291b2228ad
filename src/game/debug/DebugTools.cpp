/*
 * Holds small, separate debug tools: a cheat screen with the button that opens it, a dungeon
 * picker, a network readout and a screenshot key. They share no state with each other and work
 * through the game's services, the network and the renderer. The readout and the screenshot run as
 * routines, because both have to wait between steps.
 */
#include "game/debug/DebugTools.h"

#include "engine/content/Content.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/replication/Network.h"
#include "engine/ui/Text.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/GameService.h"

namespace vx::game {
namespace {

// The counters start over with each session.
std::uint64_t BitsSince(std::uint64_t bytesBefore, std::uint64_t bytes) {
    // The min keeps the unsigned subtraction from wrapping. From 1000 to 1250 bytes gives 2000
    // bits; after a restart, from 1000 to 200 gives 0.
    return (bytes - std::min(bytesBefore, bytes)) * 8;
}

} // namespace

void CheatButtonController::Describe(TypeBuilder<CheatButtonController>& type) {
    type.Field("m_cheatsScreen", &CheatButtonController::m_cheatsScreen)
        .Method("OnPress", &CheatButtonController::OnPress);
}

void CheatButtonController::OnPress() {
    // An object without a CheatsScreenController is left as it is.
    if (m_cheatsScreen->GetComponent<CheatsScreenController>())
        m_cheatsScreen->SetActive(!m_cheatsScreen->IsActiveSelf());
}

void CheatsScreenController::Describe(TypeBuilder<CheatsScreenController>& type) {
    type.Field("m_skipFTUEButton", &CheatsScreenController::m_skipFTUEButton)
        .Method("OnButtonPress", &CheatsScreenController::OnButtonPress)
        .Method("SkipFTUEPressed", &CheatsScreenController::SkipFTUEPressed);
}

void CheatsScreenController::OnEnable() {
    // Decided on each enabling, so the button is gone when the screen is opened again after the
    // tutorial flag was set.
    m_skipFTUEButton->SetActive(!m_uiService->PlayerProfileService().Load<PlayerProfileData>().m_ftueCompleted);
}

void CheatsScreenController::SkipFTUEPressed() {
    auto& profile = m_uiService->PlayerProfileService().Load<PlayerProfileData>();
    // Sets the flag and tests its old value in one step. If it was already set, nothing is saved,
    // no game is quit and the screen stays open.
    if (std::exchange(profile.m_ftueCompleted, true)) return;
    // Saved before the transition starts, so the flag is stored by the time its callback quits the
    // game.
    m_uiService->PlayerProfileService().Save(profile);
    // Outside a game there is nothing to quit, and nobody would open the transition again.
    if (Network::IsRunning()) m_uiService->TransitionClose([] { GetService<GameService>().QuitGame(); });
    Object().SetActive(false);
}

void DebugSelectDungeonController::Describe(TypeBuilder<DebugSelectDungeonController>& type) {
    type.Field("m_path", &DebugSelectDungeonController::m_path)
        .Field("m_textMesh", &DebugSelectDungeonController::m_textMesh)
        .Method("ChangeSelectedDungeon", &DebugSelectDungeonController::ChangeSelectedDungeon);
}

void DebugSelectDungeonController::Select(int index) {
    LogInfo("{}", m_path);
    // Listed anew on each call, so the index refers to the content as it is now.
    const std::vector<std::string> dungeons = Content::List(m_path);
    // An index outside the list becomes NONE, which also keeps the lookups below within bounds.
    m_selectedDungeon = HasIndex(dungeons, index) ? index : NONE;
    if (m_selectedDungeon == NONE) return m_textMesh->SetText("Selected Dungeon: N/A");
    // Shows the bare file name: "Dungeons/Crypt.prefab" would appear as "Crypt". The log line
    // below keeps the full entry.
    m_textMesh->SetText("Selected Dungeon: " + std::filesystem::path(dungeons[index]).stem().string());
    LogInfo("{}", dungeons[index]);
}

void DebugPerformanceMetricsHudController::Describe(TypeBuilder<DebugPerformanceMetricsHudController>& type) {
    type.Field("_text", &DebugPerformanceMetricsHudController::m_text);
}

Routine DebugPerformanceMetricsHudController::Measure() {
    m_text->SetText({});
    while (true) {
        // Both counters are read before the wait and again after it, so the difference covers
        // about one second and reads as bits per second.
        const std::uint64_t received = Network::BytesReceived();
        const std::uint64_t sent = Network::BytesSent();
        // Real time, so the interval does not depend on the speed of the game clock.
        co_await RealSeconds(1);
        // Without a server connection the text is emptied, so no old figures stay on screen.
        m_text->SetText(Network::ServerConnection() ? fmt::format("Ping: {} In: {} Out: {}", Network::Ping(),
                                                                  BitsSince(received, Network::BytesReceived()),
                                                                  BitsSince(sent, Network::BytesSent()))
                                                    : std::string());
    }
}

void AssertController::Describe(TypeBuilder<AssertController>& type) {
    type.Field("m_assertPopup", &AssertController::m_assertPopup);
}

std::filesystem::path CameraScreenCaptureComponent::NextFile() {
    // Takes the first free number from 1 up, so gaps are filled: with files 1 and 3 present, the
    // next is 2. Existing files are not overwritten.
    for (int number = 1;; ++number) {
        auto file = Device::Current().dataFolder / "Screenshots" / fmt::format("Screenshot{}.tga", number);
        if (!exists(file)) return file;
    }
}

void CameraScreenCaptureComponent::LateUpdate() {
    // Without a renderer the key does nothing, as Capture uses the renderer without a check.
    if (Input::KeyPressed("F12") && Renderer::Find()) StartRoutine(Capture());
}

Routine CameraScreenCaptureComponent::Capture() {
    // The picture is taken only after the frame has ended, not in the middle of LateUpdate.
    co_await EndOfFrame();
    const std::filesystem::path file = NextFile();
    // NextFile also works while the folder is missing, since no file exists then, but saving needs
    // it. An existing folder is no error.
    create_directories(file.parent_path());
    // A camera on the same object limits the picture to what that camera sees; otherwise the
    // renderer captures without one.
    const Ref<Camera> camera = GetComponent<Camera>();
    (camera ? Renderer::Find()->Capture(*camera) : Renderer::Find()->Capture()).SaveTga(file);
    LogInfo("Saved {}", file.string());
}

} // namespace vx::game
