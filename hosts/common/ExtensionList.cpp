/*
 * Looks for a whole name in a space-separated list by testing the characters around each substring
 * hit.
 */
#include "hosts/common/ExtensionList.h"

#include <cstring>

namespace hosts {

bool listsExtension(const char* list, const char* name) {
    if (list == nullptr) {
        return false;
    }
    const std::size_t length = std::strlen(name);
    // strstr finds an empty name everywhere, and the loop would then never move forward.
    if (length == 0) {
        return false;
    }
    for (const char* at = std::strstr(list, name); at != nullptr;
         at = std::strstr(at + length, name)) {
        // Looking for GL_a in "GL_ab GL_a", the first hit is followed by b and passed over; the
        // second ends the list and counts.
        if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) {
            return true;
        }
    }
    return false;
}

} // namespace hosts
