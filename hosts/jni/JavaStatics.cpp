/*
 * Holds a Java class through a global reference and remembers its method IDs, so that repeated
 * static calls skip the lookup and clear whatever exception they raise.
 */
#include "hosts/jni/JavaStatics.h"

namespace hosts {

jclass findClass(JNIEnv* env, const std::string& classPath) {
    jclass found = env->FindClass(classPath.c_str());
    if (found == nullptr) {
        clearPendingException(env);
    }
    return found;
}

bool JavaStatics::attach(JNIEnv* env, const char* classPath) {
    jclass local = findClass(env, classPath);
    if (local == nullptr) {
        return false;
    }
    // A local reference dies when the native call returns to Java; the global one stays valid, and
    // keeps the class loaded so the cached method IDs stay valid too.
    class_ = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return class_ != nullptr;
}

jmethodID JavaStatics::method(JNIEnv* env, const char* name, const char* signature) {
    if (class_ == nullptr) {
        return nullptr;
    }
    // Overloads get separate entries, since the signature is part of the key: "log" and "()V" give
    // "log()V".
    std::string key = std::string(name) + signature;
    auto found = methods_.find(key);
    if (found != methods_.end()) {
        return found->second;
    }
    jmethodID id = env->GetStaticMethodID(class_, name, signature);
    if (id == nullptr) {
        clearPendingException(env);
    }
    // A failed lookup is stored as well, so a missing method costs one search and one exception,
    // not one per call.
    methods_.emplace(key, id);
    return id;
}

bool JavaStatics::callBoolean(JNIEnv* env, const char* name, const char* signature,
                              bool otherwise) {
    jmethodID id = method(env, name, signature);
    if (id == nullptr) {
        return otherwise;
    }
    // The result means nothing if the method threw, so it is used only after the exception check.
    jboolean result = env->CallStaticBooleanMethod(class_, id);
    return clearPendingException(env) ? otherwise : result == JNI_TRUE;
}

bool clearPendingException(JNIEnv* env) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionClear();
    return true;
}

} // namespace hosts
