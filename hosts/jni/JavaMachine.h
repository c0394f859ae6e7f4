#pragma once

#include <jni.h>

namespace hosts {

// The Java virtual machine the library was loaded into, handed over by JNI_OnLoad.
class JavaMachine {
public:
    static void install(JavaVM* vm);
    static JavaVM* vm();
    // The calling thread's environment; nullptr when there is no machine or the thread is not
    // one of its threads (the natives are only called on the host's renderer thread, which is).
    static JNIEnv* env();

    // The JNI version the library asks for and reports from JNI_OnLoad.
    static constexpr jint kVersion = JNI_VERSION_1_4;
};

} // namespace hosts
