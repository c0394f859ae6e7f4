/*
 * Keeps the program's commands in a map from name to parse and run functions, with a word splitter
 * for parsers that need no more.
 */
#include "hosts/script/ScriptCommands.h"

#include <sstream>

namespace hosts {

// Adding a name a second time replaces the earlier command.
void ScriptCommands::add(const std::string& name, Parse parse, Run run) {
    commands_[name] = Command{std::move(parse), std::move(run)};
}

const ScriptCommands::Command* ScriptCommands::find(const std::string& name) const {
    auto found = commands_.find(name);
    return found == commands_.end() ? nullptr : &found->second;
}

ScriptCommands::Arguments ScriptCommands::words(std::string_view raw) {
    raw = raw.substr(0, raw.find('#'));
    Arguments out;
    std::istringstream in{std::string(raw)};
    for (std::string word; in >> word;) {
        out.push_back(word);
    }
    return out;
}

} // namespace hosts
