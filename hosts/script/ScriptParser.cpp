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

constexpr long kMaxDragSteps = 10000;
constexpr double kMaxCoordinate = 1e6;

Words splitWords(std::string_view line) {
    line = line.substr(0, line.find('#'));
    Words words;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

std::optional<double> parseNumber(const std::string& word) {
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<long> parseWhole(const std::string& word, long min, long max) {
    long value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

// Builds the steps of one line, or says what is wrong with it.
class LineParser {
public:
    LineParser(const Words& words, int line, std::vector<ScriptStep>& out, std::string_view raw,
               const ScriptCommands* commands)
        : words_(words), line_(line), out_(out), raw_(raw), commands_(commands) {}

    std::string parse() {
        using Handler = std::string (LineParser::*)();
        static const std::map<std::string, Handler> handlers = {
            {"frames", &LineParser::frames},
            {"wait", &LineParser::wait},
            {"down", &LineParser::touch<Kind::Down>},
            {"move", &LineParser::touch<Kind::Move>},
            {"up", &LineParser::touch<Kind::Up>},
            {"tap", &LineParser::tap},
            {"drag", &LineParser::drag},
            {"back", &LineParser::bare<Kind::Back>},
            {"background", &LineParser::bare<Kind::Background>},
            {"foreground", &LineParser::bare<Kind::Foreground>},
            {"screenshot", &LineParser::screenshot},
            {"dump", &LineParser::bare<Kind::Dump>},
            {"quit", &LineParser::bare<Kind::Quit>},
        };
        auto handler = handlers.find(words_.front());
        if (handler == handlers.end()) {
            return programCommand();
        }
        return (this->*handler->second)();
    }

private:
    std::size_t argumentCount() const { return words_.size() - 1; }

    std::string usage(const std::string& form) const { return words_.front() + " wants " + form; }

    void addFrames(long count) {
        if (count > 0) {
            out_.push_back(ScriptStep::frameCount(count, line_));
        }
    }
    void addTouch(Kind kind, engine::Point point) {
        out_.push_back(ScriptStep::touch(kind, point, line_));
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
        constexpr double maxSeconds = kMaxFrames * kSecondsPerFrame;
        if (!seconds || *seconds < 0 || *seconds > maxSeconds) {
            return usage("one number of seconds from 0 to " + std::to_string(long(maxSeconds)));
        }
        // A ten-thousandth of a frame of allowance keeps a time that is a whole number of
        // frames, as written in decimals (1 s, 0.0166667 s), from becoming one frame more.
        addFrames(static_cast<long>(std::ceil(*seconds / kSecondsPerFrame - 1e-4)));
        return {};
    }

    template <Kind kind> std::string touch() {
        auto point = argumentCount() == 2 ? pointAt(1) : std::nullopt;
        if (!point) {
            return usage("two numbers, X and Y");
        }
        addTouch(kind, *point);
        return {};
    }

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
        addTouch(Kind::Down, *from);
        for (long i = 1; i <= *steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(*steps);
            addTouch(Kind::Move, *from + (*to - *from) * t);
            addFrames(1);
        }
        addTouch(Kind::Up, *to);
        return {};
    }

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
            return "unknown command \"" + words_.front() + "\"";
        }
        std::string_view rest = raw_.substr(raw_.find(words_.front()) + words_.front().size());
        std::string error;
        std::optional<ScriptCommands::Arguments> arguments = command->parse(rest, &error);
        if (!arguments) {
            return words_.front() + ": " + error;
        }
        out_.push_back(ScriptStep::programCommand(words_.front(), std::move(*arguments), line_));
        return {};
    }

    const Words& words_;
    int line_;
    std::vector<ScriptStep>& out_;
    std::string_view raw_;
    const ScriptCommands* commands_ = nullptr;
};

} // namespace

ParsedScript parseScript(std::string_view text, const ScriptCommands* commands) {
    ParsedScript script;
    int line = 0;
    while (!text.empty()) {
        ++line;
        auto end = text.find('\n');
        std::string_view current = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        Words words = splitWords(current);
        if (words.empty()) {
            continue;
        }
        std::string error = LineParser(words, line, script.steps, current, commands).parse();
        if (!error.empty()) {
            script.errorLine = line;
            script.error = error;
            return script;
        }
    }
    return script;
}

} // namespace hosts
