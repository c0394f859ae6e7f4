#pragma once

#include <cstdio>
#include <cstdlib>

// A broken invariant stops the run as a crash would, so libFuzzer keeps the input and the
// replay test fails; assert() would vanish from release builds.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
