#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace hosts {

// The fields of the script host's `dump` line, each made by a named provider when the line is
// written, in the order the providers were added. Later parts of the program add their own
// fields by adding providers.
class DumpRegistry {
public:
    using Json = nlohmann::ordered_json;
    using Provider = std::function<Json()>;

    // A provider under a name already present replaces it, keeping its place.
    void add(const std::string& name, Provider provider);

    // One JSON object on one line, no line break. Strings that are not valid UTF-8 have the
    // bad bytes replaced, so the line always parses.
    std::string line() const;

private:
    std::vector<std::pair<std::string, Provider>> providers_;
};

} // namespace hosts
