/*
 * Makes one static Java call from names given at run time. Nothing is cached: the class and method
 * are looked up at each call, and each way out after the class is found drops its local reference.
 */
#include "hosts/jni/JniHost.h"

#include "engine/base/Log.h"
#include "hosts/jni/JavaMachine.h"
#include "hosts/jni/JavaStatics.h"

namespace hosts {

bool JniHost::callStaticVoid(const std::string& classPath, const std::string& method) {
    JNIEnv* env = JavaMachine::env();
    if (env == nullptr) {
        engine::Log::warning("host method ", method, " not called: no Java on this thread");
        return false;
    }
    jclass found = findClass(env, classPath);
    if (found == nullptr) {
        // A host without the class is a host that wants no calls.
        engine::Log::debug("host class ", classPath, " not found: ", method, " skipped");
        return false;
    }
    jmethodID id = env->GetStaticMethodID(found, method.c_str(), kSignature);
    if (id == nullptr) {
        // A failed lookup leaves an exception pending, and it must be cleared before further JNI
        // calls.
        clearPendingException(env);
        env->DeleteLocalRef(found);
        engine::Log::debug("host class ", classPath, " has no ", method, kSignature, ": skipped");
        return false;
    }
    env->CallStaticVoidMethod(found, id);
    if (clearPendingException(env)) {
        engine::Log::warning("host method ", classPath, ".", method, " threw: ignored");
    }
    env->DeleteLocalRef(found);
    // True means the method was called, even if it threw.
    return true;
}

} // namespace hosts
