#pragma once

namespace vx::game {

// Energy is paid as PLAY is pressed, while the run is saved only once it has begun, seconds later, when the start can
// no longer be cancelled. The profile and the run are separate files, and the game can be stopped between the two.
// So the payment notes in the same write of the profile that its run has not begun (`m_startPaidFor`), and the note
// goes only once the run is on the disk, or once the player has given the start up. A note that a game finds as it
// comes home means a start that was stopped before its run began: with no run to resume, the energy comes back.

// The run is on the disk, or the player cancelled the start: the payment stands.
void SettlePaidStart();
// A paid start whose run was never saved is paid back, once. For the home screen, before it offers a saved run.
void RefundUnbegunStart();

} // namespace vx::game
