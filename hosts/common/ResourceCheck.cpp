/*
 * Tests for the resource folder and prints a hint when it is absent.
 */
#include "hosts/common/ResourceCheck.h"

#include <system_error>

namespace hosts {

bool warnWithoutResources(const std::filesystem::path& resources, std::ostream& err) {
    // With an error code, a failed lookup answers false instead of throwing.
    std::error_code error;
    if (std::filesystem::is_directory(resources, error)) {
        return true;
    }
    err << "tableau: no resource folder at " << resources.string()
        << " (build the resources, or pass --resources DIR)\n";
    return false;
}

} // namespace hosts
