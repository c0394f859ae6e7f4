/*
 * Filters by the order of the level enumerators and flushes each written line, so none waits in
 * the stream's buffer.
 */
#include "engine/base/StreamLogSink.h"

namespace engine {

StreamLogSink::StreamLogSink(std::ostream& out, LogLevel lowest) : out_(out), lowest_(lowest) {}

void StreamLogSink::write(LogLevel level, std::string_view message) {
    if (level < lowest_) {
        return;
    }
    out_ << "tableau: " << logLevelName(level) << ": " << message << '\n';
    out_.flush();
}

} // namespace engine
