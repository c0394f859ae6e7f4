#include "hosts/common/HostMethods.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace hosts {

bool isHostMethod(const std::string& method, const std::string& signature) {
    static constexpr std::array<std::string_view, 5> methods = {"setAdmobBottom", "setAdmobTop",
                                                                "setAdmobGone", "moreGame", "rate"};
    return signature == "()V" && std::find(methods.begin(), methods.end(), method) != methods.end();
}

std::string missingHostMethod(const std::string& hostClassPath, const std::string& classPath,
                              const std::string& method, const std::string& signature) {
    std::string asked = classPath + "." + method + signature;
    if (classPath != hostClassPath) {
        return "tableau: no host method " + asked + ": the host's class is " + hostClassPath + "\n";
    }
    if (!isHostMethod(method, signature)) {
        return "tableau: no host method " + asked + "\n";
    }
    return {};
}

} // namespace hosts
