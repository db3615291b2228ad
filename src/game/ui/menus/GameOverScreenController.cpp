/*
 * Fills the dialog that asks a dead player to continue or quit, and turns either press into a
 * single answer. Initialise writes the lives and zone and starts the frame growing. Both buttons
 * end in Answer, which empties both events before it closes the dialog and calls the chosen
 * listeners. Listeners therefore have to be added again for each showing.
 */
#include "game/ui/menus/GameOverScreenController.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioService.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/flow/GameService.h"
#include "game/flow/zones/ZoneController.h"
#include "game/flow/zones/ZoneService.h"

namespace vx::game {
namespace {

constexpr float GROW_SECONDS = 0.25f;

} // namespace

void GameOverScreenController::Describe(TypeBuilder<GameOverScreenController>& type) {
    type.Base<DialogController>()
        .Field("m_backgroundHolder", &GameOverScreenController::m_backgroundHolder)
        .Field("m_quitButton", &GameOverScreenController::m_quitButton)
        .Field("m_dungeonProgressText", &GameOverScreenController::m_dungeonProgressText)
        .Field("m_livesText", &GameOverScreenController::m_livesText)
        .Field("m_confirmAudioClip", &GameOverScreenController::m_confirmAudioClip)
        .Field("m_buttonPressAudioClip", &GameOverScreenController::m_buttonPressAudioClip)
        .Method("ContinuePressed", &GameOverScreenController::ContinuePressed)
        .Method("QuitGameButtonPressed", &GameOverScreenController::QuitGameButtonPressed);
}

void GameOverScreenController::Initialise(int lives) {
    const auto& zones = GetService<ZoneService>();
    m_livesText->SetText(lives == UNLIMITED_LIVES ? "LIVES: ∞" : fmt::format("LIVES: {}", lives));
    // A corridor counts as the room before it.
    const int zoneID = zones.CurrentZone()->ZoneID() >= 0 ? zones.CurrentZone()->ZoneID() : zones.LastGameZoneID();
    // In a corridor, where the zone's ID is negative, after zone 3 of 10 this reads "ZONE: 3 /
    // 10".
    m_dungeonProgressText->SetText(fmt::format("ZONE: {} / {}", zoneID, zones.NumTotalRealZones()));
    m_quitButton->SetActive(GetService<GameService>().PlayerProfile().m_ftueCompleted);
    m_backgroundHolder->SetLocalScale(Vec3(0));
    tween::Scale(*m_backgroundHolder, Vec3(1), GROW_SECONDS);
}

// The event is taken by value: the copy keeps its listeners after Continue and Quit are cleared,
// where a reference would be left empty.
void GameOverScreenController::Answer(Multicast<> answer, const Ref<AudioClip>& sound) {
    Continue.Clear();
    Quit.Clear();
    GetService<AudioService>().PlayOneShot2D(sound);
    // The dialog goes before the listeners run, so one that pushes a dialog of its own does not
    // have it popped here.
    GetService<DialogStackService>().Pop();
    answer();
}

} // namespace vx::game
