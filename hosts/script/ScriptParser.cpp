/*
 * Turns script text into ScriptSteps, one line at a time. ScriptParser::addLine splits a line into
 * words, handles together and end itself, and gives other lines to a LineParser, which picks a
 * handler by the first word and appends steps. Inside a together block those steps go to
 * addToBlock instead, which merges them into one event that end releases. Handlers return an error
 * text, empty on success; the parser holds the first error and refuses further lines until it is
 * cleared, and finish reports a block left open.
 */
#include "hosts/script/ScriptParser.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

namespace hosts {

namespace {

using Kind = ScriptStep::Kind;
using Words = std::vector<std::string>;

constexpr double kMaxCoordinate = 1e6;

Words splitWords(std::string_view line) {
    // A `#` cuts the line even in the middle of a word. Without one, find gives npos and the whole
    // line is kept.
    line = line.substr(0, line.find('#'));
    Words words;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// The whole word has to be used up, so "12px" is refused, and so is a leading plus sign, which
// from_chars does not take. It does read "inf" and "nan", hence the isfinite test.
std::optional<double> parseNumber(const std::string& word) {
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Both bounds are inclusive. "1.5" fails because reading stops at the dot, and a value too large
// for a long fails through `error`.
std::optional<long> parseWhole(const std::string& word, long min, long max) {
    long value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

// The commands that `finger N` may stand before.
bool isTouchCommand(const std::string& word) {
    return word == "down" || word == "move" || word == "up" || word == "tap" || word == "drag";
}

// Builds the steps of one line, or says what is wrong with it.
class LineParser {
public:
    // `raw` is the line as written, for the program's own commands; `finger` the finger
    // that touch commands use.
    LineParser(const Words& words, int line, std::vector<ScriptStep>& out, std::string_view raw,
               const ScriptCommands* commands, int finger = 0)
        : words_(words), line_(line), out_(out), raw_(raw), commands_(commands), finger_(finger) {}

    // Needs at least one word, since front() is read unchecked: addLine returns early on an empty
    // line, and finger passes on at least the touch command.
    std::string parse() {
        using Handler = std::string (LineParser::*)();
        static const std::map<std::string, Handler> handlers = {
            {"finger", &LineParser::finger},
            {"frames", &LineParser::frames},
            {"wait", &LineParser::wait},
            {"down", &LineParser::touch<Kind::Down>},
            {"move", &LineParser::touch<Kind::Move>},
            {"up", &LineParser::touch<Kind::Up>},
            {"tap", &LineParser::tap},
            {"drag", &LineParser::drag},
            {"back", &LineParser::bare<Kind::Back>},
            {"key", &LineParser::key},
            {"background", &LineParser::bare<Kind::Background>},
            {"foreground", &LineParser::bare<Kind::Foreground>},
            {"screenshot", &LineParser::screenshot},
            {"dump", &LineParser::bare<Kind::Dump>},
            {"quit", &LineParser::bare<Kind::Quit>},
        };
        // Built-in names are looked up first, so a program command of the same name is never
        // reached.
        auto handler = handlers.find(words_.front());
        if (handler == handlers.end()) {
            return programCommand();
        }
        return (this->*handler->second)();
    }

private:
    std::size_t argumentCount() const { return words_.size() - 1; }

    std::string usage(const std::string& form) const { return words_.front() + " wants " + form; }

    // A count of 0 adds no step, so `frames 0` and `wait 0` are accepted and do nothing.
    void addFrames(long count) {
        if (count > 0) {
            out_.push_back(ScriptStep::frameCount(count, line_));
        }
    }
    void addTouch(Kind kind, engine::Point point) {
        out_.push_back(ScriptStep::touch(kind, point, line_, finger_));
    }

    // Arguments `first`, `first + 1` as a point, each within kMaxCoordinate of the origin (far
    // off any window, and well inside what a float holds).
    std::optional<engine::Point> pointAt(std::size_t first) const {
        auto x = parseNumber(words_[first]);
        auto y = parseNumber(words_[first + 1]);
        if (!x || !y || std::abs(*x) > kMaxCoordinate || std::abs(*y) > kMaxCoordinate) {
            return std::nullopt;
        }
        return engine::Point{static_cast<float>(*x), static_cast<float>(*y)};
    }

    std::string frames() {
        auto count = argumentCount() == 1 ? parseWhole(words_[1], 0, kMaxFrames) : std::nullopt;
        if (!count) {
            return usage("one whole number of frames from 0 to " + std::to_string(kMaxFrames));
        }
        addFrames(*count);
        return {};
    }

    std::string wait() {
        auto seconds = argumentCount() == 1 ? parseNumber(words_[1]) : std::nullopt;
        // Derived from kMaxFrames, so that wait can ask for no more frames than the frames command
        // can.
        constexpr double maxSeconds = kMaxFrames * kSecondsPerFrame;
        if (!seconds || *seconds < 0 || *seconds > maxSeconds) {
            return usage("one number of seconds from 0 to " + std::to_string(long(maxSeconds)));
        }
        // A ten-thousandth of a frame of allowance keeps a time that is a whole number of
        // frames, as written in decimals (1 s, 0.0166667 s), from becoming one frame more.
        addFrames(static_cast<long>(std::ceil(*seconds / kSecondsPerFrame - 1e-4)));
        return {};
    }

    // The kind is a template parameter so that down, move and up each have a plain member function
    // to put in the handler table.
    template <Kind kind> std::string touch() {
        auto point = argumentCount() == 2 ? pointAt(1) : std::nullopt;
        if (!point) {
            return usage("two numbers, X and Y");
        }
        addTouch(kind, *point);
        return {};
    }

    // One tap makes four steps: down, one frame, up, one frame. That is also why it cannot stand
    // inside together, where addToBlock accepts a line only if it made a single step.
    std::string tap() {
        auto point = argumentCount() == 2 ? pointAt(1) : std::nullopt;
        if (!point) {
            return usage("two numbers, X and Y");
        }
        addTouch(Kind::Down, *point);
        addFrames(1);
        addTouch(Kind::Up, *point);
        addFrames(1);
        return {};
    }

    std::string drag() {
        std::optional<engine::Point> from, to;
        // Eight steps when the fifth argument is left out. A bad fifth argument empties this, and
        // a wrong number of arguments leaves `from` and `to` empty; both end in the usage text.
        std::optional<long> steps = 8;
        if (argumentCount() == 4 || argumentCount() == 5) {
            from = pointAt(1);
            to = pointAt(3);
            if (argumentCount() == 5) {
                steps = parseWhole(words_[5], 1, kMaxDragSteps);
            }
        }
        if (!from || !to || !steps) {
            return usage("X1 Y1 X2 Y2 and optionally a whole number of steps from 1 to " +
                         std::to_string(kMaxDragSteps));
        }
        out_.push_back(ScriptStep::dragStep({finger_, *from, *to, *steps}, line_));
        return {};
    }

    // `finger N COMMAND ...`: the touch command that follows, made with finger N.
    std::string finger() {
        auto id = argumentCount() >= 2 ? parseWhole(words_[1], 0, kMaxFinger) : std::nullopt;
        // With fewer than two arguments `id` is empty, and the || then keeps words_[2] from being
        // read.
        if (!id || !isTouchCommand(words_[2])) {
            return usage("a finger from 0 to " + std::to_string(kMaxFinger) +
                         " and a touch command: down, move, up, tap or drag");
        }
        Words command(words_.begin() + 2, words_.end());
        // `finger 2 tap 10 20` is parsed again as `tap 10 20` with finger 2. The nesting goes no
        // deeper, because isTouchCommand does not accept `finger` itself. `command` is a local
        // that outlives the inner parser, which only refers to it.
        return LineParser(command, line_, out_, raw_, commands_, static_cast<int>(*id)).parse();
    }

    std::string key() {
        engine::KeyPress press;
        if (argumentCount() != 1 || !engine::parseKeyName(words_[1], &press)) {
            return usage("one key: a-z, 0-9, space, enter, backspace, escape, up, down, page-up "
                         "or page-down, each also as ctrl+KEY");
        }
        out_.push_back(ScriptStep::keyStep(press, line_));
        return {};
    }

    // The name is a single word, so it can hold neither a blank nor a `#`.
    std::string screenshot() {
        if (argumentCount() != 1) {
            return usage("one file name");
        }
        out_.push_back(ScriptStep::screenshot(words_[1], line_));
        return {};
    }

    template <Kind kind> std::string bare() {
        if (argumentCount() != 0) {
            return words_.front() + " takes nothing after it";
        }
        out_.push_back(ScriptStep::bare(kind, line_));
        return {};
    }

    std::string programCommand() {
        const ScriptCommands::Command* command =
            commands_ ? commands_->find(words_.front()) : nullptr;
        if (!command) {
            return "unknown command \"" + echoed(words_.front()) + "\"";
        }
        // Only blanks can stand before the name, so the first match in the raw line is the name
        // itself. What follows is passed on untouched: `play 3 # x` hands over " 3 # x", with its
        // leading blank and its `#`.
        std::string_view rest = raw_.substr(raw_.find(words_.front()) + words_.front().size());
        std::string error;
        std::optional<ScriptCommands::Arguments> arguments = command->parse(rest, &error);
        if (!arguments) {
            return words_.front() + ": " + error;
        }
        out_.push_back(ScriptStep::programCommand(words_.front(), std::move(*arguments), line_));
        return {};
    }

    // The words, the output and the raw text are referred to, not copied, so they must outlive the
    // parser. It is made for one line and dropped after parse().
    const Words& words_;
    int line_;
    std::vector<ScriptStep>& out_;
    std::string_view raw_;
    const ScriptCommands* commands_;
    int finger_;
};

// Any kind but Down and Move comes out as "up", so this is for touch steps only; addToBlock checks
// isTouch before calling it.
const char* touchName(Kind kind) {
    return kind == Kind::Down ? "down" : kind == Kind::Move ? "move" : "up";
}

} // namespace

// `limit` counts bytes of the word; the ellipsis comes on top of it.
std::string echoed(std::string_view word, std::size_t limit) {
    if (word.size() <= limit) {
        return std::string(word);
    }
    std::size_t cut = limit;
    // Steps back over UTF-8 continuation bytes so that no character is split. With limit 3, a word
    // of the bytes 61 62 C3 A9 has A9 at index 3, so the cut moves to 2 and the result is "ab" and
    // the ellipsis. Reading word[cut] stays in range because the word is longer than the limit.
    while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return std::string(word.substr(0, cut)) + "\u2026";
}

// Returns false each time, so that a caller can record the error and give up in one statement.
bool ScriptParser::fail(int line, std::string error) {
    errorLine_ = line;
    error_ = std::move(error);
    return false;
}

bool ScriptParser::addLine(std::string_view text, std::vector<ScriptStep>& steps) {
    // Counted before anything can return, so blank, refused and faulty lines all keep later
    // numbers in step with the text.
    ++line_;
    if (errorLine_) {
        return false;
    }
    Words words = splitWords(text);
    if (words.empty()) {
        return true;
    }
    const std::string& command = words.front();
    if ((command == "together" || command == "end") && words.size() > 1) {
        return fail(line_, command + " takes nothing after it");
    }
    if (command == "together") {
        if (block_) {
            return fail(line_,
                        "together inside the together of line " + std::to_string(block_->line));
        }
        // The opening line is kept for the finished event and for the error about a missing end.
        // The event stays empty until the first touch arrives.
        block_ = Block{line_, std::nullopt};
        return true;
    }
    if (command == "end") {
        if (!block_ || !block_->event) {
            return fail(line_, block_ ? "together holds no touches" : "end without together");
        }
        // The whole block is handed over as one step only now; the lines inside it gave the caller
        // nothing.
        steps.push_back(*block_->event);
        block_.reset();
        return true;
    }
    // Steps gather here first, so a line that fails adds nothing to the caller's list.
    std::vector<ScriptStep> made;
    std::string error = LineParser(words, line_, made, text, commands_).parse();
    if (error.empty() && block_) {
        error = addToBlock(std::move(made));
        // A moved-from vector may hold anything, so it is emptied to make sure the insert below
        // adds nothing.
        made.clear();
    }
    if (!error.empty()) {
        return fail(line_, error);
    }
    steps.insert(steps.end(), made.begin(), made.end());
    return true;
}

// A line inside `together` adds its one finger to the block's event.
std::string ScriptParser::addToBlock(std::vector<ScriptStep> made) {
    if (made.size() != 1 || !made.front().isTouch()) {
        return "only down, move and up, of any finger, may stand between together and end";
    }
    ScriptStep& step = made.front();
    if (!block_->event) {
        // The event takes the line of its `together`, not that of its first touch.
        step.line = block_->line;
        block_->event = std::move(step);
        return {};
    }
    ScriptStep& event = *block_->event;
    if (step.kind != event.kind) {
        return std::string("together wants touches of one kind: this is ") + touchName(step.kind) +
               ", the first was " + touchName(event.kind);
    }
    const engine::TouchPoint& finger = step.touches.front();
    // A finger may appear once in an event: `down` for fingers 0 and 1 gives one Down with two
    // touches, while a second finger 0 is an error.
    for (const engine::TouchPoint& named : event.touches) {
        if (named.id == finger.id) {
            return "finger " + std::to_string(finger.id) + " is already in this together";
        }
    }
    event.touches.push_back(finger);
    return {};
}

// addLine and finish read a zero errorLine_ as no error. The line count and any open block stay as
// they are.
void ScriptParser::forgetError() {
    errorLine_ = 0;
    error_.clear();
}

// An error already held is left in place, so it wins over an open block, which is reported at the
// line that opened it.
bool ScriptParser::finish() {
    if (errorLine_) {
        return false;
    }
    if (block_) {
        return fail(block_->line, "together has no end");
    }
    return true;
}

// Stops at the first bad line. Steps from the lines before it stay in the result, so errorLine has
// to be checked before they are used.
ParsedScript parseScript(std::string_view text, const ScriptCommands* commands) {
    ParsedScript script;
    ScriptParser parser(commands);
    bool good = true;
    // A newline at the very end makes no extra line: "a\nb\n" leads to two addLine calls, and an
    // empty text to none.
    while (good && !text.empty()) {
        auto end = text.find('\n');
        good = parser.addLine(text.substr(0, end), script.steps);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    if (!good || !parser.finish()) {
        script.errorLine = parser.errorLine();
        script.error = parser.error();
    }
    return script;
}

} // namespace hosts
