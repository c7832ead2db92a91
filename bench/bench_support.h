// What the benchmarks share: a step that must succeed, or the run is
// meaningless and ends at once.
#ifndef TARVOK_BENCH_BENCH_SUPPORT_H_
#define TARVOK_BENCH_BENCH_SUPPORT_H_

#include <cstdio>
#include <cstdlib>

namespace tarvok {

inline void Require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "failed: %s\n", what);
    std::exit(1);
  }
}

}  // namespace tarvok

#endif  // TARVOK_BENCH_BENCH_SUPPORT_H_
