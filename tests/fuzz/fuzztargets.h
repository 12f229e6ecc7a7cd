#pragma once
// Fuzz targets of the readers of hostile text: each takes any bytes, must
// neither crash nor break its reader's promises, and aborts when it finds a
// broken promise. Built as libFuzzer programs by tests/fuzz/build.sh, and
// replayed over their corpus by the ordinary test run.
#include <cstddef>
#include <cstdint>

int fuzzCodeList(const uint8_t* data, size_t size);
int fuzzNumber(const uint8_t* data, size_t size);
int fuzzDate(const uint8_t* data, size_t size);
int fuzzDocument(const uint8_t* data, size_t size);
int fuzzSettings(const uint8_t* data, size_t size);
int fuzzCliArgs(const uint8_t* data, size_t size);

#ifdef TOLARIUS_LIBFUZZER
#define TOLARIUS_FUZZ_ENTRY(target)                                                                                    \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)                                            \
    {                                                                                                                  \
        return target(data, size);                                                                                     \
    }
#else
#define TOLARIUS_FUZZ_ENTRY(target)
#endif
