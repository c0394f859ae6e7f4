// The library's entry points for the phone's Java host: JNI_OnLoad and the natives that
// com.tableau.game.TableauNative declares. This file is the one place that names the game:
// everything else of the phone host runs whatever application it is given.

#include "game/app/GameApp.h"
#include "tools/solver/GameWinSearch.h"

#include "engine/base/Log.h"
#include "hosts/jni/JavaMachine.h"
#include "hosts/jni/JavaStrings.h"
#include "hosts/jni/JniAudio.h"
#include "hosts/jni/JniHost.h"
#include "hosts/jni/JniLogSink.h"
#include "hosts/jni/NativeClass.h"
#include "hosts/jni/PhoneSession.h"

#include <jni.h>

#include <memory>
#include <vector>

namespace {

// Made at library load and kept for the life of the process: the host may call in again at
// any time, and there is no unload to wait for on a phone.
struct Library {
    // Installed as the log's sink by address, so it must stay where it is for as long as anything
    // may log.
    hosts::JniLogSink log;
    hosts::JniHost host;
    hosts::JniAudio audio;
    // Filled in two stages: the folders by setDirectories, then the host and audio pointers by
    // init just before the session takes its copy.
    hosts::PhoneSession::Setup setup;
    // Empty until the first init; the other natives take that as nothing to do.
    std::unique_ptr<hosts::PhoneSession> session;
};

// Built on first use and deliberately never deleted, so no destructor runs at process exit while
// Java may still call in.
Library& library() {
    static Library* const instance = new Library();
    return *instance;
}

hosts::PhoneSession* session() {
    return library().session.get();
}

// Shared by the four touch natives. It turns three parallel Java arrays into one event, so fingers
// that moved together reach the session together. A bad event is logged and dropped whole.
void touches(JNIEnv* env, hosts::PhoneSession::Phase phase, jintArray ids, jfloatArray xs,
             jfloatArray ys) {
    hosts::PhoneSession* running = session();
    if (running == nullptr) {
        return;
    }
    if (ids == nullptr || xs == nullptr || ys == nullptr) {
        engine::Log::warning("touch event without ids or positions: ignored");
        return;
    }
    jsize count = env->GetArrayLength(ids);
    // Reading past the end of a shorter array would raise a Java exception and leave positions
    // unset, so all three lengths must agree before anything is copied.
    if (env->GetArrayLength(xs) != count || env->GetArrayLength(ys) != count) {
        engine::Log::warning("touch event with ", count, " ids and another number of positions",
                             ": ignored");
        return;
    }
    std::vector<jint> id(static_cast<std::size_t>(count));
    std::vector<jfloat> x(id.size());
    std::vector<jfloat> y(id.size());
    // These calls copy into our vectors, so the Java arrays need no release. With a count of 0 the
    // event is empty but is still passed on.
    env->GetIntArrayRegion(ids, 0, count, id.data());
    env->GetFloatArrayRegion(xs, 0, count, x.data());
    env->GetFloatArrayRegion(ys, 0, count, y.data());
    std::vector<hosts::PhoneSession::PixelTouch> event;
    for (std::size_t i = 0; i < id.size(); ++i) {
        // Index i ties the arrays together: ids {4, 7}, xs {10, 30} and ys {20, 40} give finger 4
        // at (10, 20) and finger 7 at (30, 40).
        event.push_back({id[i], x[i], y[i]});
    }
    running->touches(phase, event);
}

} // namespace

extern "C" {

// Runs when Java loads the library, ahead of the natives. The machine goes in first because env()
// reads it.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    hosts::JavaMachine::install(vm);
    Library& lib = library();
    if (JNIEnv* env = hosts::JavaMachine::env()) {
        // The class is looked up here because, during JNI_OnLoad, FindClass uses the class loader
        // that loaded the library. A failed lookup is not fatal: log lines go to standard error
        // and the sound stays silent.
        lib.log.attach(env, hosts::kNativeClassPath);
        lib.audio.attach(env, hosts::kNativeClassPath);
    }
    // Installed whether or not attach succeeded, as the sink has its own fallback.
    engine::Log::install(&lib.log);
    return hosts::JavaMachine::kVersion;
}

