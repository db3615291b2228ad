// Prints how loud each kind of sound is in play, as the table in docs/content.md.

#include "drive/Driver.h"
#include "drive/SoundLevels.h"
#include "support/TemporaryFolder.h"

namespace vx::game {
namespace {

float Median(std::vector<float> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void PrintTable(const std::vector<SoundLevel>& levels) {
    std::map<std::string, std::vector<float>> byFolder;
    std::vector<float> effects, tunes;
    for (const SoundLevel& level : levels) {
        const std::string folder = level.path.substr(0, level.path.rfind('/'));
        byFolder[level.music ? level.path : folder].push_back(level.loudness);
        (level.music ? tunes : effects).push_back(level.loudness);
    }
    fmt::print("| sounds | group | quietest | median | loudest |\n|---|---|---|---|---|\n");
    for (const auto& [name, loudness] : byFolder) {
        const bool music = name.starts_with("sounds/music");
        fmt::print("| {} | {} | {:.1f} | {:.1f} | {:.1f} |\n", name.substr(std::string_view("sounds/").size()),
                   music ? "music" : "effects", std::ranges::min(loudness), Median(loudness),
                   std::ranges::max(loudness));
    }
    fmt::print("\nThe music's median is {:.1f} dB under the effects', and its tracks lie within {:.1f} dB of each "
               "other.\n",
               Median(effects) - Median(tunes), std::ranges::max(tunes) - std::ranges::min(tunes));
}

} // namespace
} // namespace vx::game

int main() {
    using namespace vx;
    TemporaryFolder data;
    game::Options options = game::Driver::DefaultOptions();
    options.dataFolder = data.Path();
    options.firstScene = "";
    game::Driver driver(options);
    game::PrintTable(game::MeasureSoundLevels());
}
