// Speed of one Tamsery scheme, solved alone and solved with its table built for the report
// and the window: the wide-channel schemes that used to take seconds, the longest ranges a
// scheme can hold, and schemes with no answer, which are refused.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "open_channel/hydraulics.h"
#include "open_channel/report.h"

namespace {

using open_channel::Project;

struct Case {
  const char* name;
  int kind;
  float M, Q, J, n, B, H, first, last, step;
};

// first/last/step: the width range of kind 2 or the depth range of kind 3.
const Case kCases[] = {
    {"depths_1_to_4_Q200", 3, 2, 200, 0.0002f, 0.025f, 0, 0, 1, 4, 0.05f},
    {"depths_1_to_4_Q500", 3, 2, 500, 0.0002f, 0.025f, 0, 0, 1, 4, 0.05f},
    {"depths_1_to_4_Q100", 3, 2, 100, 0.0002f, 0.025f, 0, 0, 1, 4, 0.05f},
    {"depths_whole_range", 3, 1.5f, 5, 0.0005f, 0.025f, 0, 0, 0.2f, 327.66f, 0.01f},
    {"wide_depths_whole_range", 3, 2, 500, 0.0002f, 0.025f, 0, 0, 1, 327.66f, 0.01f},
    {"widths_whole_range", 2, 1.5f, 50, 0.0005f, 0.025f, 0, 0, 0.01f, 327.66f, 0.01f},
    {"deep_widths_whole_range", 2, 1, 1000, 0.0001f, 0.03f, 0, 0, 0.01f, 327.66f, 0.01f},
    {"best_section_Q5000", 1, 1, 5000, 0.0001f, 0.03f, 0, 0, 0, 0, 0},
    {"roughness", 6, 1.5f, 30, 0.0004f, 0, 6, 2.5f, 0, 0, 0},
    {"no_answer_width", 3, 2, 5000, 0.0002f, 0.025f, 0, 0, 1, 1.5f, 0.1f},
    {"no_answer_roughness", 6, 0, 0.001f, 0.01f, 0, 50, 5, 0, 0, 0},
};

Project Scheme(const Case& c) {
  Project p;
  p.NS = 1;
  p.E[1] = static_cast<common::Int>(c.kind);
  p.M[1] = c.M, p.Q[1] = c.Q, p.J[1] = c.J, p.n[1] = c.n, p.B[1] = c.B, p.H[1] = c.H;
  p.F[1] = c.step;
  if (c.kind == 2) p.B1[1] = c.first, p.B2[1] = c.last;
  if (c.kind == 3) p.H1[1] = c.first, p.H2[1] = c.last;
  return p;
}

void Solve(benchmark::State& state, const Case& c, bool tables) {
  const Project scheme = Scheme(c);
  size_t rows = 0;
  for (auto _ : state) {
    Project p = scheme;
    std::vector<open_channel::Row> r;
    const auto error = open_channel::SolveScheme(p, 1, r);
    if (tables && error == open_channel::SolveError::None) {
      benchmark::DoNotOptimize(open_channel::BuildSchemeTables(p, 1, r));
    }
    rows = r.size();
  }
  state.counters["rows"] = static_cast<double>(rows);
}

const int kRegistered = [] {
  for (const bool tables : {false, true})
    for (const Case& c : kCases)
      benchmark::RegisterBenchmark((std::string(c.name) + (tables ? "/tables" : "/solve")).c_str(),
                                   Solve, c, tables)
          ->Unit(benchmark::kMillisecond);
  return 0;
}();

}  // namespace

BENCHMARK_MAIN();
