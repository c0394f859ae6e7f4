#include "hosts/web/WebHost.h"

#include <emscripten.h>

namespace hosts {

namespace {

EM_JS(void, raiseHostEvent, (const char* method),
      { window.dispatchEvent(new CustomEvent("tableau-host", {detail : UTF8ToString(method)})); });

} // namespace

// The record says on the log what it does not find.
bool WebHost::callStaticVoid(const std::string& classPath, const std::string& method) {
    if (!record_.callStaticVoid(classPath, method)) {
        return false;
    }
    raiseHostEvent(method.c_str());
    return true;
}

} // namespace hosts
