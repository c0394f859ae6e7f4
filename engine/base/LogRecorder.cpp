/*
 * Copies each message into a list, since a view need not outlive the call, and searches it by
 * exact level and case-sensitive substring.
 */
#include "engine/base/LogRecorder.h"

#include <algorithm>

namespace engine {

void LogRecorder::write(LogLevel level, std::string_view message) {
    lines_.push_back({level, std::string(message)});
}

bool LogRecorder::contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) {
        return line.level == level && line.message.find(text) != std::string::npos;
    });
}

} // namespace engine
