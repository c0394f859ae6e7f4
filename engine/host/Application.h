#pragma once

#include <string>

namespace engine {

// The program's application object, driven by the host. One exists at a time; it is reached
// through shared().
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* shared();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // What a desktop window's title says now; empty leaves it as it is.
    virtual std::string windowTitle() const { return {}; }
};

} // namespace engine
