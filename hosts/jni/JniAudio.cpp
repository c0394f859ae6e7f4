/*
 * Forwards each sound operation to a static Java method through the shared JavaStatics. The
 * environment is fetched anew for each call, so an operation on a thread unknown to Java quietly
 * does nothing. Paths become temporary Java strings, made and deleted around the call, while
 * volumes are clamped and remembered here first.
 */
#include "hosts/jni/JniAudio.h"

#include "engine/audio/Volume.h"
#include "hosts/jni/JavaMachine.h"
#include "hosts/jni/JavaStrings.h"

namespace hosts {

bool JniAudio::attach(JNIEnv* env, const char* classPath) {
    return natives_.attach(env, classPath);
}

// The arguments pass through C varargs, so callers cast them to the exact JNI type the signature
// names.
template <typename... Args>
void JniAudio::call(const char* name, const char* signature, Args... args) {
    if (JNIEnv* env = JavaMachine::env()) {
        natives_.callVoid(env, name, signature, args...);
    }
}

void JniAudio::callWithPath(const char* name, const std::string& path) {
    JNIEnv* env = JavaMachine::env();
    if (env == nullptr) {
        return;
    }
    // A string that could not be made means no call at all, rather than a call with null.
    if (jstring text = javaString(env, path)) {
        natives_.callVoid(env, name, "(Ljava/lang/String;)V", text);
        // Deleted at once, since local references would otherwise pile up until the native call
        // returns to Java.
        env->DeleteLocalRef(text);
    }
}

void JniAudio::preloadMusic(const std::string& path) {
    callWithPath("preloadMusic", path);
}

void JniAudio::playMusic(const std::string& path, bool loop) {
    JNIEnv* env = JavaMachine::env();
    if (env == nullptr) {
        return;
    }
    if (jstring text = javaString(env, path)) {
        natives_.callVoid(env, "playMusic", "(Ljava/lang/String;Z)V", text,
                          static_cast<jboolean>(loop ? JNI_TRUE : JNI_FALSE));
        env->DeleteLocalRef(text);
    }
}

void JniAudio::pauseMusic() {
    call("pauseMusic", "()V");
}

void JniAudio::resumeMusic() {
    call("resumeMusic", "()V");
}

void JniAudio::stopMusic(bool releaseData) {
    call("stopMusic", "(Z)V", static_cast<jboolean>(releaseData ? JNI_TRUE : JNI_FALSE));
}

bool JniAudio::isMusicPlaying() const {
    JNIEnv* env = JavaMachine::env();
    return env != nullptr && natives_.callBoolean(env, "isMusicPlaying", "()Z", false);
}

void JniAudio::setMusicVolume(float volume) {
    // Stored before the call, so musicVolume() answers with the clamped value even when Java
    // cannot be reached.
    musicVolume_ = engine::clampVolume(volume);
    call("setMusicVolume", "(F)V", static_cast<jfloat>(musicVolume_));
}

void JniAudio::preloadEffect(const std::string& path) {
    callWithPath("preloadEffect", path);
}

void JniAudio::playEffect(const std::string& path) {
    callWithPath("playEffect", path);
}

void JniAudio::setEffectsVolume(float volume) {
    effectsVolume_ = engine::clampVolume(volume);
    call("setEffectsVolume", "(F)V", static_cast<jfloat>(effectsVolume_));
}

} // namespace hosts
