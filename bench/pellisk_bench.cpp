// Speed of Pellisk's computation with a structure of the most spans one can hold (a span
// count is a 16-bit whole number): a bridge and a weir-bridge across worked example 1, alone
// and with the three pages built, and such a structure with a negative coefficient or span
// width, which is refused before anything is computed.
#include <benchmark/benchmark.h>

#include "backwater/help_text.h"
#include "backwater_bridges/compute.h"
#include "backwater_bridges/report.h"

namespace {

using backwater_bridges::Project;

constexpr int kMostSpans = 32767;

enum class Spoil { None, Coefficient, Width };

struct Case {
  bool weir;
  Spoil spoil;
};

constexpr Case kBridge{false, Spoil::None};
constexpr Case kWeir{true, Spoil::None};
constexpr Case kNegativeCoefficient{false, Spoil::Coefficient};
constexpr Case kNegativeWidth{false, Spoil::Width};

// Worked example 1 with one structure at section 2 whose spans share 50 m of width.
Project WithWidestStructure(const Case& c) {
  Project p;
  static_cast<backwater::Project&>(p) = backwater::ExampleOne();
  p.Bridge = backwater::kYes;
  p.K4 = 1;
  p.MCC = kMostSpans;
  p.DimensionStructures();
  p.N4[1] = 2;
  p.Kind[1] = c.weir ? backwater_bridges::kWeirKind : backwater_bridges::kBridgeKind;
  p.MM[1] = c.weir ? 0.4f : 0.355f;
  p.EE1[1] = c.spoil == Spoil::Coefficient ? -0.9f : 0.9f;
  p.CC[1] = kMostSpans;
  for (int s = 1; s <= kMostSpans; ++s) {
    p.B(1, s) = 50.0f / kMostSpans;
    p.D(1, s) = c.weir ? 37.0f : 36.0f;
  }
  if (c.spoil == Spoil::Width) p.B(1, kMostSpans) = -1;
  return p;
}

void Run(benchmark::State& state, const Case& c, bool pages) {
  const Project p = WithWidestStructure(c);
  bool ok = false;
  for (auto _ : state) {
    const backwater_bridges::Computation run = backwater_bridges::Compute(p);
    ok = run.ok;
    if (pages && ok) benchmark::DoNotOptimize(backwater_bridges::MakePages(p, run.results));
    benchmark::DoNotOptimize(run);
  }
  state.counters["computed"] = ok ? 1 : 0;
}

}  // namespace

BENCHMARK_CAPTURE(Run, bridge_32767_spans_compute, kBridge, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, weir_32767_spans_compute, kWeir, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, bridge_32767_spans_pages, kBridge, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, weir_32767_spans_pages, kWeir, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, negative_coefficient_refused, kNegativeCoefficient, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, negative_width_refused, kNegativeWidth, false)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
