#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hosts {

class ScriptSession;

// Commands that the program adds to the script language (the game's `play N`, say). Each
// reads its own arguments from the raw text after its name, so that it may take a value the
// plain words cannot hold (a text with a `#` in it), and carries them out on the session.
class ScriptCommands {
public:
    using Arguments = std::vector<std::string>;
    // The arguments, or nothing with the reason in *error.
    using Parse = std::function<std::optional<Arguments>(std::string_view raw, std::string* error)>;
    // Empty when done; else why it could not be done.
    using Run = std::function<std::string(ScriptSession& session, const Arguments& arguments)>;

    struct Command {
        Parse parse;
        Run run;
    };

    void add(const std::string& name, Parse parse, Run run);
    // nullptr when no command has that name.
    const Command* find(const std::string& name) const;

    // The words of a raw text, blank-separated, up to a `#`.
    static Arguments words(std::string_view raw);

private:
    std::map<std::string, Command> commands_;
};

} // namespace hosts
