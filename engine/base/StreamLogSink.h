#pragma once

#include "engine/base/Log.h"

#include <ostream>

namespace engine {

// Writes each line as "tableau: <level>: <message>" to a stream (standard error in the desktop
// and script hosts), dropping lines below a level so that debug chatter stays out of the way.
class StreamLogSink : public LogSink {
public:
    explicit StreamLogSink(std::ostream& out, LogLevel lowest = LogLevel::Info);

    void write(LogLevel level, std::string_view message) override;

private:
    std::ostream& out_;
    LogLevel lowest_;
};

} // namespace engine
