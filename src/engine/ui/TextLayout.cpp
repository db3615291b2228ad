/*
 * Breaks a UTF-8 text into lines and gives its letters pen positions, shrinking the font until the
 * block fits its room or the smallest size is reached. ReadLetters decodes the text and turns
 * colour tags into colours on the letters; BreakLines cuts that one array into spans and sets x in
 * place, so a smaller attempt overwrites the last. Once the size is settled, the letters are
 * copied out with alignment and baseline applied.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Typeface.h"

#include <bit>
#include <span>

namespace vx {
namespace {

using Letter = TextLayout::Letter;

constexpr char32_t REPLACEMENT = 0xfffd;
constexpr float SHRINK_STEP = 0.95f;
// Given to the wrapping width and the fit test alike, so that a line let through by one is not
// refused by the other.
constexpr float TOLERANCE = 0.5f;

// Applies a tag's text (without its angle brackets) to the open colours; false when it is no tag of ours.
bool ApplyTag(std::string_view tag, std::vector<Color>& colors) {
    if (tag == "/color") {
        if (!colors.empty()) colors.pop_back();
        return true;
    }
    // A bare "#..." works like "color=#...", while "color=red" lacks the '#' and stays in the
    // text.
    if (constexpr std::string_view PREFIX = "color="; tag.starts_with(PREFIX)) tag.remove_prefix(PREFIX.size());
    const std::optional<Color> color = tag.starts_with('#') ? Color::FromHex(tag) : std::nullopt;
    if (color) colors.push_back(*color);
    return color.has_value();
}

std::vector<Letter> ReadLetters(std::string_view text, bool markup) {
    const std::u32string codes = DecodeUtf8(text);
    std::vector<Letter> letters;
    std::vector<Color> colors;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // In "a < b </color>" the first '<' pairs with the only '>', which makes no tag, so it
        // stays a letter and the second '<' gets its turn.
        const std::size_t close = markup && codes[i] == '<' ? codes.find('>', i) : codes.npos;
        if (close != codes.npos && ApplyTag(EncodeUtf8(codes.substr(i + 1, close - i - 1)), colors)) {
            i = close;
        } else if (codes[i] != '\r') {
            const char32_t code = codes[i] == '\t' ? U' ' : codes[i];
            letters.push_back({code, colors.empty() ? std::nullopt : std::optional(colors.back())});
        }
    }
    return letters;
}

struct Line {
    std::span<Letter> letters;
    float width = 0;
    bool splitsWord = false;
};

// Sets the pens of as many letters as go on one line, and takes those off `rest`.
Line TakeLine(std::span<Letter>& rest, float size, float maxWidth) {
    Typeface& typeface = World::Get<Typeface>();
    const auto take = [&](std::size_t count, std::size_t skipped, float width) {
        // Braces evaluate in order, so `rest` is already the remainder when tested: a cut that
        // skipped nothing and left letters over fell inside a word.
        return Line{std::exchange(rest, rest.subspan(count + skipped)).first(count), width,
                    skipped == 0 && !rest.empty()};
    };
    std::optional<std::size_t> lastBlank;
    float x = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i].code == '\n') return take(i, 1, x);
        rest[i].pen.x = x;
        if (rest[i].code == ' ') lastBlank = i;
        x += typeface.Advance(rest[i].code) * size;
        // The first letter is taken even if too wide; a line of none would keep BreakLines looping
        // forever.
        if (x <= maxWidth || i == 0) continue;
        // The blank at the break goes on neither line, and the letters after it get new pens with
        // the next line.
        return lastBlank ? take(*lastBlank, 1, rest[*lastBlank].pen.x) : take(i, 0, rest[i].pen.x);
    }
    return take(rest.size(), 0, x);
}

std::vector<Line> BreakLines(std::span<Letter> letters, float size, float maxWidth) {
    std::vector<Line> lines;
    while (!letters.empty()) lines.push_back(TakeLine(letters, size, maxWidth));
    return lines;
}

// From the top of the first line's capitals to the last baseline, so that a centred label looks centred.
Vec2 ExtentOf(const std::vector<Line>& lines, float size, float lineSpacing) {
    if (lines.empty()) return {};
    return {std::ranges::max(lines, {}, &Line::width).width,
            (Typeface::CAP_HEIGHT + static_cast<float>(lines.size() - 1) * lineSpacing) * size};
}

} // namespace

TextLayout TextLayout::Of(std::string_view text, const TextRules& rules) {
    std::vector<Letter> letters = ReadLetters(text, rules.markup);
    TextLayout layout{.fontSize = rules.size};
    std::vector<Line> lines;
    while (true) {
        lines = BreakLines(letters, layout.fontSize, rules.wrap ? rules.room.x + TOLERANCE : UNLIMITED);
        layout.extent = ExtentOf(lines, layout.fontSize, rules.lineSpacing);
        const bool fits = glm::all(glm::lessThanEqual(layout.extent, rules.room + TOLERANCE)) &&
                          std::ranges::none_of(lines, &Line::splitsWord);
        if (fits || layout.fontSize <= rules.minSize) break;
        // From 30 the next size is 28, as 28.5 is rounded down. At minSize the last attempt is
        // kept, fitting or not.
        layout.fontSize = std::max(rules.minSize, std::floor(layout.fontSize * SHRINK_STEP));
    }

    for (const Line& line : lines) {
        const float baseline = Typeface::CAP_HEIGHT + static_cast<float>(layout.lineCount++) * rules.lineSpacing;
        for (Letter letter : line.letters) {
            // With a widest line of 200 and an align of 0.5, a line of 120 moves right by 40.
            // Since y points up, baselines are negative.
            letter.pen = {letter.pen.x + (layout.extent.x - line.width) * rules.align, -baseline * layout.fontSize};
            layout.letters.push_back(letter);
        }
    }
    return layout;
}

// Carriage returns go and tabs become spaces as well, since ReadLetters does both.
std::string WithoutMarkup(std::string_view text) {
    std::u32string codes;
    for (const Letter& letter : ReadLetters(text, true)) codes += letter.code;
    return EncodeUtf8(codes);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i++]);
        // Leading ones give the length: e2 82 ac has three, keeps 2 from the lead and gains six
        // bits twice, making 0x20ac. A single one marks a stray continuation byte.
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7f >> length);
        int missing = std::max(length - 1, 0);
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing) {
            code = code << 6 | (text[i++] & 0x3f);
        }
        codes += missing > 0 || length == 1 || length > 4 || code > 0x10ffff ? REPLACEMENT : code;
    }
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr std::array<char32_t, 4> LEAD_BITS{0, 0xc0, 0xe0, 0xf0};
    std::string bytes;
    for (const char32_t code : text) {
        // 0x20ac passes two of these limits, so two bytes follow the lead.
        int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        bytes += static_cast<char>(LEAD_BITS[following] | code >> 6 * following);
        while (following-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * following & 0x3f));
    }
    return bytes;
}

} // namespace vx
