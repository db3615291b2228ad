/*
 * Keeps a table with one row of settings for each quality level and looks up the row of the
 * world's current level.
 */
#include "engine/render/Quality.h"

#include <algorithm>

namespace vx {
namespace {

constexpr std::array<Quality::Settings, Quality::LEVEL_COUNT> LEVELS{{
    {.resolution = 0.75f,
     .samples = 0,
     .shadowDetail = 0.25f,
     .shadowBlurs = 1,
     .lampsOnObjects = false,
     .bloom = false},
    {.resolution = 1, .samples = 4, .shadowDetail = 0.25f, .shadowBlurs = 2, .lampsOnObjects = true, .bloom = false},
    {.resolution = 1, .samples = 4, .shadowDetail = 0.5f, .shadowBlurs = 3, .lampsOnObjects = true, .bloom = true},
    {.resolution = 1.5f, .samples = 4, .shadowDetail = 0.5f, .shadowBlurs = 3, .lampsOnObjects = true, .bloom = true},
}};

} // namespace

// Current() uses the level as an index without checking it, so the clamping here keeps it inside
// the table: 7 becomes 3 and -1 becomes 0.
void Quality::SetLevel(int level) { World::Get<Quality>().m_level = std::clamp(level, 0, LEVEL_COUNT - 1); }

const Quality::Settings& Quality::Current() { return LEVELS[Level()]; }

} // namespace vx
