/*
 * Turns the text of a .fnt file into a BitmapFontData, or refuses it whole with a reason.
 * parseBitmapFont walks the text line by line, splitLine cuts each into a kind and its pairs, and
 * the reader for that kind checks its numbers through numberOf before storing anything. Checks
 * that need the whole file, such as whether a glyph's page exists, wait until the last line, so
 * lines may come in any order.
 */
#include "engine/text/BitmapFontData.h"

#include "engine/base/Log.h"

#include <charconv>
#include <limits>

namespace engine {

namespace {

// One line: its kind and its key=value pairs (values may be quoted).
struct Line {
    // Views into the text being parsed, so a Line must not outlive it; page names are copied out.
    std::string_view kind;
    std::map<std::string_view, std::string_view> values;
};

// The carriage return counts as a space because lines are cut at '\n' alone: with CRLF endings the
// last number of a line would otherwise end in '\r' and be refused.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The first word is the kind, the rest are pairs. A word without '=' becomes a key with an empty
// value, and a repeated key keeps its last value. Spaces around '=' break a pair: "id = 5" leaves
// id empty, which numberOf refuses.
Line splitLine(std::string_view s) {
    Line line;
    std::size_t i = 0;
    auto skipSpaces = [&] {
        while (i < s.size() && isSpace(s[i])) {
            ++i;
        }
    };
    skipSpaces();
    std::size_t start = i;
    while (i < s.size() && !isSpace(s[i])) {
        ++i;
    }
    line.kind = s.substr(start, i - start);
    while (true) {
        skipSpaces();
        if (i >= s.size()) {
            break;
        }
        start = i;
        while (i < s.size() && s[i] != '=' && !isSpace(s[i])) {
            ++i;
        }
        std::string_view key = s.substr(start, i - start);
        std::string_view value;
        if (i < s.size() && s[i] == '=') {
            ++i;
            if (i < s.size() && s[i] == '"') {
                // A quoted value may hold spaces, and reading resumes after the closing quote.
                // With no closing quote the value runs to the end of the line.
                std::size_t close = s.find('"', i + 1);
                close = close == std::string_view::npos ? s.size() : close;
                value = s.substr(i + 1, close - i - 1);
                i = close < s.size() ? close + 1 : close;
            } else {
                start = i;
                while (i < s.size() && !isSpace(s[i])) {
                    ++i;
                }
                value = s.substr(start, i - start);
            }
        }
        line.values[key] = value;
    }
    return line;
}

// An integer value of the line, within limits; nothing when missing or not a number.
std::optional<int> numberOf(const Line& line, std::string_view key,
                            int min = std::numeric_limits<int>::min(),
                            int max = std::numeric_limits<int>::max()) {
    auto found = line.values.find(key);
    if (found == line.values.end()) {
        return std::nullopt;
    }
    std::string_view v = found->second;
    int out = 0;
    // from_chars stops at the first character that is not part of the number, so the end must
    // match too: "12px" is refused, as are an empty value and one that overflows int.
    auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (error != std::errc() || end != v.data() + v.size() || out < min || out > max) {
        return std::nullopt;
    }
    return out;
}

// Page pictures are at most this many pixels wide or high; also bounds the glyph numbers.
constexpr int kMaxPixels = 1 << 15;
constexpr int kMaxPages = 256;

bool readCommon(const Line& line, BitmapFontData& font) {
    auto lineHeight = numberOf(line, "lineHeight", 1, kMaxPixels);
    auto base = numberOf(line, "base", -kMaxPixels, kMaxPixels);
    if (!lineHeight || !base) {
        return false;
    }
    font.lineHeight = *lineHeight;
    font.base = *base;
    return true;
}

// A page picture lives beside its font: a path (absolute, or climbing out with "..") would
// read a picture from anywhere.
bool isPlainFileName(std::string_view name) {
    // The length 3 is spelled out because the view would otherwise stop at the '\0' and leave it
    // out of the search.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// Only a name that is not plain fills why; other failures leave it empty and get the general line
// message.
bool readPage(const Line& line, BitmapFontData& font, std::string& why) {
    auto id = numberOf(line, "id", 0, kMaxPages - 1);
    auto file = line.values.find("file");
    if (!id || file == line.values.end() || file->second.empty()) {
        return false;
    }
    if (!isPlainFileName(file->second)) {
        why = "page \"" + std::string(file->second) +
              "\" is not a file name in the font's own folder";
        return false;
    }
    // Pages may come in any order: id 2 first grows the list to 3 and leaves 0 and 1 empty, which
    // pagesAreComplete refuses unless later lines name them.
    if (font.pages.size() <= static_cast<std::size_t>(*id)) {
        font.pages.resize(*id + 1);
    }
    font.pages[*id] = std::string(file->second);
    return true;
}

bool readChar(const Line& line, BitmapFontData& font) {
    auto id = numberOf(line, "id", 0);
    auto x = numberOf(line, "x", 0, kMaxPixels);
    auto y = numberOf(line, "y", 0, kMaxPixels);
    auto w = numberOf(line, "width", 0, kMaxPixels);
    auto h = numberOf(line, "height", 0, kMaxPixels);
    auto xOffset = numberOf(line, "xoffset", -kMaxPixels, kMaxPixels);
    auto yOffset = numberOf(line, "yoffset", -kMaxPixels, kMaxPixels);
    auto xAdvance = numberOf(line, "xadvance", -kMaxPixels, kMaxPixels);
    // A missing page means page 0, but one that is present and malformed fails the line.
    auto page = line.values.contains("page") ? numberOf(line, "page", 0, kMaxPages - 1)
                                             : std::optional<int>(0);
    if (!id || !x || !y || !w || !h || !xOffset || !yOffset || !xAdvance || !page) {
        return false;
    }
    font.glyphs[*id] = BitmapGlyph{Rect(static_cast<float>(*x), static_cast<float>(*y),
                                        static_cast<float>(*w), static_cast<float>(*h)),
                                   *xOffset, *yOffset, *xAdvance, *page};
    return true;
}

bool readKerning(const Line& line, BitmapFontData& font) {
    auto first = numberOf(line, "first", 0);
    auto second = numberOf(line, "second", 0);
    auto amount = numberOf(line, "amount", -kMaxPixels, kMaxPixels);
    if (!first || !second || !amount) {
        return false;
    }
    font.kerning[{*first, *second}] = *amount;
    return true;
}

bool pagesAreComplete(const BitmapFontData& font) {
    if (font.pages.empty()) {
        return false;
    }
    for (const std::string& page : font.pages) {
        if (page.empty()) {
            return false;
        }
    }
    // Glyph pages count from 0: with 2 pages, a glyph on page 2 is refused.
    for (const auto& [id, glyph] : font.glyphs) {
        if (static_cast<std::size_t>(glyph.page) >= font.pages.size()) {
            return false;
        }
    }
    return true;
}

} // namespace

// The order of the pair matters, and a pair the font does not list adds 0.
int BitmapFontData::kerningBetween(int first, int second) const {
    auto found = kerning.find({first, second});
    return found != kerning.end() ? found->second : 0;
}

std::optional<BitmapFontData> parseBitmapFont(std::string_view text, std::string* trouble) {
    auto refuse = [trouble](std::string why) -> std::optional<BitmapFontData> {
        if (trouble != nullptr) {
            *trouble = std::move(why);
        }
        return std::nullopt;
    };
    BitmapFontData font;
    bool haveCommon = false;
    std::optional<int> announcedChars, announcedKernings;
    int charLines = 0, kerningLines = 0;
    for (int number = 1; !text.empty(); ++number) {
        std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        Line line = splitLine(raw);
        bool ok = true;
        std::string why;
        // Blank lines and kinds not named here are skipped, as ok stays true for them.
        if (line.kind == "common") {
            ok = readCommon(line, font);
            haveCommon = haveCommon || ok;
        } else if (line.kind == "page") {
            ok = readPage(line, font, why);
        } else if (line.kind == "char") {
            ok = readChar(line, font);
            ++charLines;
        } else if (line.kind == "kerning") {
            ok = readKerning(line, font);
            ++kerningLines;
        } else if (line.kind == "chars") {
            announcedChars = numberOf(line, "count", 0);
            ok = announcedChars.has_value();
        } else if (line.kind == "kernings") {
            announcedKernings = numberOf(line, "count", 0);
            ok = announcedKernings.has_value();
        }
        if (!ok && !why.empty()) {
            return refuse(std::move(why));
        }
        if (!ok) {
            return refuse("line " + std::to_string(number) + " (" + std::string(line.kind) +
                          ") does not parse");
        }
    }
    if (!haveCommon) {
        return refuse("no common line");
    }
    if (!pagesAreComplete(font)) {
        return refuse("a page is missing");
    }
    // Lines are counted rather than glyphs, since a repeated id overwrites its glyph. A file
    // announcing 95 with 60 char lines is refused; one with no chars line skips this check.
    if (announcedChars && *announcedChars != charLines) {
        return refuse(std::to_string(charLines) + " of the " + std::to_string(*announcedChars) +
                      " characters it announces (cut short?)");
    }
    if (announcedKernings && *announcedKernings != kerningLines) {
        return refuse(std::to_string(kerningLines) + " of the " +
                      std::to_string(*announcedKernings) + " kernings it announces (cut short?)");
    }
    return font;
}

} // namespace engine
