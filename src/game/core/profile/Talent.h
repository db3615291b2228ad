#pragma once

#include "engine/base/Type.h"

namespace vx::game {

// How far the player has raised one talent.
struct Talent {
    static void Describe(TypeBuilder<Talent>& type);

    std::string m_key;
    int m_level = 0;
    bool m_unlocked = false;
};

} // namespace vx::game
