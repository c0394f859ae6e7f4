#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// "debug", "info", "warning", "error".
const char* logLevelName(LogLevel level);

// Where log lines go. Each host installs its own (standard error on the desktop and in scripts,
// the Java side's log on a phone); tests install a LogRecorder.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, std::string_view message) = 0;
};

// The engine's log: code that refuses input or recovers from a failure says so here, and goes
// on as before. With no sink installed the lines are dropped, so a library that nobody has set
// up stays quiet; it never throws.
class Log {
public:
    // The sink in use; nullptr (lines dropped) until one is installed. Borrowed.
    static LogSink* sink();
    static void install(LogSink* sink);

    static void write(LogLevel level, std::string_view message);

    // The parts are written one after the other, as a stream would write them.
    template <typename... Parts> static void debug(const Parts&... parts) {
        compose(LogLevel::Debug, parts...);
    }
    template <typename... Parts> static void info(const Parts&... parts) {
        compose(LogLevel::Info, parts...);
    }
    template <typename... Parts> static void warning(const Parts&... parts) {
        compose(LogLevel::Warning, parts...);
    }
    template <typename... Parts> static void error(const Parts&... parts) {
        compose(LogLevel::Error, parts...);
    }

private:
    template <typename... Parts> static void compose(LogLevel level, const Parts&... parts) {
        if (sink() == nullptr) {
            return;
        }
        std::ostringstream line;
        (line << ... << parts);
        write(level, line.str());
    }
};

// Installs a sink for its own lifetime and puts back the one it replaced.
class ScopedLogSink {
public:
    explicit ScopedLogSink(LogSink* sink);
    ~ScopedLogSink();
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    LogSink* previous_;
};

} // namespace engine
