// Speed of the frame Compute, analysis plus both report pages (and the analysis alone),
// for square frames of 10 × 10, 50 × 50 and 180 × 180 nodes under beam and side loads.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "frame/compute.h"

namespace {

frame::Project Square(int n) {
  frame::Project p;
  p.ProjectName = "基准";
  p.Resize(n, n);
  for (int j = 1; j < n; ++j) p.L1(j) = 6;
  for (int i = 1; i <= n; ++i) p.H1(i) = 3.6f;
  const double q = 2, L = 6, side = 0.5, h = 3.6;
  for (int k = 1; k <= p.Nodes(); ++k) {
    const int row = (k - 1) % n + 1, storey = (k - 1) / n + 1;
    p.B2(k, frame::kDown) = 0.4f;
    p.H2(k, frame::kDown) = 0.6f;
    if (storey > 1) p.B2(k - n, frame::kUp) = 0.4f, p.H2(k - n, frame::kUp) = 0.6f;
    if (row < n) {
      p.B2(k, frame::kRight) = p.B2(k + 1, frame::kLeft) = 0.3f;
      p.H2(k, frame::kRight) = p.H2(k + 1, frame::kLeft) = 0.7f;
      p.MF(k, frame::kRight) = static_cast<float>(-q * L * L / 12);
      p.MF(k + 1, frame::kLeft) = static_cast<float>(q * L * L / 12);
      p.QF(k, frame::kRight) = static_cast<float>(q * L / 2);
      p.QF(k + 1, frame::kLeft) = static_cast<float>(-q * L / 2);
      p.M0(k, frame::kRight) = static_cast<float>(q * L * L / 8);
    }
  }
  // A side load of 0.5 t/m on the left column line, as its storey moments.
  double above = 0;
  for (int i = n; i >= 1; --i) {
    p.MS(i) = static_cast<float>((side * h / 2 + above) * (2.0 / 3.0) * h);
    above += side * h;
  }
  return p;
}

void BM_ComputeAndReport(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const frame::Project base = Square(n);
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
  const frame::Project base = Square(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    frame::Project p = base;
    frame::Analysis a;
    if (!frame::Analyse(p, a).ok) state.SkipWithError("refused");
    benchmark::DoNotOptimize(p.M(1, 0));
  }
}

BENCHMARK(BM_Analyse)->Arg(10)->Arg(50)->Arg(180)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComputeAndReport)->Arg(10)->Arg(50)->Arg(180)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
