// Speed of the frame Compute, analysis plus both report pages (and the analysis alone),
// for square frames of 10 × 10, 50 × 50 and 180 × 180 nodes under beam and side loads.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/square_frame.h"
#include "frame/compute.h"
#include "frame/report.h"

namespace {

void BM_ComputeAndReport(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const frame::Project base = benchframe::Square(n);
  const auto dir = std::filesystem::temp_directory_path() / "frame_bench";
  std::filesystem::create_directories(dir);
  int rounds = 0;
  for (auto _ : state) {
    frame::Project p = base;
    const frame::ComputeReport r = frame::ComputeAndReport(p, dir);
    if (!r.ok) state.SkipWithError(r.message.c_str());
    rounds = p.Rounds;
    benchmark::DoNotOptimize(p.M(1, 0));
  }
  state.counters["nodes"] = n * n;
  state.counters["passes"] = rounds;
  std::filesystem::remove_all(dir);
}

// The analysis alone, for comparison: the rest is building and writing the pages.
void BM_Analyse(benchmark::State& state) {
  const frame::Project base = benchframe::Square(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    frame::Project p = base;
    frame::Analysis a;
    if (!frame::Analyse(p, a).ok) state.SkipWithError("refused");
    benchmark::DoNotOptimize(p.M(1, 0));
  }
}

// Both report pages built in memory, neither converted nor written: the share of the page
// text in Compute.
void BM_Pages(benchmark::State& state) {
  frame::Project p = benchframe::Square(static_cast<int>(state.range(0)));
  frame::Analysis a;
  if (!frame::Analyse(p, a).ok) state.SkipWithError("refused");
  for (auto _ : state) {
    const common::ReportPage one = frame::Page1(p, a), two = frame::Page2(p);
    benchmark::DoNotOptimize(one.CurrentColumn());
  }
}

BENCHMARK(BM_Pages)->Arg(180)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Analyse)->Arg(10)->Arg(50)->Arg(180)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComputeAndReport)->Arg(10)->Arg(50)->Arg(180)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
