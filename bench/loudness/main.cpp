// Prints how loud each kind of sound is in play, as the table in docs/content.md, and each sound that sticks out.

#include "drive/Driver.h"
#include "drive/SoundLevels.h"
#include "support/TemporaryFolder.h"

namespace vx::game {
namespace {

// The size of the literal includes its closing null, hence the 1. The result is a view into the
// level's path, so it holds only while that string stays put.
std::string_view Name(const SoundLevel& level) { return std::string_view(level.path).substr(sizeof "sounds/" - 1); }

// A music track is a group of its own under its full name; an effect called "a/b/c" falls under
// "a/b".
std::string_view Folder(const SoundLevel& level) {
    const std::string_view name = Name(level);
    return level.music ? name : name.substr(0, name.rfind('/'));
}

// The music by its integrated loudness and its loudest 3 s, the effects by their loudest 400 ms.
void PrintTable(std::vector<SoundLevel> levels) {
    // Sorted before grouping, so that each folder's list runs from quietest to loudest, and the
    // pointers taken next stay right.
    std::ranges::sort(levels, {}, [](const SoundLevel& level) { return level.loudness.momentary; });
    std::map<std::string_view, std::vector<const SoundLevel*>> byFolder;
    for (const SoundLevel& level : levels) byFolder[Folder(level)].push_back(&level);

    fmt::print("| sounds | integrated | short-term |\n|---|---|---|\n");
    for (const SoundLevel& level : levels) {
        if (level.music) {
            fmt::print("| {} | {:.1f} | {:.1f} |\n", Name(level), level.loudness.integrated, level.loudness.shortTerm);
        }
    }
    fmt::print("\n| sounds | quietest | median | loudest |\n|---|---|---|---|\n");
    for (const auto& [folder, sorted] : byFolder) {
        if (sorted.front()->music) continue;
        const auto momentary = [](const SoundLevel* level) { return level->loudness.momentary; };
        // The median of an even number is the upper of the middle two: of four sounds, the third.
        fmt::print("| {} | {:.1f} | {:.1f} | {:.1f} ({}) |\n", folder, momentary(sorted.front()),
                   momentary(sorted[sorted.size() / 2]), momentary(sorted.back()),
                   Name(*sorted.back()).substr(folder.size() + 1));
    }
    fmt::print("\nOf their energy above 8 kHz:");
    // This moves the levels about, so the pointers and names in byFolder must not be used from
    // here on.
    std::ranges::sort(levels, std::greater(), &SoundLevel::trebleShare);
    for (const SoundLevel& level : levels) {
        // Shares are fractions, so the limit is 0.1 %.
        if (level.trebleShare > 0.001f) fmt::print(" {} {:.1f} %,", Name(level), 100 * level.trebleShare);
    }
    fmt::print(" the rest less.\n");
}

} // namespace
} // namespace vx::game

int main() {
    using namespace vx;
    // Declared before the driver, so that the folder outlasts it.
    TemporaryFolder data;
    game::Options options = game::Driver::DefaultOptions();
    options.dataFolder = data.Path();
    options.firstScene = "";
    game::Driver driver(options);
    game::PrintTable(game::MeasureSoundLevels());
}
