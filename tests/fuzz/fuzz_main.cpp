// The libFuzzer entry of one fuzz program: runs the one target linked into it and stops
// with its finding, so libFuzzer keeps the input that broke it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto& targets = fuzz::Targets();
  if (targets.size() != 1) {
    std::fprintf(stderr, "a fuzz program links exactly one target, not %zu\n", targets.size());
    std::abort();
  }
  const std::string finding = fuzz::RunCheck(
      targets.front(), std::string_view(reinterpret_cast<const char*>(data), size));
  if (!finding.empty()) {
    std::fprintf(stderr, "\n== %s: %s\n", targets.front().name.c_str(), finding.c_str());
    std::abort();
  }
  return 0;
}
