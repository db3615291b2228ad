#pragma once

#include "game/actors/ActorController.h"

namespace vx::game {

// The short green text over an actor to which something good has happened.
inline void ShowGoodNews(ActorController& actor, std::string text) {
    constexpr Color GREEN{0, 1, 0, 1};
    constexpr float SECONDS = 0.75f;
    actor.SetFloatingText(std::move(text), GREEN, SECONDS, FloatingTextQueue::Delayed);
}

} // namespace vx::game
