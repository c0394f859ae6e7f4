/*
 * Keeps a plain pointer to the living Application, set by its constructor and cleared by its
 * destructor, for shared() to return.
 */
#include "engine/host/Application.h"

#include <cassert>

namespace engine {

namespace {
Application* sharedApplication = nullptr;
}

Application::Application() {
    assert(sharedApplication == nullptr);
    sharedApplication = this;
}

Application::~Application() {
    sharedApplication = nullptr;
}

Application* Application::shared() {
    return sharedApplication;
}

} // namespace engine
