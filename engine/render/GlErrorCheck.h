#pragma once

namespace engine {

// In a debug build (NDEBUG not defined), says in the log each GL error raised since the last
// check, with `where` the check stands (an error is raised by some call before it, not
// necessarily the last). A release build does nothing: glGetError waits for the GPU.
#ifdef NDEBUG
inline void checkGlErrors(const char*) {}
#else
void checkGlErrors(const char* where);
#endif

} // namespace engine
