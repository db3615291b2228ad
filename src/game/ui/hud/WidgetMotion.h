#pragma once

// How the widgets of a match make their entrance and draw the eye.

#include "engine/tween/Tween.h"

#include <string_view>

namespace vx::game {

// The names in the UITransitionMessages of a match. Widgets start hidden, and show themselves on hearing theirs.
namespace cue {
inline constexpr std::string_view PLAYERS_READY = "HUDWaitingForPlayers";
inline constexpr std::string_view DUNGEON_GUIDE = "HUDDungeonGuide";
inline constexpr std::string_view COINS = "InGameCoinsHolder";
inline constexpr std::string_view ADVENTURE_COINS = "InGameAdventureCoinsHolder";
inline constexpr std::string_view SPECIAL_BUTTON = "SpecialMoveButtonController";
inline constexpr std::string_view JOYSTICK = "FloatingJoystick";
inline constexpr std::string_view TUTORIAL_TEXT = "FTUE3DTextController";
inline constexpr std::string_view SHOP_KILL_BAR = "ShopKillBar";
inline constexpr std::string_view BOSS_BAR = "BossHealthBar";
inline constexpr std::string_view HAND_MODE = "ContextGameButtonController";

void Broadcast(std::string_view name);
} // namespace cue

// Ends the object's tweens and gives it scale 1.
void SettleScale(GameObject& object);
// Swells once by `amount` and returns to scale 1, however the last swell was cut short.
Tween Swell(GameObject& object, float amount = 1, float seconds = 0.5f);
// Grows from nothing to scale 1.
Tween GrowIn(GameObject& object, float seconds);

enum class ScreenEdge { Left, Right };
// Waits beyond the edge that the widget stands at, and then slides to its place.
Tween SlideIn(GameObject& widget, ScreenEdge edge, float delay);

} // namespace vx::game
