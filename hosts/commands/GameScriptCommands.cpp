/*
 * Defines the game's own script commands as pairs of a parser and a runner. The parser checks the
 * raw text after the command's name and gives either the arguments or an error text; the runner
 * takes those arguments as already valid and returns an empty string on success or the reason it
 * failed. Runners therefore dereference and convert without checking again, so a parser must not
 * be loosened without its runner. gameScriptCommands ties the pairs to their names.
 */
#include "hosts/commands/GameScriptCommands.h"

#include "hosts/commands/DealNumber.h"

#include "game/app/DealStart.h"
#include "hosts/common/HostOptions.h"
#include "hosts/common/PictureDensity.h"
#include "hosts/script/ScriptSession.h"

#include "game/play/PWKPlayLayer.h"

#include "engine/scene/Director.h"

#include <charconv>
#include <chrono>
#include <thread>

namespace {

using Arguments = hosts::ScriptCommands::Arguments;

// The carriage return counts as blank, so a line ending in CR LF leaves no stray character on its
// last word.
constexpr std::string_view blanks = " \t\r";

// The first blank-separated word of *text, taken off it; empty when there is none.
std::string takeWord(std::string_view* text) {
    std::size_t start = text->find_first_not_of(blanks);
    if (start == std::string_view::npos) {
        *text = {};
        return {};
    }
    // When the word runs to the end of the text, end is npos; the count is then larger than what
    // is left, and substr cuts it to the rest.
    std::size_t end = text->find_first_of(blanks, start);
    std::string word(text->substr(start, end - start));
    *text = end == std::string_view::npos ? std::string_view() : text->substr(end);
    return word;
}

// Takes blanks off both ends only; those inside stay, so "  a  b " becomes "a  b".
std::string_view trimmed(std::string_view text) {
    std::size_t start = text.find_first_not_of(blanks);
    if (start == std::string_view::npos) {
        return {};
    }
    return text.substr(start, text.find_last_not_of(blanks) - start + 1);
}

// Passes the word on as text; the check here is what lets the runner parse it again and
// dereference the result.
std::optional<Arguments> parsePlay(std::string_view raw, std::string* error) {
    Arguments words = hosts::ScriptCommands::words(raw);
    if (words.size() != 1 || !parsePlayableDeal(words[0])) {
        *error = "wants one deal number from 1 to " + std::to_string(dealNumbers::highest);
        return std::nullopt;
    }
    return words;
}

std::optional<Arguments> parseNothing(std::string_view raw, std::string* error) {
    if (!hosts::ScriptCommands::words(raw).empty()) {
        *error = "takes nothing after it";
        return std::nullopt;
    }
    return Arguments{};
}

// Accepts exactly what fits an int with nothing after it, so the std::stoi in runSetting cannot
// throw on a value that passed: "-5" is good, "+5", "5x" and "3000000000" are not.
bool isWholeNumber(const std::string& text) {
    int value = 0;
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && failure == std::errc() && end == text.data() + text.size();
}

// Arguments: kind, key, value.
std::optional<Arguments> parseSetting(std::string_view raw, std::string* error) {
    std::string kind = takeWord(&raw);
    std::string key = takeWord(&raw);
    std::string value;
    if (kind == "string") {
        // A string is taken from the raw text, not from split words, so its inner blanks survive:
        // "string name  a  b " stores "a  b". An empty text is accepted.
        value = std::string(trimmed(raw));
    } else {
        Arguments rest = hosts::ScriptCommands::words(raw);
        value = rest.size() == 1 ? rest[0] : std::string();
        // Exactly one word must follow the key, and it must suit the kind; an unknown kind is
        // never good.
        bool good = rest.size() == 1 && (kind == "int"    ? isWholeNumber(value)
                                         : kind == "bool" ? value == "true" || value == "false"
                                                          : false);
        if (!good) {
            // An emptied key sends a bad value or kind into the same error as a missing key below.
            key.clear();
        }
    }
    if (key.empty() || key.find('#') != std::string::npos) {
        *error = "wants int KEY WHOLE-NUMBER, bool KEY true|false or string KEY TEXT";
        return std::nullopt;
    }
    return Arguments{kind, key, value};
}

// Anything that is neither int nor bool is stored as a string, which holds because parseSetting
// lets only the three kinds through.
std::string runSetting(hosts::ScriptSession& session, const Arguments& arguments) {
    engine::SettingsStore& store = session.store();
    const std::string& kind = arguments[0];
    const std::string& key = arguments[1];
    const std::string& value = arguments[2];
    if (kind == "int") {
        store.setInt(key, std::stoi(value));
    } else if (kind == "bool") {
        store.setBool(key, value == "true");
    } else {
        store.setString(key, value);
    }
    store.flush();
    return {};
}

std::optional<Arguments> parseWindow(std::string_view raw, std::string* error) {
    Arguments words = hosts::ScriptCommands::words(raw);
    if (words.size() != 1 || !hosts::parseWindowSize(words[0])) {
        *error = "wants the window's new size as WxH, e.g. 1024x768";
        return std::nullopt;
    }
    return words;
}

// As a desktop window resized by the player: every screen lays itself out again.
std::string runWindow(hosts::ScriptSession& session, const Arguments& arguments) {
    // parseWindow has already read this size once, so the result is there to dereference.
    engine::Size size = *hosts::parseWindowSize(arguments[0]);
    hosts::resizeWindow(session.director(), size, size);
    return {};
}

// True while a play layer directly under the running scene is rewinding; without a scene the loop
// runs over an empty list and the answer is false.
bool isRewinding(engine::Director& director) {
    engine::Scene* scene = director.runningScene();
    for (const auto& child :
         scene ? scene->children() : std::vector<engine::RefPtr<engine::Node>>{}) {
        auto* play = dynamic_cast<PWKPlayLayer*>(child.get());
        if (play && play->getisRewinding()) {
            return true;
        }
    }
    return false;
}

// The rewind searches on a thread in real time while the script's clock is virtual: frames
// run with a moment between them until its answer is on the table.
std::string runRewindWait(hosts::ScriptSession& session, const Arguments&) {
    // The limit is measured on the steady clock, since the script's virtual time says nothing
    // about how long the searching thread has had.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (isRewinding(session.director())) {
        if (std::chrono::steady_clock::now() > until) {
            return "the rewind did not answer within 10 s";
        }
        // The pause gives the search real time to work; without it the loop would spin through
        // virtual frames far faster than the answer can come.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        session.runFrames(1);
    }
    // Runs even when no rewind was under way, so a successful call advances the session by at
    // least one frame.
    session.runFrames(1);
    return {};
}

} // namespace

hosts::ScriptCommands gameScriptCommands() {
    hosts::ScriptCommands commands;
    commands.add("play", parsePlay, [](hosts::ScriptSession&, const Arguments& arguments) {
        startNewDeal(*parsePlayableDeal(arguments[0]));
        return std::string();
    });
    commands.add("continue", parseNothing, [](hosts::ScriptSession&, const Arguments&) {
        continueLastGame();
        return std::string();
    });
    commands.add("setting", parseSetting, runSetting);
    commands.add("window", parseWindow, runWindow);
    commands.add("rewind-wait", parseNothing, runRewindWait);
    return commands;
}
