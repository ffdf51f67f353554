#pragma once
// The one assertion of the fuzz targets: a broken property prints why and aborts, which
// libFuzzer reports as a crash and keeps the input as an artifact.

#include <cstdio>
#include <cstdlib>

#define FUZZ_REQUIRE(condition, why)                                             \
    do {                                                                         \
        if (!(condition)) {                                                      \
            std::fprintf(stderr, "property broken: %s (%s)\n", why, #condition); \
            std::abort();                                                        \
        }                                                                        \
    } while (false)
