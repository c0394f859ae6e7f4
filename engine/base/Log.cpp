/*
 * Routes log lines to one process-wide borrowed sink, which must outlive its installation. A
 * scoped sink restores the one it found, so nested scopes must end in reverse order.
 */
#include "engine/base/Log.h"

namespace engine {

namespace {
LogSink* installedSink = nullptr;
}

const char* logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    // A value outside the enumerators is named as an error.
    return "error";
}

LogSink* Log::sink() {
    return installedSink;
}

void Log::install(LogSink* sink) {
    installedSink = sink;
}

void Log::write(LogLevel level, std::string_view message) {
    if (installedSink != nullptr) {
        installedSink->write(level, message);
    }
}

ScopedLogSink::ScopedLogSink(LogSink* sink) : previous_(Log::sink()) {
    Log::install(sink);
}

ScopedLogSink::~ScopedLogSink() {
    Log::install(previous_);
}

} // namespace engine
