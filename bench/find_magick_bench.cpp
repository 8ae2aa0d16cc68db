// One FindMagick call of the windowed program with nothing configured: an
// empty configured path, a PATH without magick, and (on this platform) no
// registry, so the whole search runs and finds nothing.
#include <benchmark/benchmark.h>

#include "bench_env.h"
#include "config/config.h"
#include "tools/find_magick.h"

namespace {

void BM_FindMagickNothingConfigured(benchmark::State& state) {
  const bench::ScopedPath path(bench::PathWithout("magick"));
  config::SetMagickPath("");
  if (!tools::FindMagick().empty()) {
    state.SkipWithError("magick was found although nothing should lead to it");
    return;
  }
  for (auto _ : state) {
    std::string found = tools::FindMagick();
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_FindMagickNothingConfigured)->Unit(benchmark::kMicrosecond);

}  // namespace
