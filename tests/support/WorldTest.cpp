#include "support/WorldTest.h"

#include "engine/platform/Device.h"

// The graphics driver keeps a few allocations for as long as it is loaded. Unloaded, they would count as our leaks.
extern "C" int dlclose(void*) { return 0; }

namespace vx {

WorldTest::WorldTest() {
    Device::Current().dataFolder = data.Path();
    ShareContent("layers.json");
}

void WorldTest::ShareContent(const std::filesystem::path& path) {
    create_directories((content.Path() / path).parent_path());
    copy(CONTENT_FOLDER / path, content.Path() / path, std::filesystem::copy_options::recursive);
}

void WorldTest::Open() {
    if (!std::exchange(m_open, true)) Content::Open(content.Path(), types);
}

GameObject& WorldTest::Spawn(std::string_view json, GameObject* parent) {
    Open();
    return Instantiate(Content::ParseTemplate(json), parent);
}

void WorldTest::StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) world.Step(Time::FIXED_STEP);
}

} // namespace vx
