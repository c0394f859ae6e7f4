/*
 * Decides which host calls count as found, by exact class path and a fixed list of method names,
 * and words the reason when one does not.
 */
#include "hosts/common/HostMethods.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace hosts {

bool isHostMethod(const std::string& method) {
    static constexpr std::array<std::string_view, 5> methods = {"setAdmobBottom", "setAdmobTop",
                                                                "setAdmobGone", "moreGame", "rate"};
    return std::find(methods.begin(), methods.end(), method) != methods.end();
}

// The class is compared first, so a known method asked of another class is reported as a class
// mismatch.
std::string missingHostMethod(const std::string& hostClassPath, const std::string& classPath,
                              const std::string& method) {
    std::string asked = classPath + "." + method;
    if (classPath != hostClassPath) {
        return "no host method " + asked + ": the host's class is " + hostClassPath;
    }
    if (!isHostMethod(method)) {
        return "no host method " + asked;
    }
    return {};
}

} // namespace hosts
