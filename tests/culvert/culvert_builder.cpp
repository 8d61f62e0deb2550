// Test culverts turned into projects through the load tables, and the comparison of the
// culvert analysis with the exact solution of the closed frame.
#include "tests/culvert/culvert_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "common/numtext.h"
#include "culvert/engine.h"
#include "frame/loadtables.h"

namespace culverttest {
namespace {

using culvert::kDown;
using culvert::kLeft;
using culvert::kRight;
using culvert::kUp;

std::string BoxOf(double v) { return common::RoundTripReal(static_cast<float>(v)); }

bool Whole(const ref::Load& l, double len) {
  return l.x1 == 0 && std::fabs(l.x2 - len) < 1e-12;
}

// Puts a value pair into the first free pair of boxes from `first` to `last` (Text numbers).
template <size_t n>
void PutPair(frame::Boxes<n>& b, int first, int last, double v, double a) {
  for (int box = first; box < last; box += 2)
    if (b[box - 1].empty()) {
      b[box - 1] = BoxOf(v);
      b[box] = BoxOf(a);
      return;
    }
  ADD_FAILURE() << "more loads of one kind than the table has rows";
}

template <size_t n>
void Put(frame::Boxes<n>& b, int box, double v) {
  if (!b[box - 1].empty()) ADD_FAILURE() << "Text" << box << " given twice";
  b[box - 1] = BoxOf(v);
}

// The right-slab table's boxes for these loads on a span of length `len`.
frame::BeamBoxes SlabBoxes(const std::vector<ref::Load>& loads, double len) {
  frame::BeamBoxes b;
  for (const ref::Load& l : loads) {
    if (l.kind == ref::Load::Point) {
      PutPair(b, 10, 19, l.value, l.a);
    } else if (l.kind == ref::Load::Moment) {
      PutPair(b, 8, 9, l.value, l.a);
    } else if (Whole(l, len) && l.q1 == l.q2) {
      Put(b, 1, l.q1);
    } else if (l.q1 == l.q2 && l.x1 == 0) {
      PutPair(b, 2, 3, l.q1, l.x2);
    } else if (l.q1 == l.q2 && std::fabs(l.x2 - len) < 1e-12) {
      PutPair(b, 4, 5, l.q1, len - l.x1);
    } else if (Whole(l, len) && l.q1 == 0) {
      Put(b, 6, l.q2);
    } else if (Whole(l, len) && l.q2 == 0) {
      Put(b, 7, l.q1);
    } else {
      ADD_FAILURE() << "a slab load the table has no row for";
    }
  }
  return b;
}

// The side-wall table's boxes for these loads on a wall of height `len`, x from its foot.
frame::ColumnBoxes WallBoxes(const std::vector<ref::Load>& loads, double len) {
  frame::ColumnBoxes b;
  for (const ref::Load& l : loads) {
    if (l.kind == ref::Load::Point) {
      PutPair(b, 6, 11, l.value, l.a);
    } else if (l.kind == ref::Load::Moment) {
      PutPair(b, 4, 5, l.value, l.a);
    } else if (Whole(l, len) && l.q1 == l.q2) {
      Put(b, 1, l.q1);
    } else if (Whole(l, len) && l.q1 == 0) {
      Put(b, 2, l.q2);  // largest at the top
    } else if (Whole(l, len) && l.q2 == 0) {
      Put(b, 3, l.q1);  // largest at the foot
    } else {
      ADD_FAILURE() << "a wall load the table has no row for";
    }
  }
  return b;
}

const std::vector<ref::Load>& LoadsAt(const std::vector<std::vector<ref::Load>>& table, int i) {
  static const std::vector<ref::Load> none;
  return i < static_cast<int>(table.size()) ? table[i] : none;
}

std::string Name(const char* q, int n, int e) {
  std::ostringstream s;
  s << q << "(" << n << "," << e << ")";
  return s.str();
}

}  // namespace

TestCulvert Box(std::vector<double> spans, double height, double top, double bottom,
                double wall) {
  TestCulvert c;
  c.spans = std::move(spans);
  c.height = height;
  c.top = top;
  c.bottom = bottom;
  c.walls.assign(c.spans.size() + 1, wall);
  return c;
}

culvert::Project MakeProject(const TestCulvert& c) {
  culvert::Project p;
  p.ProjectName = c.name;
  p.P3 = static_cast<culvert::Int>(c.spans.size());
  p.HHH1 = static_cast<float>(c.height);
  p.HHH2 = static_cast<float>(c.top);
  p.HHH3 = static_cast<float>(c.bottom);
  culvert::SetShape(p);
  p.ResizeGeometry();
  const int P = p.P;
  for (int j = 1; j < P; ++j) p.L1(j) = static_cast<float>(c.spans[j - 1]);
  culvert::SetLevels(p);
  for (int j = 1; j <= P; ++j) p.H2(j, kUp) = static_cast<float>(c.walls[j - 1]);
  culvert::FillSections(p);
  p.ResizeLoads();
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j < P; ++j) {
      const auto& loads = LoadsAt(i == 1 ? c.bottomLoads : c.topLoads, j - 1);
      const int k = j + (i - 1) * P;
      frame::ConfirmBeam(p, j, k, SlabBoxes(loads, c.spans[j - 1]));
    }
  for (int j = P; j >= 1; --j)
    frame::ConfirmColumn(p, 2, j, j + P, WallBoxes(LoadsAt(c.wallLoads, j - 1), c.height));
  frame::StoreyMoments(p);
  return p;
}

