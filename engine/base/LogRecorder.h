#pragma once

#include "engine/base/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A sink for tests: installed for its lifetime (the sink it replaced comes back when it ends),
// it keeps every line so a test can ask whether a failure was reported.
class LogRecorder : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string message;
    };

    LogRecorder() = default;
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    void write(LogLevel level, std::string_view message) override;

    const std::vector<Line>& lines() const { return lines_; }
    // Whether some line of this level holds the text.
    bool contains(LogLevel level, std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    // Last, so it is taken away before the lines go.
    ScopedLogSink installed_{this};
};

} // namespace engine
