// The drawing tests' culverts (see culvert_fixture.h).
#include "tests/culvert/drawings/culvert_fixture.h"

#include <gtest/gtest.h>

#include "culvert/engine.h"

namespace culverttest {

namespace {

// A distributed load over the whole member, x from 0 to length, with the same intensity q at both
// ends.
ref::Load Uniform(double q, double length) {
  ref::Load l;
  l.x1 = 0, l.x2 = length, l.q1 = l.q2 = q;
  return l;
}
// A linearly varying load: Triangle(1.5, 0, 3) runs from 1.5 at x = 0 down to 0 at x = 3.
ref::Load Triangle(double atFoot, double atTop, double length) {
  ref::Load l;
  l.x1 = 0, l.x2 = length, l.q1 = atFoot, l.q2 = atTop;
  return l;
}
// A point load of p at distance a along the member.
ref::Load Point(double p, double a) {
  ref::Load l;
  l.kind = ref::Load::Point, l.value = p, l.a = a;
  return l;
}

}  // namespace

TestCulvert OneCell() {
  TestCulvert c = Box({4}, 3, 0.3, 0.4, 0.45);
  c.topLoads = {{Uniform(2, 4), Point(5, 1.5)}};
  c.bottomLoads = {{Uniform(-2.5, 4)}};
  // One load list per wall (cells + 1); the second wall's loads mirror the first's with the
  // opposite sign.
  c.wallLoads = {{Uniform(1.2, 3), Triangle(1.5, 0, 3)}, {Uniform(-1.2, 3), Triangle(-1.5, 0, 3)}};
  return c;
}

TestCulvert ThreeCells() {
  TestCulvert c = Box({4, 5, 4}, 3, 0.35, 0.4, 0.4);
  // Four walls for three cells, the outer ones thicker.
  c.walls = {0.45, 0.35, 0.35, 0.45};
  c.topLoads = {{Uniform(3, 4)}, {Point(8, 2.5), Point(-2, 4)}, {Uniform(2, 4), Triangle(0, 1, 4)}};
  c.bottomLoads = {{Uniform(-3.2, 4)}, {Uniform(-3.5, 5)}, {Uniform(-3.2, 4)}};
  c.wallLoads = {{Uniform(1.5, 3)}, {}, {}, {Uniform(-1.5, 3), Point(-2, 1)}};
  return c;
}

TestCulvert FourCells() {
  TestCulvert c = Box({4, 2.5, 5, 4}, 3.2, 0.35, 0.4, 0.4);
  c.walls = {0.45, 0.35, 0.3, 0.35, 0.45};
  c.topLoads = {{Uniform(3, 4)}, {Uniform(2, 2.5)}, {Point(8, 2.5), Uniform(2, 5)}, {Triangle(0, 2, 4)}};
  c.bottomLoads = {{Uniform(-3.2, 4)}, {Uniform(-3, 2.5)}, {Uniform(-3.5, 5)}, {Uniform(-3.2, 4)}};
  c.wallLoads = {{Uniform(1.5, 3.2)}, {}, {}, {}, {Uniform(-1.5, 3.2), Point(-2, 1)}};
  return c;
}

TestCulvert OpenThreeCells() {
  TestCulvert c = ThreeCells();
  // A top thickness of 0 removes the top slab, so its loads are cleared too.
  c.top = 0;
  c.walls[2] = 0;
  c.topLoads = {};
  c.wallLoads = {{}, {Uniform(1.5, 3)}, {}, {}};
  return c;
}

culvert::Project Computed(const TestCulvert& c) {
  culvert::Project p = MakeProject(c);
  culvert::Analysis a;
  const culvert::ComputeOutcome r = culvert::Analyse(p, a);
  // A refused analysis is a non-fatal failure; the project is still returned.
  EXPECT_TRUE(r.ok) << r.message;
  return p;
}

culvert::Project Bare(std::vector<double> spans, double height) {
  culvert::Project p = MakeProject(Box(std::move(spans), height, 0.3, 0.4, 0.45));
  // Sizes the result tables so a test can write ends directly.
  p.ResizeResults();
  p.Rounds = 1;
  return p;
}

}  // namespace culverttest
