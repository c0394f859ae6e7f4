#include "hosts/web/WebHost.h"

#include "engine/base/Log.h"

#include <emscripten.h>

#include <array>

namespace hosts {

namespace {

constexpr std::array<const char*, 5> kMethods = {"setAdmobBottom", "setAdmobTop", "setAdmobGone",
                                                 "moreGame", "rate"};

EM_JS(void, raiseHostEvent, (const char* method), {
    window.dispatchEvent(new CustomEvent("tableau-host", {detail : UTF8ToString(method)}));
});

} // namespace

bool WebHost::callStaticVoid(const std::string& classPath, const std::string& method) {
    for (const char* known : kMethods) {
        if (method == known) {
            raiseHostEvent(known);
            return true;
        }
    }
    engine::Log::warning("the page has no host method ", classPath, ".", method);
    return false;
}

} // namespace hosts