// Has to come before the first init, because the session copies the setup when it is made and
// would not see later folders. A null string gives an empty path.
JNIEXPORT void JNICALL Java_com_tableau_game_TableauNative_setDirectories(JNIEnv* env, jclass,
                                                                          jstring resources,
                                                                          jstring data) {
    Library& lib = library();
    if (lib.session) {
        engine::Log::warning("folders given after the game started: ignored");
        return;
    }
    lib.setup.resources = hosts::nativeString(env, resources);
    lib.setup.dataDir = hosts::nativeString(env, data);
}

// Called for each new surface. The first call makes the session, and each call hands it the size
// in pixels. A refused first size still leaves a session behind, so the folders are fixed from
// then on.
JNIEXPORT void JNICALL Java_com_tableau_game_TableauNative_init(JNIEnv*, jclass, jint width,
                                                                jint height) {
    Library& lib = library();
    if (!lib.session) {
        // Plain pointers are enough: both objects live in the library, which is never destroyed.
        lib.setup.host = &lib.host;
        lib.setup.audio = &lib.audio;
        lib.session = std::make_unique<hosts::PhoneSession>(lib.setup, makeGameWithWinSearch);
    }
    lib.session->surfaceCreated(width, height);
}

// 0 ended, 1 a picture was drawn, 2 nothing changed (the last picture still stands).
JNIEXPORT jint JNICALL Java_com_tableau_game_TableauNative_frame(JNIEnv*, jclass) {
    hosts::PhoneSession* running = session();
    using Result = hosts::PhoneSession::FrameResult;
    // Before init the answer is 2, so the host keeps its picture; 0 would tell it that the program
    // had ended.
    return static_cast<jint>(running == nullptr ? Result::Unchanged : running->frame());
}

// The touch natives differ only in the phase they pass; touches() does the checking and copying
// for all four.
JNIEXPORT void JNICALL Java_com_tableau_game_TableauNative_touchesBegan(JNIEnv* env, jclass,
                                                                        jintArray ids,
                                                                        jfloatArray xs,
                                                                        jfloatArray ys) {
    touches(env, hosts::PhoneSession::Phase::Began, ids, xs, ys);
}

JNIEXPORT void JNICALL Java_com_tableau_game_TableauNative_touchesMoved(JNIEnv* env, jclass,
                                                                        jintArray ids,
                                                                        jfloatArray xs,
                                                                        jfloatArray ys) {
    touches(env, hosts::PhoneSession::Phase::Moved, ids, xs, ys);
}

JNIEXPORT void JNICALL Java_com_tableau_game_TableauNative_touchesEnded(JNIEnv* env, jclass,
                                                                        jintArray ids,
                                                                        jfloatArray xs,
                                                                        jfloatArray ys) {
    touches(env, hosts::PhoneSession::Phase::Ended, ids, xs, ys);
}

// Tells the game that the system took the touches away, which the dispatcher reports separately
// from fingers being lifted.
JNIEXPORT void JNICALL Java_com_tableau_game_TableauNative_touchesCancelled(JNIEnv* env, jclass,
                                                                            jintArray ids,
                                                                            jfloatArray xs,
                                                                            jfloatArray ys) {
    touches(env, hosts::PhoneSession::Phase::Cancelled, ids, xs, ys);
}

// Ignored before init here, and before the first usable surface or after the end by the session
// itself.
JNIEXPORT void JNICALL Java_com_tableau_game_TableauNative_backKey(JNIEnv*, jclass) {
    if (hosts::PhoneSession* running = session()) {
        running->backKey();
    }
}

// The session cancels touches and writes settings within this call, so both are done when it
// returns to Java.
JNIEXPORT void JNICALL Java_com_tableau_game_TableauNative_pause(JNIEnv*, jclass) {
    if (hosts::PhoneSession* running = session()) {
        running->pause();
    }
}

// The session ignores this unless a pause came before, so a host may also call it when its
// activity first appears.
JNIEXPORT void JNICALL Java_com_tableau_game_TableauNative_resume(JNIEnv*, jclass) {
    if (hosts::PhoneSession* running = session()) {
        running->resume();
    }
}

} // extern "C"
