#pragma once
// What the fuzz harnesses share: a private storage folder, the protected store in memory,
// and the one entry each harness defines. A harness is an ordinary function, so the suite
// replays the seeds and every regression case through it in the normal build
// (tst_fuzzcases); with -DCUOTIBEN_FUZZ=ON it becomes a libFuzzer target as well.
#include <cstddef>
#include <cstdint>

namespace FuzzSupport {
// Once per process: storage in a fresh temporary folder, secrets in memory.
void init();
} // namespace FuzzSupport

int fuzzReply(const uint8_t *data, size_t size);
int fuzzFiles(const uint8_t *data, size_t size);

#define CUOTIBEN_FUZZ_ENTRY(harness)                                                                                   \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) { return harness(data, size); }
