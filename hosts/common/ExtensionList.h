#pragma once

namespace hosts {

// Whether `name` is one of the space-separated names of `list` (an EGL or GLX extension
// string); a name that only begins or ends another does not count. A null list has none.
bool listsExtension(const char* list, const char* name);

} // namespace hosts
