// Every text of every sheet of a few awkward frames stays on the sheet and clear of the other
// texts, on the window and on the printer: wide and low, tall and narrow, a short first span
// with cantilevers both sides, eight bays after a very short first one.
#include <gtest/gtest.h>

#include <string>

#include "frame/drawings/diagram_sheets.h"
#include "frame/drawings/load_sketch.h"
#include "tests/frame/drawings/diagram_fixture.h"
#include "tests/frame/drawings/sketch_fixture.h"

namespace frametest {
namespace {

using frame::drawings::Force;

// One storey of eight 6 m bays, 3 m high: triangles on every beam, loads on the first and
// last columns.
TestFrame WideAndLow() {
  TestFrame f = Regular(1, 9, std::vector<double>(8, 6), {3});
  for (int k = 1; k <= 8; ++k) f.beamLoads[k] = {Triangle(0, 2.5, 6), Point(4, 3)};
  f.columnLoads[1] = {Uniform(0.8, 3), Point(2, 1.5), Moment(1.5, 2)};
  f.columnLoads[9] = {Uniform(-0.8, 3)};
  return f;
}

// Six storeys of 3.6 m over one 3 m bay: every beam and column loaded.
TestFrame TallAndNarrow() {
  TestFrame f = Regular(6, 2, {3}, std::vector<double>(6, 3.6));
  for (int i = 1; i <= 6; ++i) {
    f.beamLoads[f.Node(i, 1)] = {Uniform(2, 3), Point(-3, 1)};
    f.columnLoads[f.Node(i, 1)] = {Uniform(0.5, 3.6), Point(1.2, 1.8)};
    f.columnLoads[f.Node(i, 2)] = {Triangle(-1, 0, 3.6)};
  }
  return f;
}

// Two storeys, a 2.5 m first span, then 6 and 6 m; a loaded cantilever out of every storey
// on either side.
TestFrame ShortFirstSpanWithCantilevers() {
  TestFrame f = Regular(2, 4, {2.5, 6, 6}, {3.6, 3.3});
  for (int k : {1, 2, 3, 5, 6, 7}) f.beamLoads[k] = {Uniform(2.5, f.L1[(k - 1) % 4 + 1])};
  f.columnLoads[1] = {Uniform(0.6, 3.6)};
  for (int i = 1; i <= 2; ++i) {
    f.cantilevers.push_back({f.Node(i, 1), true, {0.25, 0.4}, 1.8,
                             {Uniform(2, 1.8), Point(3, 0.2), Triangle(0, 1.5, 1.8)}});
    f.cantilevers.push_back({f.Node(i, 4), false, {0.25, 0.4}, 1.5,
                             {Uniform(-1.5, 1.5), Point(2.5, 1.4)}});
  }
  return f;
}

// One storey of eight bays, the first 1.8 m and the others 4.5 m, 3.6 m high; the beams
// under uniform loads, one point load, a cantilever on either side: the end values of
// neighbouring spans meet at the nodes of the short span.
TestFrame EightBays() {
  const std::vector<double> spans{1.8, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5};
  TestFrame f = Regular(1, 9, spans, {3.6});
  for (int node = 1; node <= 8; ++node) f.beamLoads[node] = {Uniform(2, spans[node - 1])};
  f.beamLoads[4].push_back(Point(5, 2));
  f.cantilevers = {{1, true, {0.25, 0.4}, 1.5, {Uniform(2, 1.5)}},
                   {9, false, {0.25, 0.4}, 1.2, {Point(3, 1.2)}}};
  return f;
}

// The load tables the sketch draws from (the computation took its loads from the test frame):
// every beam, column and cantilever carries every kind of load, of both signs.
void FillLoadTables(frame::Project& p) {
  for (int k = 1; k <= p.Nodes(); ++k) {
    const int row = (k - 1) % p.P + 1, storey = (k - 1) / p.P + 1;
    const frame::Real span = p.L1(row), height = p.H1(storey);
    if (row < p.P) {
      p.BQ(k) = 2, p.BQ1(k) = 1, p.BA1(k) = span / 3, p.BT1(k) = 1.5f, p.BT2(k) = -1;
      p.BM(k) = 3, p.BAM(k) = span / 3;
      p.BP1(k) = 10, p.BAP1(k) = span / 2, p.BP2(k) = -5, p.BAP2(k) = 0.8f * span;
    }
    p.CQ(k) = 1, p.CT1(k) = 0.5f, p.CT2(k) = -0.8f, p.CM(k) = 2.5f, p.CAM(k) = height / 3;
    p.CP1(k) = 3, p.CAP1(k) = height / 2, p.CP2(k) = -1, p.CAP2(k) = 0.8f * height;
    if (p.L(k, frame::kLeft) != 0)
      p.LCQ(k) = -1, p.LCT(k) = -0.6f, p.LCP(k) = -1.5f, p.LCAP(k) = p.L(k, frame::kLeft) / 2;
    if (p.L(k, frame::kRight) != 0)
      p.RCQ(k) = 1.2f, p.RCT(k) = 0.9f, p.RCP(k) = 2, p.RCAP(k) = p.L(k, frame::kRight) / 2;
  }
}

TEST(TextsOnSheet, EveryTextOfEverySheetOfAwkwardFrames) {
  const struct {
    const char* name;
    TestFrame frame;
    bool everyLoad;  // the sketch draws every kind of load on every member
  } frames[] = {{"wide and low", WideAndLow(), true},
                {"tall and narrow", TallAndNarrow(), true},
                {"short first span, cantilevers", ShortFirstSpanWithCantilevers(), true},
                {"eight bays", EightBays(), false}};
  for (const auto& c : frames) {
    frame::Project p = Computed(c.frame);
    if (c.everyLoad) FillLoadTables(p);
    for (draw::Target t : {draw::Target::Window, draw::Target::Printer}) {
      const std::string on = std::string(c.name) + (t == draw::Target::Printer ? ", printer" : ", window");
      const draw::Sheet sketch = frame::drawings::LoadSketch(p, t);
      ExpectTextsOnSheet(sketch, on + ", load sketch");
      ExpectTextsClear(sketch, on + ", load sketch");
      for (Force force : {Force::Moment, Force::Shear, Force::Axial}) {
        const draw::Sheet sheet = frame::drawings::DiagramSheet(p, force, t);
        const std::string what = on + ", diagram " + std::to_string(static_cast<int>(force));
        ExpectTextsOnSheet(sheet, what);
        ExpectTextsClear(sheet, what);
      }
    }
  }
}

}  // namespace
}  // namespace frametest
