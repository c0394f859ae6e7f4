#pragma once

#include "engine/base/Log.h"
#include "hosts/jni/JavaStatics.h"

namespace hosts {

// The log on a phone: each line goes to the Java side's static log(int level, String message)
// of the natives' class (level 0 debug, 1 info, 2 warning, 3 error), which hands it to the
// host's log. Lines written where Java cannot be reached (no class, another thread, an
// exception pending) go to standard error instead.
class JniLogSink : public engine::LogSink {
public:
    // False when the class cannot be found; the sink then writes to standard error.
    bool attach(JNIEnv* env, const char* classPath);

    void write(engine::LogLevel level, std::string_view message) override;

private:
    JavaStatics natives_;
};

} // namespace hosts
