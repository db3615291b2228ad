/*
 * Loads the saved numbers once, on construction, and then answers from memory. A change updates
 * the map and rewrites the whole file.
 */
#include "engine/platform/Preferences.h"

#include "engine/base/Codec.h"
#include "engine/base/Files.h"
#include "engine/platform/Device.h"

namespace vx {
namespace {

std::filesystem::path File() { return Device::Current().dataFolder / "Preferences.json"; }

} // namespace

Preferences::Preferences() {
    try {
        Reader reader;
        // A missing file is no error and leaves the map empty. One that cannot be read or parsed
        // costs a warning, and callers then get their fallbacks.
        if (exists(File())) m_values = ReadValue<decltype(m_values)>(Node::Parse(ReadFile(File()), File()), reader);
    } catch (const std::exception& error) {
        LogWarning("using the default preferences: {}", error.what());
    }
}

int Preferences::GetInt(const std::string& key, int fallback) {
    const auto& values = World::Get<Preferences>().m_values;
    const auto entry = values.find(key);
    return entry == values.end() ? fallback : entry->second;
}

void Preferences::SetInt(const std::string& key, int value) {
    auto& values = World::Get<Preferences>().m_values;
    values[key] = value;
    Json json = Json::Object();
    for (const auto& [name, number] : values) json.Set(name, number);
    // The data folder may not exist yet when the first preference is saved.
    create_directories(File().parent_path());
    WriteFile(File(), json.Dump(true));
}

} // namespace vx
