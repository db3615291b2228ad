#pragma once

#include "engine/content/Content.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "support/ErrorCheck.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace vx {

// For tests of the engine: an empty headless world with the game's layers, and a content folder of its own. Add the
// types that the test needs to `types`, and its files with AddFile or ShareContent, before the first Open or Spawn.
class WorldTest : public testing::Test {
protected:
    WorldTest();

    void AddFile(const std::filesystem::path& file, std::string_view text) { content.Write(file, text); }
    // Copies a file or folder of the game's content, such as "shaders".
    void ShareContent(const std::filesystem::path& path);
    void Open();
    // An instance of the template that the text describes.
    GameObject& Spawn(std::string_view json, GameObject* parent = nullptr);

    void StepFrames(int count = 1);
    void StepSeconds(double seconds) { StepFrames(static_cast<int>(std::lround(seconds / Time::FIXED_STEP))); }

    ErrorCheck errors;
    TemporaryFolder content;
    TemporaryFolder data;
    TypeRegistry types;
    World world;

private:
    bool m_open = false;
};

MATCHER_P2(IsNear, expected, tolerance, "") { return Distance(arg, decltype(+arg)(expected)) <= tolerance; }

} // namespace vx

namespace glm {
template <int N> void PrintTo(const vec<N, float>& vector, std::ostream* out) {
    for (int axis = 0; axis < N; ++axis) *out << (axis == 0 ? "(" : ", ") << vector[axis];
    *out << ")";
}
} // namespace glm
