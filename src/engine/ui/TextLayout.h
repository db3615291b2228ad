#pragma once

#include "engine/base/Math.h"

#include <string>

namespace vx {

struct TextRules {
    Vec2 room;
    float size = 0;
    float minSize = 0; // the text shrinks this far to fit the room
    float lineSpacing = 1;
    float align = 0; // of each line: 0 is left, 1 is right
    bool wrap = false;
    bool markup = false;

    bool operator==(const TextRules&) const = default;
};

// A text broken into lines and set letter by letter. It needs no graphics context.
struct TextLayout {
    struct Letter {
        char32_t code;
        std::optional<Color> color;
        Vec2 pen; // on the baseline, from the top left of the block
    };

    static TextLayout Of(std::string_view text, const TextRules& rules);

    std::vector<Letter> letters;
    Vec2 extent;
    float fontSize = 0;
    int lineCount = 0;
};

std::string WithoutMarkup(std::string_view text);
// Broken sequences become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

} // namespace vx
