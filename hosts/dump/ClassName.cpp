/*
 * Turns a run-time type into a readable class name by demangling it and then cutting the
 * qualifiers in one scan.
 */
#include "hosts/dump/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace hosts {

// Tracks bracket depth so that only a "::" outside <> and () moves the start: "a::b::C<d::E>" sets
// start to 3, then 6, and returns "C<d::E>"; "(anonymous namespace)::Foo" returns "Foo".
std::string withoutNamespaces(const std::string& name) {
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return name.substr(start);
}

std::string unqualifiedClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free has to release it.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return withoutNamespaces(status == 0 && demangled ? demangled.get() : type.name());
}

} // namespace hosts