void ExpectMatchesReference(const TestCulvert& c, double tolerance) {
  culvert::Project p = MakeProject(c);
  culvert::Analysis a;
  const culvert::ComputeOutcome r = culvert::Analyse(p, a);
  ASSERT_TRUE(r.ok) << r.message;

  // The closed frame on its axes, every joint held against translation.
  const int P = c.P();
  ref::Model m;
  std::vector<double> x(P + 1, 0);
  for (int j = 2; j <= P; ++j) x[j] = x[j - 1] + c.spans[j - 2];
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= P; ++j) m.nodes.push_back({x[j], i == 1 ? 0.0 : c.height, false, true});
  auto at = [&](int k) { return k - 1; };
  auto inertia = [](double t) { return t * t * t / 12; };
  // A wall of thickness 0, a top slab of thickness 0 and an edge wall under it are taken
  // out (index -1): their end forces are 0, and a node left without members is fixed.
  std::vector<int> wall(P + 1, -1), slab(2 * P + 1, -1);
  const bool open = c.top == 0;
  for (int j = 1; j <= P; ++j) {
    if (c.walls[j - 1] == 0 || (open && (j == 1 || j == P))) continue;
    wall[j] = static_cast<int>(m.members.size());
    m.members.push_back({at(j), at(j + P), inertia(c.walls[j - 1]), LoadsAt(c.wallLoads, j - 1)});
  }
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j < P; ++j) {
      const int k = j + (i - 1) * P;
      if (i == 2 && open) continue;
      slab[k] = static_cast<int>(m.members.size());
      m.members.push_back({at(k), at(k + 1), inertia(i == 1 ? c.bottom : c.top),
                           LoadsAt(i == 1 ? c.bottomLoads : c.topLoads, j - 1)});
    }
  for (int k = 1; k <= 2 * P; ++k) {
    bool any = false;
    for (const ref::Member& mb : m.members) any = any || mb.a == at(k) || mb.b == at(k);
    if (!any) m.nodes[at(k)].fixed = true;
  }
  const ref::Solution s = ref::Solve(m);
  ASSERT_TRUE(s.ok) << "reference model is singular";
  const ref::EndForces none;
  auto ends = [&](int i) -> const ref::EndForces& { return i < 0 ? none : s.ends[i]; };
  auto momentAt = [&](int i, double x) { return i < 0 ? 0.0 : ref::MomentAt(m, s, i, x); };

  struct Check {
    std::string what;
    double engine, exact;
    int kind;  // 0 moment, 1 shear, 2 axial
  };
  std::vector<Check> checks;
  for (int j = 1; j <= P; ++j) {
    const ref::EndForces& w = ends(wall[j]);
    const int top = j + P;
    checks.push_back({Name("M", j, kUp), p.M(j, kUp), w.Ma, 0});
    checks.push_back({Name("M", top, kDown), p.M(top, kDown), w.Mb, 0});
    checks.push_back({Name("MM", top, kDown), p.MM(top, kDown), momentAt(wall[j], c.height / 2), 0});
    checks.push_back({Name("Q", j, kUp), p.Q(j, kUp), w.Va, 1});
    checks.push_back({Name("Q", top, kDown), p.Q(top, kDown), w.Vb, 1});
  }
  for (int k = 1; k <= 2 * P; ++k) {
    if (k % P == 0) continue;  // no slab right of the last wall
    const ref::EndForces& b = ends(slab[k]);
    const double span = c.spans[(k - 1) % P];
    checks.push_back({Name("M", k, kRight), p.M(k, kRight), b.Ma, 0});
    checks.push_back({Name("M", k + 1, kLeft), p.M(k + 1, kLeft), b.Mb, 0});
    checks.push_back({Name("MM", k, kRight), p.MM(k, kRight), momentAt(slab[k], span / 2), 0});
    checks.push_back({Name("Q", k, kRight), p.Q(k, kRight), b.Va, 1});
    checks.push_back({Name("Q", k + 1, kLeft), p.Q(k + 1, kLeft), b.Vb, 1});
  }
  // Axial forces by joint equilibrium of the exact shears: a wall carries what the slabs
  // hand to its top node, its line what both its nodes take; a slab carries the wall shears
  // met along its level from the left.
  // Upward force on node k from the slab to its right (its left-end shear turned round)
  // and from the slab to its left (its right-end shear).
  auto fromRight = [&](int k) { return -ends(slab[k]).Va; };
  auto fromLeft = [&](int k) { return (k - 1) % P > 0 ? ends(slab[k - 1]).Vb : 0.0; };
  for (int j = 1; j <= P; ++j) {
    const double down = fromLeft(j + P) + fromRight(j + P);
    const double line = down + fromLeft(j) + fromRight(j);
    checks.push_back({Name("NA", j + P, kDown), p.NA(j + P, kDown), down, 2});
    checks.push_back({Name("NA", j, kUp), p.NA(j, kUp), down, 2});
    checks.push_back({Name("VG", j, 0), p.VG(j), line, 2});
  }
  for (int i = 1; i <= 2; ++i) {
    double n = 0;
    for (int j = 1; j < P; ++j) {
      const ref::EndForces& w = ends(wall[j]);
      n += i == 1 ? -w.Va : w.Vb;  // the wall above a bottom node, below a top node
      const int k = j + (i - 1) * P;
      checks.push_back({Name("NA", k, kRight), p.NA(k, kRight), n, 2});
      checks.push_back({Name("NA", k + 1, kLeft), p.NA(k + 1, kLeft), n, 2});
    }
  }

  double scale[3] = {0, 0, 0};
  for (const Check& ch : checks) scale[ch.kind] = std::max(scale[ch.kind], std::fabs(ch.exact));
  for (const Check& ch : checks) {
    const double tol = tolerance * scale[ch.kind] + 1e-6;
    EXPECT_NEAR(ch.engine, ch.exact, tol) << c.name << ": " << ch.what;
  }
}

}  // namespace culverttest
