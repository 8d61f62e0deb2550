// Speed of building the printed sheets in memory, as lists of drawing steps for the printer
// (no window, no printer): the frame's load sketch and moment sheet of square frames of
// 10 × 10, 60 × 60 and 180 × 180 nodes, the culvert's of 4, 800 and 16,382 cells (the most its
// header allows) with a load on every slab, and Quarnel's profile drawing of a river of 1000
// reaches. Each run counts the sheet's drawing steps and texts and the time per step, so the
// cost of a step on the largest sheet compares with the smallest. A largest sheet takes about
// a second or more: --benchmark_min_time=2 (as bench/compare_sheets.sh runs it) times it more
// than once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <optional>
#include <vector>

#include "backwater/profile_drawing.h"
#include "backwater/step.h"
#include "bench/square_frame.h"
#include "common/drawlist.h"
#include "culvert/drawings/diagrams.h"
#include "culvert/drawings/load_sketch.h"
#include "culvert/engine.h"
#include "frame/drawings/diagram_sheets.h"
#include "frame/drawings/load_sketch.h"
#include "frame/engine.h"
#include "tests/backwater/fixtures.h"
#include "tests/culvert/culvert_builder.h"

namespace {

using frame::drawings::Force;

// The most cells a culvert's header allows (two levels of P3 + 1 nodes in a 16-bit count).
constexpr int kMostCells = 16382;

// The n × n frame, computed as Compute leaves it for the drawing window (none when the
// analysis refuses it).
std::optional<frame::Project> ComputedFrame(int n) {
  frame::Project p = benchframe::Square(n);
  frame::Analysis a;
  if (!frame::Analyse(p, a).ok) return std::nullopt;
  return p;
}

// A culvert of `cells` cells 4 m wide and 3 m high, 2 t/m down on every top slab and 2.5 t/m
// up on every bottom slab, entered through the load tables and computed.
std::optional<culvert::Project> ComputedCulvert(int cells) {
  culverttest::TestCulvert c = culverttest::Box(std::vector<double>(cells, 4), 3, 0.3, 0.4, 0.45);
  auto uniform = [](double q) {
    ref::Load l;
    l.x1 = 0, l.x2 = 4, l.q1 = l.q2 = q;
    return std::vector<ref::Load>{l};
  };
  c.topLoads.assign(cells, uniform(2));
  c.bottomLoads.assign(cells, uniform(-2.5));
  culvert::Project p = culverttest::MakeProject(c);
  culvert::Analysis a;
  if (!culvert::Analyse(p, a).ok) return std::nullopt;
  return p;
}

// The computed profile of a prismatic river of `reaches` reaches of 100 m, 20 m wide,
// carrying 50 m³/s.
std::optional<backwater::Results> ComputedRiver(int reaches) {
  backwater::Computation run =
      backwater::Compute(backwater::testing::Rectangular(reaches, 100, 0.002, 20, 0.03f, 50, 1.5));
  if (!run.completed) return std::nullopt;
  return std::move(run.results);
}

// What `make` computes for size n, made once per size and kept for every later run, so no
// computation (the largest frame's takes seconds) is part of a sheet's time. Null when it
// could not be computed.
template <auto make>
auto Kept(int n) -> const typename decltype(make(n))::value_type* {
  static std::map<int, decltype(make(n))> kept;
  auto it = kept.find(n);
  if (it == kept.end()) it = kept.emplace(n, make(n)).first;
  return it->second ? &*it->second : nullptr;
}

// Times `build` making its sheet and reports the sheet's drawing steps, its text steps (texts
// placed and printed) and the processor time per drawing step in nanoseconds (the time of the
// CPU column: on a busy machine the clock on the wall says more about the others' work).
template <class Build>
void TimeSheet(benchmark::State& state, const void* computed, Build build) {
  if (computed == nullptr) {
    state.SkipWithError("the project could not be computed");
    return;
  }
  draw::Sheet last;  // each run's sheet is let go when the next takes its place
  const std::clock_t start = std::clock();
  for (auto _ : state) {
    last = build();
    if (!last.ok) {
      state.SkipWithError(last.message.c_str());
      return;
    }
    benchmark::DoNotOptimize(last.steps.data());
    benchmark::ClobberMemory();
  }
  const double spent = 1e9 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  const auto texts = std::count_if(last.steps.begin(), last.steps.end(), [](const draw::Step& s) {
    return s.kind == draw::Step::Text || s.kind == draw::Step::Print;
  });
  const double steps = static_cast<double>(last.steps.size());
  state.counters["steps"] = steps;
  state.counters["texts"] = static_cast<double>(texts);
  if (steps > 0) state.counters["ns_per_step"] = spent / state.iterations() / steps;
}

void FrameLoadSketch(benchmark::State& state) {
  const frame::Project* p = Kept<ComputedFrame>(static_cast<int>(state.range(0)));
  TimeSheet(state, p, [&] { return frame::drawings::LoadSketch(*p, draw::Target::Printer); });
}

void FrameMomentSheet(benchmark::State& state) {
  const frame::Project* p = Kept<ComputedFrame>(static_cast<int>(state.range(0)));
  TimeSheet(state, p, [&] {
    return frame::drawings::DiagramSheet(*p, Force::Moment, draw::Target::Printer);
  });
}

void CulvertLoadSketch(benchmark::State& state) {
  const culvert::Project* p = Kept<ComputedCulvert>(static_cast<int>(state.range(0)));
  TimeSheet(state, p, [&] { return culvert::drawings::LoadSketch(*p, draw::Target::Printer); });
}

void CulvertMomentSheet(benchmark::State& state) {
  const culvert::Project* p = Kept<ComputedCulvert>(static_cast<int>(state.range(0)));
  TimeSheet(state, p, [&] {
    return culvert::drawings::DiagramSheet(*p, Force::Moment, draw::Target::Printer);
  });
}

void QuarnelProfile(benchmark::State& state) {
  const backwater::Results* r = Kept<ComputedRiver>(static_cast<int>(state.range(0)));
  TimeSheet(state, r, [&] { return backwater::BuildProfile(*r, draw::Target::Printer); });
}

BENCHMARK(FrameLoadSketch)->Arg(10)->Arg(60)->Arg(180)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameMomentSheet)->Arg(10)->Arg(60)->Arg(180)->Unit(benchmark::kMillisecond);
BENCHMARK(CulvertLoadSketch)->Arg(4)->Arg(800)->Arg(kMostCells)->Unit(benchmark::kMillisecond);
BENCHMARK(CulvertMomentSheet)->Arg(4)->Arg(800)->Arg(kMostCells)->Unit(benchmark::kMillisecond);
BENCHMARK(QuarnelProfile)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
