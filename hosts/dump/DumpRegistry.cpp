/*
 * Keeps named providers in the order they were added and calls each one afresh whenever a line is
 * written.
 */
#include "hosts/dump/DumpRegistry.h"

#include <algorithm>

namespace hosts {

void DumpRegistry::add(const std::string& name, Provider provider) {
    auto same = std::find_if(providers_.begin(), providers_.end(),
                             [&](const auto& entry) { return entry.first == name; });
    if (same != providers_.end()) {
        same->second = std::move(provider);
    } else {
        providers_.emplace_back(name, std::move(provider));
    }
}

std::string DumpRegistry::line() const {
    Json object = Json::object();
    for (const auto& [name, provider] : providers_) {
        object[name] = provider();
    }
    // Indent -1 keeps the object on one line, false leaves non-ASCII text unescaped, and replace
    // writes U+FFFD for bad bytes where the default handler would throw.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace hosts
