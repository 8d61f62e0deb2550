// The member load tables: the worked cases of the cantilever, right-beam and lower-column
// tables, their refusals, check-mode texts, storey moments and the reactions rebuilt on Open.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "frame/loadtables.h"

namespace frame {
namespace {

// A frame of n storeys and p rows, every member present (0.3 × 0.5), storey heights h.
Project MakeFrame(int n, int p, std::vector<Real> h) {
  Project f;
  f.Resize(n, p);
  // Every bay gets a span of 6, the length the beam cases below are worked on.
  for (int j = 1; j < p; ++j) f.L1(j) = 6;
  // h.at throws std::out_of_range if fewer than n heights are given.
  for (int i = 1; i <= n; ++i) f.H1(i) = h.at(i - 1);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= p; ++j) {
      // Nodes are numbered by row within a storey, so storey 2, row 2 of a three-row frame is node
      // 5, the K the column tests use.
      const int k = j + (i - 1) * p;
      // Each member is recorded at both of its nodes by direction, and a width and height of 0
      // there mean no member.
      auto set = [&](int d, bool on) {
        f.B2(k, d) = on ? 0.3f : 0;
        f.H2(k, d) = on ? 0.5f : 0;
      };
      set(kUp, i < n);
      set(kRight, j < p);
      set(kDown, true);
      set(kLeft, j > 1);
    }
  return f;
}

// The beam is stored at both of its nodes, so both records are cleared: node k's right end and
// node k + 1's left end.
void RemoveBeam(Project& f, int k) {  // the beam to the right of node k
  f.H2(k, kRight) = f.B2(k, kRight) = 0;
  f.H2(k + 1, kLeft) = f.B2(k + 1, kLeft) = 0;
}

// Boxes are numbered from 1 as on the table and stored at index i − 1. Boxes not listed keep their
// default, which the emptied-table test confirms as an empty table.
template <size_t n>
Boxes<n> Fill(std::initializer_list<std::pair<int, const char*>> boxes) {
  Boxes<n> b;
  for (auto [i, t] : boxes) b[i - 1] = t;
  return b;
}

// Absolute tolerance for the hand-worked values below.
constexpr double kTol = 1e-5;

// ---------------------------------------------------------------- cantilevers

struct CantileverCase {
  const char* what;
  Side side;
  Real L;
  std::initializer_list<std::pair<int, const char*>> boxes;
  // Expected fixed-end moment and shear at the supported end; kq is the expected flag, 1 in these
  // cases only when a non-zero uniform, partial or triangle load is present.
  double mf, qf;
  int kq;
};

// Traced: a uniform 3 over L = 2 gives qL²/2 = 6 and shear −qL = −6, both signs reversed on a
// right cantilever; a partial 4 over 0.5 gives 2 × (2 − 0.25) = 3.5; a triangle of 2 over 3 gives
// a total of 3 at arm 1; a point 5 at 1.2 gives 5 × 1.2 = 6.
TEST(CantileverTable, WorkedCases) {
  const CantileverCase cases[] = {
      {"uniform, left", Side::Left, 2, {{1, "3"}}, 6, -6, 1},
      {"uniform, right", Side::Right, 2, {{1, "3"}}, -6, 6, 1},
      {"partial over the free end", Side::Left, 2, {{2, "4"}, {3, "0.5"}}, 3.5, -2, 1},
      {"partial, right", Side::Right, 2, {{2, "4"}, {3, "0.5"}}, -3.5, 2, 1},
      {"triangle", Side::Left, 3, {{4, "2"}}, 3, -3, 1},
      {"point load", Side::Left, 2, {{5, "5"}, {6, "1.2"}}, 6, -5, 0},
      {"point load, right", Side::Right, 2, {{5, "5"}, {6, "1.2"}}, -6, 5, 0},
      {"all four add up", Side::Left, 2,
       {{1, "3"}, {2, "4"}, {3, "0.5"}, {4, "3"}, {5, "5"}, {6, "1.2"}}, 6 + 3.5 + 2 + 6,
       -6 - 2 - 3 - 5, 1},
      {"position alone adds nothing", Side::Left, 2, {{3, "0.5"}}, 0, 0, 0},
      {"a load of 0 adds zeros and sets no flag", Side::Left, 2, {{1, "0"}}, 0, 0, 0},
      {"negative q reverses and sets the flag", Side::Left, 2, {{1, "-3"}}, -6, 6, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Project f = MakeFrame(1, 2, {3});
    // A left cantilever hangs from row 1 (node 1) and a right one from the last row (node 2 of
    // this two-row frame), each stored under the end pointing outward.
    const int n = c.side == Side::Left ? 1 : 2;
    const int e = c.side == Side::Left ? kLeft : kRight;
    f.L(n, e) = c.L;
    f.MF(n, e) = 99;  // an earlier confirmation's values are replaced
    f.QF(n, e) = 99;
    const auto b = Fill<6>(c.boxes);
    // ASSERT returns from the whole test, so a refused case also stops the cases after it.
    ASSERT_FALSE(CheckCantilever(f, c.side, n, b));
    ConfirmCantilever(f, c.side, n, b);
    EXPECT_NEAR(f.MF(n, e), c.mf, kTol);
    EXPECT_NEAR(f.QF(n, e), c.qf, kTol);
    EXPECT_EQ(f.KQ(n, e), c.kq);
    // A cantilever has no midspan, so its M0 stays 0.
    EXPECT_EQ(f.M0(n, e), 0);
    ConfirmCantilever(f, c.side, n, b);  // twice gives what once gives
    EXPECT_NEAR(f.MF(n, e), c.mf, kTol);
    EXPECT_NEAR(f.QF(n, e), c.qf, kTol);
  }
}

// Box i of the cantilever table lands in its own field of the node: 1 to RCQ, 2 to RCQ1, 3 to
// RCA1, 4 to RCT, 5 to RCP, 6 to RCAP; "6x" is read by its leading number as 6.
TEST(CantileverTable, StoresEveryBoxAtItsNode) {
  Project f = MakeFrame(1, 2, {3});
  f.L(2, kRight) = 2;
  ConfirmCantilever(f, Side::Right, 2, Fill<6>({{1, "1"}, {2, "2"}, {3, "0.5"}, {4, "4"}, {5, "5"}, {6, "6x"}}));
  EXPECT_EQ(f.RCQ(2), 1);
  EXPECT_EQ(f.RCQ1(2), 2);
  EXPECT_EQ(f.RCA1(2), 0.5f);
  EXPECT_EQ(f.RCT(2), 4);
  EXPECT_EQ(f.RCP(2), 5);
  EXPECT_EQ(f.RCAP(2), 6);
  // A right cantilever writes only the R fields, leaving the node's left-cantilever load at 0.
  EXPECT_EQ(f.LCQ(2), 0);
}

// ---------------------------------------------------------------- right beam

struct BeamCase {
  const char* what;
  std::initializer_list<std::pair<int, const char*>> boxes;
  // Expected values at both beam ends (the left at node 1's right end, the right at node 2's left
  // end) and the simple-beam moment at midspan.
  double mfL, qfL, mfR, qfR, m0;
  int kq;
};

// Span 6: a uniform 2 gives qL²/12 = 6, shears qL/2 = 6 and qL²/8 = 9; a point 3 at a = 2 gives
// Pab²/L² = 8/3 and Pa²b/L² = 4/3, and M0 is 2 × 3 − 3 × 1 = 3, not Pab/L = 4, because M0 is taken
// at midspan, not under the load; triangles give qL²/30 = 2.4 and qL²/20 = 3.6.
TEST(BeamTable, WorkedCasesOnASpanOfSix) {
  const BeamCase cases[] = {
      {"uniform", {{1, "2"}}, -6, 6, 6, -6, 9, 1},
      {"point at 2", {{10, "3"}, {11, "2"}}, -8.0 / 3, 20.0 / 9, 4.0 / 3, -7.0 / 9, 3, 0},
      {"point at 4", {{10, "3"}, {11, "4"}}, -4.0 / 3, 7.0 / 9, 8.0 / 3, -20.0 / 9, 3, 0},
      {"point at midspan", {{10, "3"}, {11, "3"}}, -2.25, 1.5, 2.25, -1.5, 4.5, 0},
      {"point load five", {{18, "3"}, {19, "2"}}, -8.0 / 3, 20.0 / 9, 4.0 / 3, -7.0 / 9, 3, 0},
      {"triangle rising", {{6, "2"}}, -2.4, 1.8, 3.6, -4.2, 4.5, 1},
      {"triangle falling", {{7, "2"}}, -3.6, 4.2, 2.4, -1.8, 4.5, 1},
      {"moment at 2", {{8, "2"}, {9, "2"}}, 0, -4.0 / 9, 2.0 / 3, -4.0 / 9, 1, 0},
      {"moment at 3", {{8, "2"}, {9, "3"}}, 0.5, -0.5, 0.5, -0.5, -1, 0},
      {"partial over the whole span", {{2, "2"}, {3, "6"}}, -6, 6, 6, -6, 9, 1},
      {"partial from the right, whole span", {{4, "2"}, {5, "6"}}, -6, 6, 6, -6, 9, 1},
      {"position alone", {{3, "2"}, {11, "2"}}, 0, 0, 0, 0, 0, 0},
      {"q of 0", {{1, "0"}}, 0, 0, 0, 0, 0, 0},
      {"negative q", {{1, "-2"}}, 6, -6, -6, 6, -9, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Project f = MakeFrame(1, 3, {3});
    // Beam boxes: 1 uniform; 2–3 and 4–5 a partial load and its length from the left and from the
    // right; 6 and 7 rising and falling triangles; 8–9 a moment and its position; 10–19 five point
    // loads as load and position pairs.
    const auto b = Fill<19>(c.boxes);
    ASSERT_FALSE(CheckBeam(f, 1, b));
    for (int round = 0; round < 2; ++round) {  // twice gives what once gives
      ConfirmBeam(f, 1, 1, b);
      EXPECT_NEAR(f.MF(1, kRight), c.mfL, kTol);
      EXPECT_NEAR(f.QF(1, kRight), c.qfL, kTol);
      EXPECT_NEAR(f.MF(2, kLeft), c.mfR, kTol);
      EXPECT_NEAR(f.QF(2, kLeft), c.qfR, kTol);
      EXPECT_NEAR(f.M0(1, kRight), c.m0, kTol);
      // The flag is written at both ends of the beam.
      EXPECT_EQ(f.KQ(1, kRight), c.kq);
      EXPECT_EQ(f.KQ(2, kLeft), c.kq);
    }
  }
}

// For a partial 2 over a = 2 from the left, the total 4 acts at 1 and the left reaction is 4 × 5 /
// 6 = 10/3, giving 10/3 × 3 − 4 × 2 = 2 at midspan. Mirrored loads from the right give the same
// values by symmetry, and a = 6 matches the full uniform 9.
TEST(BeamTable, PartialMidspanMoments) {
  const struct { const char* a; double m0; } cases[] = {{"2", 2}, {"3", 4.5}, {"4", 7}, {"6", 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a);
    for (int box : {2, 4}) {
      Project f = MakeFrame(1, 2, {3});
      ConfirmBeam(f, 1, 1, Fill<19>({{box, "2"}, {box + 1, c.a}}));
      EXPECT_NEAR(f.M0(1, kRight), c.m0, kTol);
    }
  }
}

// A partial load is the sum of point loads over its length: integrate the point-load
// fixed-end values along the loaded part and compare.
TEST(BeamTable, PartialLoadsMatchIntegratedPointLoads) {
  const double L = 6, q = 2;
  for (double a : {0.5, 2.0, 3.7, 6.0}) {
    for (bool fromLeft : {true, false}) {
      SCOPED_TRACE(testing::Message() << "a=" << a << (fromLeft ? " left" : " right"));
      double ref[4] = {0, 0, 0, 0};
      const int steps = 2000;  // Simpson over the loaded part
      // From the right, the loaded part runs from L − a to L.
      const double x0 = fromLeft ? 0 : L - a, h = a / steps;
      for (int s = 0; s <= steps; ++s) {
        const double x = x0 + s * h, b = L - x;
        // Simpson weights 1, 4, 2, …, 4, 1 times h/3 need an even step count. The integrands are
        // cubic in x, which Simpson's rule integrates exactly, so the comparison differs only by
        // rounding.
        const double w = (s == 0 || s == steps) ? 1 : (s % 2 ? 4 : 2);
        const double P = q * w * h / 3;
        // Each slice is a point load P at x with b = L − x: left moment −Pxb²/L², left shear Pb²(L
        // + 2x)/L³, right moment Px²b/L², right shear −Px²(L + 2b)/L³, in the table's signs.
        ref[0] += -P * x * b * b / (L * L);
        ref[1] += P * b * b * (L + 2 * x) / (L * L * L);
        ref[2] += P * x * x * b / (L * L);
        ref[3] += -P * x * x * (L + 2 * b) / (L * L * L);
      }
      Project f = MakeFrame(1, 2, {3});
      // std::to_string writes six decimals, e.g. "3.700000" for 3.7.
      const std::string at = std::to_string(a);
      ConfirmBeam(f, 1, 1, fromLeft ? Fill<19>({{2, "2"}, {3, at.c_str()}})
                                     : Fill<19>({{4, "2"}, {5, at.c_str()}}));
      EXPECT_NEAR(f.MF(1, kRight), ref[0], 1e-4);
      EXPECT_NEAR(f.QF(1, kRight), ref[1], 1e-4);
      EXPECT_NEAR(f.MF(2, kLeft), ref[2], 1e-4);
      EXPECT_NEAR(f.QF(2, kLeft), ref[3], 1e-4);
    }
  }
}

TEST(BeamTable, AllLoadsTogetherAddUpAndStoreTheirBoxes) {
  Project f = MakeFrame(1, 2, {3});
  // Boxes 16–17 are the fourth point load, so its load and position go to BP4 and BAP4, while the
  // unused fifth keeps 0. The point at 4 mirrors the point at 2, adding another 3 at midspan.
  ConfirmBeam(f, 1, 1, Fill<19>({{1, "2"}, {6, "2"}, {10, "3"}, {11, "2"}, {16, "3"}, {17, "4"}}));
  EXPECT_NEAR(f.MF(1, kRight), -6 - 2.4 - 8.0 / 3 - 4.0 / 3, kTol);
  EXPECT_NEAR(f.QF(2, kLeft), -6 - 4.2 - 7.0 / 9 - 20.0 / 9, kTol);
  EXPECT_NEAR(f.M0(1, kRight), 9 + 4.5 + 3 + 3, kTol);
  EXPECT_EQ(f.BQ(1), 2);
  EXPECT_EQ(f.BT1(1), 2);
  EXPECT_EQ(f.BP1(1), 3);
  EXPECT_EQ(f.BAP1(1), 2);
  EXPECT_EQ(f.BP4(1), 3);
  EXPECT_EQ(f.BAP4(1), 4);
  EXPECT_EQ(f.BP5(1), 0);
}

// ---------------------------------------------------------------- lower column

struct ColumnExpect {
  // Top-end values at K's down end, the reactions XT and XB, the midheight moment and the
  // bottom-end values.
  double mfT, qfT, xt, xb, m0, mfB, qfB;
};

// The bottom end is node bottom's up end, or the foundation values MFG and QFG of row J when
// bottom is 0. XB is looked up at xbStorey, because a compound column's bottom reaction is found
// in the lower of its storeys.
void ExpectColumn(const Project& f, int I, int J, int K, int xbStorey, int bottom,
                  const ColumnExpect& e) {
  EXPECT_NEAR(f.MF(K, kDown), e.mfT, kTol);
  EXPECT_NEAR(f.QF(K, kDown), e.qfT, kTol);
  EXPECT_NEAR(f.XT(I, J), e.xt, kTol);
  EXPECT_NEAR(f.XB(xbStorey, J), e.xb, kTol);
  EXPECT_NEAR(f.M0(K, kDown), e.m0, kTol);
  EXPECT_NEAR(bottom ? f.MF(bottom, kUp) : f.MFG(J), e.mfB, kTol);
  EXPECT_NEAR(bottom ? f.QF(bottom, kUp) : f.QFG(J), e.qfB, kTol);
}

struct ColumnCaseRow {
  const char* what;
  std::initializer_list<std::pair<int, const char*>> boxes;
  ColumnExpect e;
  int kq;
};

// One column, confirmed once and again, in a single-storey frame (H = 4, foundation below)
// and in storey 2 of an inner row (H = 4, node K − P below): the formulas are the same.
TEST(ColumnTable, WorkedCasesSingleStoreyAndInnerRow) {
  // Column boxes: 1 uniform, 2 and 3 triangles, 4–5 moment and position, 6–11 three point loads,
  // with positions measured up from the foot. A point 2 at 1 on H = 4 gives Pa²b/H² = 2 × 1 × 3 /
  // 16 = 0.375 at the top and Pab²/H² = 1.125 at the foot. In every row xt is −qfT and xb is qfB.
  const ColumnCaseRow rows[] = {
      {"uniform", {{1, "3"}}, {4, -6, 6, 6, 6, -4, 6}, 1},
      {"triangle (上)", {{2, "2"}}, {1.6, -2.8, 2.8, 1.2, 2, -16.0 / 15, 1.2}, 1},
      {"triangle (下)", {{3, "2"}}, {16.0 / 15, -1.2, 1.2, 2.8, 2, -1.6, 2.8}, 1},
      {"moment at 1", {{4, "2"}, {5, "1"}}, {0.625, -0.5625, 0.5625, -0.5625, 1, -0.375, -0.5625}, 0},
      {"moment at midheight", {{4, "2"}, {5, "2"}}, {0.5, -0.75, 0.75, -0.75, -1, 0.5, -0.75}, 0},
      {"moment without position", {{4, "2"}}, {0, 0, 0, 0, 1, -2, 0}, 0},
      {"point at 1", {{6, "2"}, {7, "1"}}, {0.375, -0.3125, 0.3125, 1.6875, 1, -1.125, 1.6875}, 0},
      {"point two at 1", {{8, "2"}, {9, "1"}}, {0.375, -0.3125, 0.3125, 1.6875, 1, -1.125, 1.6875}, 0},
      {"point three at 1", {{10, "2"}, {11, "1"}}, {0.375, -0.3125, 0.3125, 1.6875, 1, -1.125, 1.6875}, 0},
      {"point at midheight", {{6, "2"}, {7, "2"}}, {1, -1, 1, 1, 2, -1, 1}, 0},
      {"point without position", {{6, "2"}}, {0, 0, 0, 2, 0, 0, 2}, 0},
      {"point at the top", {{6, "2"}, {7, "4"}}, {0, -2, 2, 0, 0, 0, 0}, 0},
      {"three equal points add three times",
       {{6, "2"}, {7, "1"}, {8, "2"}, {9, "1"}, {10, "2"}, {11, "1"}},
       {1.125, -0.9375, 0.9375, 5.0625, 3, -3.375, 5.0625}, 0},
      {"a 0 in a load box adds zeros", {{1, "0"}}, {0, 0, 0, 0, 0, 0, 0}, 0},
      {"position alone", {{5, "1"}, {7, "2"}}, {0, 0, 0, 0, 0, 0, 0}, 0},
      {"negative uniform", {{1, "-3"}}, {-4, 6, -6, -6, -6, 4, -6}, 1},
      {"leading number of the text", {{1, "3t/m"}}, {4, -6, 6, 6, 6, -4, 6}, 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    const auto b = Fill<11>(r.boxes);
    {
      // Node 2 stands on the foundation, so the bottom values go to MFG(2) and QFG(2), and XB goes
      // to storey 1.
      SCOPED_TRACE("single storey, row 2 of 3");
      Project f = MakeFrame(1, 3, {4});
      ASSERT_FALSE(CheckColumn(f, 1, 2, 2, b));
      for (int round = 0; round < 2; ++round) {
        ConfirmColumn(f, 1, 2, 2, b);
        ExpectColumn(f, 1, 2, 2, 1, 0, r.e);
        EXPECT_EQ(f.KQ(2, kDown), r.kq);
      }
    }
    {
      // K = 2 + (2 − 1) × 3 = 5 with node 2 below it; storey 2 is 4 high, like the single storey.
      SCOPED_TRACE("storey 2 of 3, inner row");
      Project f = MakeFrame(3, 3, {3, 4, 3});
      for (int round = 0; round < 2; ++round) {
        ConfirmColumn(f, 2, 2, 5, b);
        ExpectColumn(f, 2, 2, 5, 2, 2, r.e);
        EXPECT_EQ(f.KQ(5, kDown), r.kq);
        // With a node at the foot, the distributed-load flag is set at both ends.
        EXPECT_EQ(f.KQ(2, kUp), r.kq);
      }
    }
  }
}

TEST(ColumnTable, DistributedLoadsOnAStoreyOfThree) {
  const ColumnCaseRow rows[] = {
      {"uniform", {{1, "2"}}, {1.5, -3, 3, 3, 2.25, -1.5, 3}, 1},
      {"triangle (上)", {{2, "2"}}, {0.9, -2.1, 2.1, 0.9, 1.125, -0.6, 0.9}, 1},
      {"triangle (下)", {{3, "2"}}, {0.6, -0.9, 0.9, 2.1, 1.125, -0.9, 2.1}, 1},
      {"all three", {{1, "2"}, {2, "2"}, {3, "2"}}, {3, -6, 6, 6, 4.5, -3, 6}, 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    Project f = MakeFrame(2, 3, {3, 3});
    ConfirmColumn(f, 2, 2, 5, Fill<11>(r.boxes));
    ExpectColumn(f, 2, 2, 5, 2, 2, r.e);
  }
}

struct CompoundCase {
  const char* what;
  int n;                   // storeys
  std::vector<Real> h;     // storey heights
  int I, J;                // the column's storey and row (P = 3)
  std::vector<int> noBeam; // nodes whose right beam is removed
  std::initializer_list<std::pair<int, const char*>> boxes;
  // The member kind that ColumnCase must report before anything is confirmed.
  ColumnMember::Kind kind;
  int xbStorey, bottom;    // bottom node, 0 = foundation
  ColumnExpect e;
};

TEST(ColumnTable, ColumnCasesOfAMultiStoreyFrame) {
  // Removing node 4's beam leaves row 1 of storey 3 one member through node 4 to node 1, 2 + 2 = 4
  // long, so a point 4 at 1 gives twice the 0.375 of a point 2 on a height of 4. With heights 3
  // and 4, a uniform 1 gives 7²/12 = 49/12. Columns of kind None take nothing.
  const CompoundCase cases[] = {
      {"first row, storey 3, compound point load", 3, {3, 2, 2}, 3, 1, {4}, {{6, "4"}, {7, "1"}},
       ColumnMember::Compound, 2, 1, {0.75, -0.625, 0.625, 3.375, 2, -2.25, 3.375}},
      {"last row, storey 3, compound moment", 3, {3, 2, 2}, 3, 3, {5}, {{4, "4"}, {5, "1"}},
       ColumnMember::Compound, 2, 3, {1.25, -1.125, 1.125, -1.125, 2, -0.75, -1.125}},
      {"first row, storey 3, compound uniform", 3, {3, 3, 4}, 3, 1, {4}, {{1, "1"}},
       ColumnMember::Compound, 2, 1, {49.0 / 12, -3.5, 3.5, 3.5, 49.0 / 8, -49.0 / 12, 3.5}},
      {"first row, storey 2, compound onto the foundation", 2, {2, 2}, 2, 1, {1},
       {{6, "4"}, {7, "1"}}, ColumnMember::Compound, 1, 0,
       {0.75, -0.625, 0.625, 3.375, 2, -2.25, 3.375}},
      {"first row, ground storey without a right beam", 2, {3, 3}, 1, 1, {1}, {{1, "2"}},
       ColumnMember::None, 1, 0, {0, 0, 0, 0, 0, 0, 0}},
      {"first row, storey 2, beam below but none at the node", 2, {3, 3}, 2, 1, {4}, {{1, "2"}},
       ColumnMember::None, 2, 1, {0, 0, 0, 0, 0, 0, 0}},
      {"inner row with no beams below", 2, {3, 3}, 2, 2, {1, 2}, {{1, "2"}},
       ColumnMember::OneStorey, 2, 2, {1.5, -3, 3, 3, 2.25, -1.5, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Project f = MakeFrame(c.n, 3, c.h);
    for (int k : c.noBeam) RemoveBeam(f, k);
    // P = 3 in every case.
    const int K = c.J + (c.I - 1) * 3;
    EXPECT_EQ(ColumnCase(f, c.I, c.J, K).kind, c.kind);
    const auto b = Fill<11>(c.boxes);
    ASSERT_FALSE(CheckColumn(f, c.I, c.J, K, b));
    for (int round = 0; round < 2; ++round) {  // twice gives what once gives
      ConfirmColumn(f, c.I, c.J, K, b);
      ExpectColumn(f, c.I, c.J, K, c.xbStorey, c.bottom, c.e);
    }
    // A distributed load flags both ends of the member it lands on, a foundation excepted.
    bool distributed = false;
    // Boxes 1–3 hold the distributed loads, and a 0 among them does not count.
    for (const auto& [box, text] : c.boxes) distributed |= box <= 3 && common::Val(text) != 0;
    const int kq = c.kind != ColumnMember::None && distributed ? 1 : 0;
    EXPECT_EQ(f.KQ(K, kDown), kq);
    if (c.bottom) {
      EXPECT_EQ(f.KQ(c.bottom, kUp), kq);
    }
    if (c.kind == ColumnMember::Compound) {  // the node passed through receives nothing
      EXPECT_EQ(f.MF(K - 3, kUp), 0);
      EXPECT_EQ(f.QF(K - 3, kUp), 0);
      EXPECT_EQ(f.KQ(K - 3, kUp), 0);
      // The compound column's bottom reaction is under xbStorey, so storey I's XB stays 0.
      EXPECT_EQ(f.XB(c.I, c.J), 0);
    }
    EXPECT_EQ(f.CQ(K), static_cast<Real>(common::Val(b[0])));  // boxes are stored anyway
  }
}

// A single-storey frame knows no column cases: an edge column without its inner beam, and
// the only column of a one-row frame, stand on the foundation and take their loads.
TEST(ColumnTable, SingleStoreyColumnsAllTakeTheirLoads) {
  const struct {
    const char* what;
    int p, J;
    bool removeBeam;
  } cases[] = {
      {"first row without its right beam", 2, 1, true},
      {"last row without its left beam", 2, 2, true},
      {"one column row", 1, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Height 4 with a uniform 3 plus a point 2 at 1, so the expected values are the uniform and
    // point-at-1 worked rows added together.
    Project f = MakeFrame(1, c.p, {4});
    // Removing node 1's right beam also removes node 2's left one, covering both edge cases.
    if (c.removeBeam) RemoveBeam(f, 1);
    ASSERT_EQ(ColumnCase(f, 1, c.J, c.J).kind, ColumnMember::OneStorey);
    ConfirmColumn(f, 1, c.J, c.J, Fill<11>({{1, "3"}, {6, "2"}, {7, "1"}}));
    ExpectColumn(f, 1, c.J, c.J, 1, 0,
                 {4 + 0.375, -6 - 0.3125, 6 + 0.3125, 6 + 1.6875, 6 + 1, -4 - 1.125, 6 + 1.6875});
    EXPECT_EQ(f.KQ(c.J, kDown), 1);
  }
}

TEST(ColumnTable, UpperColumnClearsTheFoundationValuesOfItsRow) {
  Project f = MakeFrame(2, 2, {3, 3});
  ConfirmColumn(f, 1, 1, 1, Fill<11>({{1, "2"}}));
  ASSERT_NE(f.MFG(1), 0);
  // A column above row 1 zeroes that row's MFG and QFG, so the ground column must be confirmed
  // after the storeys above it, as the top-down walk in the last test does. The final −1.5 is
  // −qH²/12 for q = 2, H = 3.
  ConfirmColumn(f, 2, 1, 3, Fill<11>({{1, "2"}}));
  EXPECT_EQ(f.MFG(1), 0);
  EXPECT_EQ(f.QFG(1), 0);
  ConfirmColumn(f, 1, 1, 1, Fill<11>({{1, "2"}}));  // the ground storey, confirmed last
  EXPECT_NEAR(f.MFG(1), -1.5, kTol);
}

TEST(ColumnTable, EmptiedTableRemovesTheLoadsButKeepsTheFlag) {
  Project f = MakeFrame(2, 3, {3, 3});
  ConfirmColumn(f, 2, 2, 5, Fill<11>({{1, "2"}, {6, "1"}, {7, "1"}}));
  // An empty table zeroes the loads and the stored box, but KQ stays 1: confirming no distributed
  // load does not clear a flag set earlier.
  ConfirmColumn(f, 2, 2, 5, ColumnBoxes{});
  ExpectColumn(f, 2, 2, 5, 2, 2, {0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(f.CQ(5), 0);
  EXPECT_EQ(f.KQ(5, kDown), 1);
}

// ---------------------------------------------------------------- refusals

TEST(LoadTables, PositionsOutsideTheMemberAndLoadsOnNoLength) {
  // Storey 2 has height 0 and bay 2 a span of 0, so node 2's beam and the storey-2 columns have no
  // length. Node 1 gets a left cantilever of 2, while node 3's right cantilever is given no length
  // here.
  Project f = MakeFrame(2, 3, {4, 0});
  f.L(1, kLeft) = 2;
  f.L1(2) = 0;
  struct Case {
    const char* what;
    std::function<std::optional<BoxFault>()> check;
    // An empty box means the check must accept the table.
    std::optional<int> box;
    BoxFault::What why;
  };
  // Positions at either end of a member pass, while positions past its length or below 0 are
  // refused at the position box. On a member of length 0, a point, moment or partial load is
  // refused at its load box, but uniform and triangle loads pass. Numbers Real cannot hold are
  // TooLarge at their own box.
  const Case cases[] = {
      {"beam point at the span's end", [&] { return CheckBeam(f, 1, Fill<19>({{10, "3"}, {11, "6"}})); }, {}, {}},
      {"beam point at 0", [&] { return CheckBeam(f, 1, Fill<19>({{10, "3"}, {11, "0"}})); }, {}, {}},
      {"beam point beyond the span", [&] { return CheckBeam(f, 1, Fill<19>({{12, "3"}, {13, "6.5"}})); }, 13, BoxFault::Outside},
      {"beam moment below 0", [&] { return CheckBeam(f, 1, Fill<19>({{8, "3"}, {9, "-1"}})); }, 9, BoxFault::Outside},
      {"beam partial longer than the span", [&] { return CheckBeam(f, 1, Fill<19>({{4, "3"}, {5, "7"}})); }, 5, BoxFault::Outside},
      {"beam position alone is not checked", [&] { return CheckBeam(f, 1, Fill<19>({{11, "9"}})); }, {}, {}},
      {"a load of 0 still has to lie on the beam", [&] { return CheckBeam(f, 1, Fill<19>({{10, "0"}, {11, "9"}})); }, 11, BoxFault::Outside},
      {"beam of span 0 with a point load", [&] { return CheckBeam(f, 2, Fill<19>({{10, "3"}})); }, 10, BoxFault::ZeroLength},
      {"beam of span 0 with a uniform load", [&] { return CheckBeam(f, 2, Fill<19>({{1, "3"}, {6, "1"}})); }, {}, {}},
      {"cantilever point beyond its length", [&] { return CheckCantilever(f, Side::Left, 1, Fill<6>({{5, "1"}, {6, "2.5"}})); }, 6, BoxFault::Outside},
      {"cantilever partial over its length", [&] { return CheckCantilever(f, Side::Left, 1, Fill<6>({{2, "1"}, {3, "2"}})); }, {}, {}},
      {"cantilever of length 0", [&] { return CheckCantilever(f, Side::Right, 3, Fill<6>({{2, "1"}, {3, "0"}})); }, 2, BoxFault::ZeroLength},
      {"column point above the top", [&] { return CheckColumn(f, 1, 2, 2, Fill<11>({{8, "1"}, {9, "4.1"}})); }, 9, BoxFault::Outside},
      {"column moment at the top", [&] { return CheckColumn(f, 1, 2, 2, Fill<11>({{4, "1"}, {5, "4"}})); }, {}, {}},
      {"column of height 0", [&] { return CheckColumn(f, 2, 2, 5, Fill<11>({{10, "1"}, {11, "0"}})); }, 10, BoxFault::ZeroLength},
      {"column of height 0, uniform only", [&] { return CheckColumn(f, 2, 2, 5, Fill<11>({{1, "1"}})); }, {}, {}},
      {"beam load beyond a real", [&] { return CheckBeam(f, 1, Fill<19>({{6, "1e39"}})); }, 6, BoxFault::TooLarge},
      {"beam position beyond a real", [&] { return CheckBeam(f, 1, Fill<19>({{8, "1"}, {9, "-4e38"}})); }, 9, BoxFault::TooLarge},
      {"cantilever load beyond a real", [&] { return CheckCantilever(f, Side::Left, 1, Fill<6>({{1, "9e99"}})); }, 1, BoxFault::TooLarge},
      {"column load beyond a real", [&] { return CheckColumn(f, 1, 2, 2, Fill<11>({{2, "-1e40"}})); }, 2, BoxFault::TooLarge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto fault = c.check();
    // A fault must come exactly when a box is expected, and then its box and kind must match.
    ASSERT_EQ(fault.has_value(), c.box.has_value());
    if (fault) {
      EXPECT_EQ(fault->box, *c.box);
      EXPECT_EQ(fault->what, c.why);
    }
  }
}

// The compound member in row 1 of storey 3 is 2 + 2 = 4 long, so 3.5 lies on it though storey 3 is
// only 2 high, and the fault for 4.5 reports that length.
TEST(LoadTables, CompoundColumnPositionsRunOverBothStoreys) {
  Project f = MakeFrame(3, 3, {3, 2, 2});
  RemoveBeam(f, 4);
  EXPECT_FALSE(CheckColumn(f, 3, 1, 7, Fill<11>({{6, "1"}, {7, "3.5"}})));
  const auto fault = CheckColumn(f, 3, 1, 7, Fill<11>({{6, "1"}, {7, "4.5"}}));
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->length, 4);
}

// ---------------------------------------------------------------- check-mode texts

TEST(LoadTables, CheckModeShowsStoredNonZeroValues) {
  // 0 shows as an empty box, and other values are written with enough digits that common::Val
  // reads back the same Real; the loop tries values that need many digits.
  EXPECT_EQ(BoxText(0), "");
  EXPECT_EQ(BoxText(2.5f), "2.5");
  EXPECT_EQ(BoxText(-3), "-3");
  EXPECT_EQ(BoxText(1.2f), "1.2");
  for (Real v : {1.2345679f, 0.1f, 123456.79f, -7.0e-8f})
    EXPECT_EQ(static_cast<Real>(common::Val(BoxText(v))), v) << BoxText(v);

  Project f = MakeFrame(1, 2, {3});
  f.CQ(1) = 2.5f;
  f.CP1(1) = -3;
  f.CAP1(1) = 1.2f;
  // Stored tables list the node's fields in box order: b[5] and b[6] are boxes 6 and 7, the first
  // point load.
  const auto b = StoredColumn(f, 1);
  EXPECT_EQ(b[0], "2.5");
  EXPECT_EQ(b[1], "");
  EXPECT_EQ(b[5], "-3");
  EXPECT_EQ(b[6], "1.2");
  f.BAP5(1) = 4;
  // Index 18 is box 19, the fifth point load's position.
  EXPECT_EQ(StoredBeam(f, 1)[18], "4");
  f.RCQ(2) = 2.5f;
  EXPECT_EQ(StoredCantilever(f, Side::Right, 2)[0], "2.5");
  // The left side of node 2 reads the left-cantilever fields, which are 0.
  EXPECT_EQ(StoredCantilever(f, Side::Left, 2)[0], "");
}

// ---------------------------------------------------------------- storey moments

TEST(LoadTables, StoreyMomentsFromTheColumnReactions) {
  // The reactions are set directly, so only StoreyMoments shapes the results; the heights are
  // given as float literals, hence the tolerances.
  Project f = MakeFrame(2, 2, {3.6f, 3.3f});
  f.XT(2, 1) = 1;
  f.XT(2, 2) = 0.5;
  f.XB(2, 1) = 1.5;
  f.XT(1, 2) = 2;
  f.XB(1, 1) = 0.5;
  f.XB(1, 2) = 1.5;
  StoreyMoments(f);
  EXPECT_EQ(f.XC(2), 0);
  EXPECT_EQ(f.XC(1), 3);
  EXPECT_NEAR(f.MS(2), 3.3, 1e-6);
  EXPECT_NEAR(f.MS(1), 12, 1e-5);
}

// After Open XT and XB are rebuilt from the stored boxes exactly as the walk built them.
TEST(LoadTables, ReactionsRebuiltFromTheStoredBoxes) {
  Project f = MakeFrame(3, 3, {3.3f, 2.9f, 3.1f});
  RemoveBeam(f, 4);  // row 1 of storey 3 is a compound column through node 4
  // Columns are confirmed from the top storey down and from the last row back, skipping the nodes
  // PassThroughNode reports, so each ground column comes after those above it.
  auto walk = [](Project& p, const std::function<ColumnBoxes(int)>& boxes) {
    for (int I = p.N; I >= 1; --I)
      for (int J = p.P; J >= 1; --J) {
        const int K = J + (I - 1) * p.P;
        if (!PassThroughNode(p, J, K)) ConfirmColumn(p, I, J, K, boxes(K));
      }
  };
  // Each node gets a different mix: a uniform 0.37·K written by to_string, the lower triangle on
  // odd nodes, a moment on multiples of 3, and the second point load on all but node 5.
  // "1.2345678" needs many digits to read back unchanged.
  walk(f, [](int K) {
    ColumnBoxes b;
    b[0] = std::to_string(0.37 * K);
    if (K % 2) b[2] = "1.2345678";
    if (K % 3 == 0) { b[3] = "1.1"; b[4] = "0.7"; }
    if (K != 5) { b[7] = "-2.25"; b[8] = "1.3"; }
    return b;
  });
  StoreyMoments(f);
  const Project entered = f;

  // XT and XB are resized, and KC, KB, KS and B2C are set non-zero, so the test sees
  // SettleOpenedProject rebuild the reactions and reset KC, KS and B2C to 0.
  Project opened = entered;
  opened.XT.Resize(3, 3);
  opened.XB.Resize(3, 3);
  opened.KC = opened.KB = opened.KS = 6;
  opened.B2C = 1;
  SettleOpenedProject(opened);
  EXPECT_EQ(opened.KC, 0);
  EXPECT_EQ(opened.KS, 0);
  EXPECT_EQ(opened.B2C, 0);
  for (int I = 1; I <= 3; ++I)
    for (int J = 1; J <= 3; ++J) {
      // The reactions are compared exactly, not within a tolerance: the rebuild must repeat the
      // walk's arithmetic.
      EXPECT_EQ(opened.XT(I, J), entered.XT(I, J)) << I << "," << J;
      EXPECT_EQ(opened.XB(I, J), entered.XB(I, J)) << I << "," << J;
    }
  // A check walk that confirms every table unchanged writes the same storey moments.
  walk(opened, [&](int K) { return StoredColumn(opened, K); });
  StoreyMoments(opened);
  for (int I = 1; I <= 3; ++I) EXPECT_EQ(opened.MS(I), entered.MS(I)) << I;
  // Every end of all nine nodes is compared exactly, in all four directions.
  for (int K = 1; K <= 9; ++K)
    for (int D = 0; D < 4; ++D) {
      EXPECT_EQ(opened.MF(K, D), entered.MF(K, D));
      EXPECT_EQ(opened.QF(K, D), entered.QF(K, D));
    }
}

}  // namespace
}  // namespace frame
