/*
 * Keeps one process-wide machine pointer and asks it for the calling thread's environment at each
 * request, because a JNIEnv is valid only on its own thread.
 */
#include "hosts/jni/JavaMachine.h"

namespace hosts {

namespace {
JavaVM* installedVm = nullptr;
}

void JavaMachine::install(JavaVM* vm) {
    installedVm = vm;
}

JavaVM* JavaMachine::vm() {
    return installedVm;
}

JNIEnv* JavaMachine::env() {
    if (installedVm == nullptr) {
        return nullptr;
    }
    void* env = nullptr;
    if (installedVm->GetEnv(&env, kVersion) != JNI_OK) {
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

} // namespace hosts
