/*
 * Sends each log line to Java when that is possible and otherwise, or when the Java call fails, to
 * standard error, so a line is written one way or the other.
 */
#include "hosts/jni/JniLogSink.h"

#include "hosts/jni/JavaMachine.h"
#include "hosts/jni/JavaStrings.h"

#include <iostream>

namespace hosts {

bool JniLogSink::attach(JNIEnv* env, const char* classPath) {
    return natives_.attach(env, classPath);
}

// Nothing here may log: the line would come straight back.
void JniLogSink::write(engine::LogLevel level, std::string_view message) {
    JNIEnv* env = JavaMachine::env();
    // With an exception already pending, creating a string or calling a method is not allowed, and
    // clearing it here would hide it from its owner.
    if (env != nullptr && natives_.attached() && !env->ExceptionCheck()) {
        if (jstring text = javaString(env, message)) {
            bool written = natives_.callVoid(env, "log", "(ILjava/lang/String;)V",
                                             static_cast<jint>(level), text);
            env->DeleteLocalRef(text);
            if (written) {
                return;
            }
        }
    }
    std::cerr << "tableau: " << engine::logLevelName(level) << ": " << message << '\n';
}

} // namespace hosts
