#pragma once

#include <string>
#include <typeinfo>

namespace hosts {

// The class name of a type as its source spells it, without its namespaces ("PWKPlayLayer",
// "Scene"); the compiler's name when it cannot be demangled.
std::string unqualifiedClassName(const std::type_info& type);

// "a::b::C<d::E>" -> "C<d::E>": drops the qualifiers outside template arguments.
std::string withoutNamespaces(const std::string& name);

} // namespace hosts
