// The option parser over very long command lines: 300 000 arguments (150 000
// options with their values and one source) must parse in well under a
// second, each option taken off in constant time. The figures: bench/README.md.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cli/command_line.h"

namespace {

// `count` arguments: "-margin 13" over and over, then the source.
std::vector<std::string> LongCommandLine(int64_t count) {
  std::vector<std::string> args;
  args.reserve(static_cast<size_t>(count));
  while (static_cast<int64_t>(args.size()) + 2 < count) args.insert(args.end(), {"-margin", "13"});
  args.push_back("logo.png");
  return args;
}

void BM_ParseLongCommandLine(benchmark::State& state) {
  const std::vector<std::string> args = LongCommandLine(state.range(0));
  for (auto _ : state) {
    cli::Options options;
    if (!cli::ParseCommandLine(args, &options) || options.positional.size() != 1) {
      state.SkipWithError("the long command line was refused");
      return;
    }
    benchmark::DoNotOptimize(options);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseLongCommandLine)
    ->RangeMultiplier(4)
    ->Range(25000, 300000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
