#pragma once

// The few things that nearly every widget of the front end does.

#include "game/core/audio/AudioClipBucket.h"
#include "game/core/profile/PlayerProfileData.h"

#include <functional>

namespace vx {
class GameObject;
} // namespace vx

namespace vx::game {

// The names in the UITransitionMessages that the front end's widgets send each other.
inline constexpr std::string_view PLAYER_COUNT_CHOSEN = "GameModeButton";
inline constexpr std::string_view MULTIPLAYER_SWITCHED = "GameModeMPButtonController";
inline constexpr std::string_view DUNGEON_CHOSEN = "GameModeDefinitionButtonController";
inline constexpr std::string_view PLAY_STARTED = "PlayGameButtonController";

inline constexpr float SCALE_IN_TRANSITION_TIME = 0.25f;

PlayerProfileData& Profile();
void SaveProfile();
// Changes a resource, saves, and tells the counters. False, with nothing changed, when it would go below zero.
bool AdjustResource(ResourceType type, int amount);

void Announce(std::string_view name);
void PlaySound(const Ref<AudioClip>& clip);
void PlaySound(const AudioClipBucket& bucket);
// With `confirmed` the popup has a confirm button.
void ShowPopup(std::string title, std::string message, std::function<void()> confirmed = {});
// A large text that rises from the anchor and fades.
void ShowGameMessage(GameObject& anchor, std::string text, float seconds = 1);
// Shows the object, and grows it from nothing.
void ScaleIn(GameObject& object);
// Turns a tile to face the player, like a card.
void RotateIn(GameObject& tile, float delay);
// Grows a dialog's frame out of the widget that opened it, into the middle of the screen.
void FlyIn(GameObject& frame, const GameObject& opener);

} // namespace vx::game
