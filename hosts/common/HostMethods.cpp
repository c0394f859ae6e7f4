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

} // namespace hosts
