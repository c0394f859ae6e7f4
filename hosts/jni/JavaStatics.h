#pragma once

#include <jni.h>

#include <map>
#include <string>

namespace hosts {

// Clears a pending exception; true when there was one.
bool clearPendingException(JNIEnv* env);

// The class by its path ("com/tableau/game/TableauNative") as a local reference; nullptr, with
// the exception cleared, when there is none by that path.
jclass findClass(JNIEnv* env, const std::string& classPath);

// One Java class, held for the library's life, and calls of its static methods that never
// leave a Java exception pending (a pending exception would break the next JNI call).
class JavaStatics {
public:
    // Holds the class; false (every later call skipped) when it cannot be found.
    bool attach(JNIEnv* env, const char* classPath);
    bool attached() const { return class_ != nullptr; }

    // The method, looked up once; nullptr when the class lacks it.
    jmethodID method(JNIEnv* env, const char* name, const char* signature);

    // Each calls the method when the class has it; false when it does not or when the method
    // threw (the exception is cleared).
    template <typename... Args>
    bool callVoid(JNIEnv* env, const char* name, const char* signature, Args... args) {
        jmethodID id = method(env, name, signature);
        if (id == nullptr) {
            return false;
        }
        env->CallStaticVoidMethod(class_, id, args...);
        return !clearPendingException(env);
    }
    bool callBoolean(JNIEnv* env, const char* name, const char* signature, bool otherwise);

private:
    jclass class_ = nullptr;
    std::map<std::string, jmethodID> methods_;
};

} // namespace hosts
