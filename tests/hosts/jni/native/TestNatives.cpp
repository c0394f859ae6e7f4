// The test-only natives of the Java test host (com.tableau.game.TableauActivity under
// tests/hosts/jni/java): what a phone provides by itself (a current GL context, the passing of
// time) and what only a test asks (which scene runs, which application exists).

#include "game/app/DealStart.h"

#include "engine/files/FileUtils.h"
#include "engine/host/Application.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/SettingsStore.h"
#include "engine/time/Clock.h"
#include "hosts/jni/JavaStrings.h"
#include "hosts/jni/JniHost.h"
#include "hosts/offscreen/OffscreenContext.h"
#include "hosts/dump/ClassName.h"

#include <jni.h>

#include <memory>
#include <string>

namespace {

// Both kept until the process ends, as the phone keeps its context and its clock.
std::unique_ptr<hosts::OffscreenContext>& context() {
    static auto* held = new std::unique_ptr<hosts::OffscreenContext>();
    return *held;
}

engine::VirtualClock& virtualClock() {
    static auto* clock = new engine::VirtualClock();
    return *clock;
}

} // namespace

extern "C" {

// A current GL ES 2 context with a framebuffer of the size; null, or why not.
JNIEXPORT jstring JNICALL Java_com_tableau_game_TableauActivity_makeOffscreenContext(JNIEnv* env,
                                                                                     jclass,
                                                                                     jint width,
                                                                                     jint height) {
    std::string error;
    context() = hosts::OffscreenContext::create(width, height, &error);
    return context() ? nullptr : hosts::javaString(env, error);
}

// The RGBA of a framebuffer pixel, x from the left and y from the top, as one int.
JNIEXPORT jint JNICALL Java_com_tableau_game_TableauActivity_pixel(JNIEnv*, jclass, jint x,
                                                                   jint y) {
    if (!context() || x < 0 || y < 0 || x >= context()->width() || y >= context()->height()) {
        return 0;
    }
    std::vector<std::uint8_t> rgba = context()->readPixels();
    std::size_t at = (static_cast<std::size_t>(y) * context()->width() + x) * 4;
    return static_cast<jint>((static_cast<std::uint32_t>(rgba[at]) << 24) | (rgba[at + 1] << 16) |
                             (rgba[at + 2] << 8) | rgba[at + 3]);
}

JNIEXPORT void JNICALL Java_com_tableau_game_TableauActivity_useVirtualClock(JNIEnv*, jclass) {
    engine::Clock::install(&virtualClock());
}

JNIEXPORT void JNICALL Java_com_tableau_game_TableauActivity_advanceClock(JNIEnv*, jclass,
                                                                          jdouble seconds) {
    virtualClock().advanceSeconds(seconds);
}

// Which application object exists (its address), 0 for none.
JNIEXPORT jlong JNICALL Java_com_tableau_game_TableauActivity_applicationId(JNIEnv*, jclass) {
    return static_cast<jlong>(reinterpret_cast<std::uintptr_t>(engine::Application::shared()));
}

// The class names of the running scene's children, comma-separated.
JNIEXPORT jstring JNICALL Java_com_tableau_game_TableauActivity_sceneChildren(JNIEnv* env, jclass) {
    std::string names;
    engine::Director* director = engine::Director::current();
    if (engine::Scene* scene = director ? director->runningScene() : nullptr) {
        for (const auto& child : scene->children()) {
            const engine::Node& node = *child;
            if (!names.empty()) {
                names += ',';
            }
            names += hosts::unqualifiedClassName(typeid(node));
        }
    }
    return hosts::javaString(env, names);
}

// Whether the cached texture of a resource has a GL texture now (false once a reload made it
// forget the old one, until it is drawn again).
JNIEXPORT jboolean JNICALL Java_com_tableau_game_TableauActivity_textureUploaded(JNIEnv* env,
                                                                                 jclass,
                                                                                 jstring name) {
    engine::RefPtr<engine::Texture> texture = engine::TextureCache::shared().textureForName(
        engine::FileUtils::fullPathForName(hosts::nativeString(env, name)));
    return texture && texture->glName() != 0 ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jint JNICALL Java_com_tableau_game_TableauActivity_activeTouches(JNIEnv*, jclass) {
    engine::Director* director = engine::Director::current();
    return director ? static_cast<jint>(director->touchDispatcher().activeTouchCount()) : -1;
}

// A host call as the game makes it, to any class.
JNIEXPORT jboolean JNICALL Java_com_tableau_game_TableauActivity_callHost(JNIEnv* env, jclass,
                                                                          jstring classPath,
                                                                          jstring method) {
    hosts::JniHost host;
    return host.callStaticVoid(hosts::nativeString(env, classPath),
                               hosts::nativeString(env, method))
               ? JNI_TRUE
               : JNI_FALSE;
}

// What the deal selection's Start does: deal N on a new play screen.
JNIEXPORT void JNICALL Java_com_tableau_game_TableauActivity_startDeal(JNIEnv*, jclass, jint deal) {
    startNewDeal(deal);
}

// A text kept in the game's settings store, empty when there is none.
JNIEXPORT jstring JNICALL Java_com_tableau_game_TableauActivity_storedString(JNIEnv* env, jclass,
                                                                             jstring key) {
    engine::SettingsStore* store = engine::SettingsStore::current();
    return hosts::javaString(env, store ? store->getString(hosts::nativeString(env, key), "") : "");
}

} // extern "C"
