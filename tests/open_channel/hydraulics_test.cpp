// The section formula against independent values, the six solvers against each other,
// their stopping sides and range edges, and the inputs they refuse.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/numtext.h"
#include "open_channel/hydraulics.h"
#include "tests/open_channel/fixtures.h"

namespace open_channel {
namespace {

using testing::Scheme;
using testing::SectionQ;
using testing::Field;
using P = Project;

TEST(Section, ChezyIsOneOverNAtUnitRadius) {
  // M = 0, B = 4, H = 2: W = 8, X = 8, R = 1, so R^Y = 1 whatever Y.
  for (Real n : {0.011f, 0.014f, 0.02f, 0.025f, 0.04f}) {
    Project p = Scheme(kDischarge, {{&P::B, 4}, {&P::H, 2}, {&P::n, n}, {&P::J, 0.001f}});
    ASSERT_TRUE(F2000(p, 1));
    EXPECT_FLOAT_EQ(p.R, 1.0f);
    EXPECT_NEAR(p.C, 1.0 / n, 1e-4 / n) << "n = " << n;
  }
}

TEST(Section, PavlovskyAtHalfMetreRadius) {
  struct Case {
    Real n;
    double C;
  } cases[] = {{0.020f, 43.48}, {0.025f, 34.00}};
  for (const Case& c : cases) {
    Project p = Scheme(kDischarge, {{&P::B, 2}, {&P::H, 1}, {&P::n, c.n}, {&P::J, 0.001f}});
    ASSERT_TRUE(F2000(p, 1));
    EXPECT_FLOAT_EQ(p.R, 0.5f);
    EXPECT_NEAR(p.C, c.C, 0.005) << "n = " << c.n;
  }
}

TEST(Section, RectangularChannelByChezy) {
  Project p = Scheme(kDischarge, {{&P::M, 0}, {&P::B, 2}, {&P::H, 1}, {&P::n, 0.02f},
                                  {&P::J, 0.001f}});
  std::vector<Row> rows;
  ASSERT_EQ(SolveScheme(p, 1, rows), SolveError::None);
  EXPECT_FLOAT_EQ(p.W[1], 2.0f);
  EXPECT_FLOAT_EQ(p.X, 4.0f);
  EXPECT_FLOAT_EQ(p.R, 0.5f);
  EXPECT_NEAR(p.V[1], 0.9722, 5e-5);
  EXPECT_NEAR(p.Qc[1], 1.9445, 1e-4);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Qc, p.Qc[1]);
}

TEST(Section, SlopeAndRoughnessKindsStopAfterTheGeometry) {
  for (int kind : {kSlope, kRoughness}) {
    Project p = Scheme(kind, {{&P::M, 1}, {&P::B, 2}, {&P::H, 1}, {&P::n, 0.02f},
                              {&P::J, 0.001f}, {&P::V, 7}, {&P::Qc, 9}});
    p.C = 5;
    ASSERT_TRUE(F2000(p, 1));
    EXPECT_FLOAT_EQ(p.W[1], 3.0f);
    EXPECT_EQ(p.C, 5.0f);
    EXPECT_EQ(p.V[1], 7.0f);
    EXPECT_EQ(p.Qc[1], 9.0f);
  }
}

// A discharge computed by kind 4 fed back to kinds 5, 6, 2 and 3 gives back the slope,
// the roughness, the depth and the width, each within one step of its grid.
TEST(Solvers, KindsAgreeOnOneSection) {
  struct Section {
    Real M, B, H, n, J;
  } sections[] = {
      {0, 2.00f, 1.00f, 0.020f, 0.001f},
      {1.5f, 3.00f, 1.20f, 0.025f, 0.0004f},
      {1, 0.80f, 0.60f, 0.014f, 0.002f},
      {2, 5.00f, 2.50f, 0.030f, 0.0002f},
  };
  for (const Section& x : sections) {
    SCOPED_TRACE(::testing::Message() << "M=" << x.M << " B=" << x.B << " H=" << x.H);
    std::vector<Row> rows;
    Project k4 = Scheme(kDischarge, {{&P::M, x.M}, {&P::B, x.B}, {&P::H, x.H},
                                     {&P::n, x.n}, {&P::J, x.J}});
    ASSERT_EQ(SolveScheme(k4, 1, rows), SolveError::None);
    const Real Q = k4.Qc[1];

    Project k5 = Scheme(kSlope, {{&P::M, x.M}, {&P::Q, Q}, {&P::n, x.n}, {&P::B, x.B},
                                 {&P::H, x.H}});
    ASSERT_EQ(SolveScheme(k5, 1, rows), SolveError::None);
    EXPECT_NEAR(k5.J[1], x.J, x.J * 1e-5);
    EXPECT_EQ(k5.Qc[1], Q);

    Project k6 = Scheme(kRoughness, {{&P::M, x.M}, {&P::Q, Q}, {&P::J, x.J}, {&P::B, x.B},
                                     {&P::H, x.H}});
    ASSERT_EQ(SolveScheme(k6, 1, rows), SolveError::None);
    EXPECT_LE(k6.Qc[1], Q);
    EXPECT_GT(SectionQ(x.M, x.B, x.H, k6.n[1] - 0.00001f, x.J), Q);
    EXPECT_GE(k6.n[1], x.n - 1e-6);
    EXPECT_LE(k6.n[1], x.n + 0.00001 + 1e-6);

    Project k2 = Scheme(kDepthsForWidths, {{&P::M, x.M}, {&P::Q, Q}, {&P::J, x.J},
                                           {&P::n, x.n}, {&P::B1, x.B}, {&P::B2, x.B},
                                           {&P::F, 0.01f}});
    ASSERT_EQ(SolveScheme(k2, 1, rows), SolveError::None);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_LE(k2.Qc[1], Q);
    EXPECT_GT(SectionQ(x.M, x.B, k2.H[1] + 0.0001f, x.n, x.J), Q);
    EXPECT_LE(k2.H[1], x.H + 1e-5);
    EXPECT_GE(k2.H[1], x.H - 0.0001 - 1e-5);

    Project k3 = Scheme(kWidthsForDepths, {{&P::M, x.M}, {&P::Q, Q}, {&P::J, x.J},
                                           {&P::n, x.n}, {&P::H1, x.H}, {&P::H2, x.H},
                                           {&P::F, 0.01f}});
    ASSERT_EQ(SolveScheme(k3, 1, rows), SolveError::None);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_GE(k3.Qc[1], Q);
    EXPECT_LT(SectionQ(x.M, k3.B[1] - 0.0001f, x.H, x.n, x.J), Q);
    EXPECT_GE(k3.B[1], x.B - 1e-4);
    EXPECT_LE(k3.B[1], x.B + 0.0001 + 1e-4);
  }
}

TEST(Solvers, BestSectionHasHalfDepthRadiusAndCarriesAtLeastQ) {
  for (Real M : {0.0f, 0.5f, 1.0f, 1.5f, 2.5f}) {
    SCOPED_TRACE(::testing::Message() << "M=" << M);
    Project p = Scheme(kBestSection, {{&P::M, M}, {&P::Q, 10}, {&P::J, 0.0004f},
                                      {&P::n, 0.025f}});
    std::vector<Row> rows;
    ASSERT_EQ(SolveScheme(p, 1, rows), SolveError::None);
    EXPECT_EQ(p.V0[1], 15.0f);
    EXPECT_NEAR(p.R, p.H[1] / 2, 1e-6 * p.H[1]);
    EXPECT_NEAR(p.B[1], (std::sqrt(M * M + 1.0) - M) * 2 * p.H[1], 1e-5);
    EXPECT_GE(p.Qc[1], 10.0f);
    // One grid step lower, with its best-section width, carries less.
    const Real h = p.H[1] - 0.0001f;
    const Real b = static_cast<Real>((std::sqrt(M * M + 1.0) - M) * 2 * h);
    EXPECT_LT(SectionQ(M, b, h, 0.025f, 0.0004f), 10.0f);
  }
}

// The printed rows against values worked out apart from this code, by stepping the searches
// with every stored value rounded to single precision. Stepping in double, or from another
// start, moves the long searches off these grids (kind 1 would print 10.000, not 10.001).
TEST(Solvers, PrintedRowsFollowTheSinglePrecisionGrids) {
  using Cells = std::array<const char*, 7>;  // Qc, J, n, B, H, W, V as printed
  struct Case {
    int kind;
    std::vector<std::pair<Field, Real>> given;
    std::vector<Cells> rows;
    Field sought;  // of the last row, found to a tenth of its step
    double found;
  } cases[] = {
      {kBestSection, {{&P::M, 1.5f}, {&P::Q, 10}, {&P::J, 0.0004f}, {&P::n, 0.025f}},
       {{"10.001", "0.000400", "0.0250", "1.400", "2.313", "11.262", "0.888"}},
       &P::H, 2.31271005},
      // Steep enough that the start depth (Q/30)^(1/2) already carries Q.
      {kBestSection, {{&P::M, 0}, {&P::Q, 30}, {&P::J, 0.5f}, {&P::n, 0.011f}},
       {{"83.098", "0.500000", "0.0110", "2.000", "1.000", "2.000", "41.549"}},
       &P::H, 1.0},
      {kDepthsForWidths,
       {{&P::M, 0}, {&P::Q, 5}, {&P::J, 0.001f}, {&P::n, 0.02f}, {&P::B1, 1}, {&P::B2, 1.6f},
        {&P::F, 0.5f}},
       {{"5.000", "0.001000", "0.0200", "1.000", "5.472", "5.472", "0.914"},
        {"5.000", "0.001000", "0.0200", "1.500", "3.012", "4.518", "1.107"}},
       &P::H, 3.01186919},
      {kDepthsForWidths,
       {{&P::M, 1.5f}, {&P::Q, 10}, {&P::J, 0.0004f}, {&P::n, 0.025f}, {&P::B1, 2},
        {&P::B2, 2.5f}, {&P::F, 0.5f}},
       {{"9.999", "0.000400", "0.0250", "2.000", "2.155", "11.276", "0.887"},
        {"9.999", "0.000400", "0.0250", "2.500", "2.036", "11.310", "0.884"}},
       &P::H, 2.03626323},
      {kWidthsForDepths,
       {{&P::M, 1.5f}, {&P::Q, 10}, {&P::J, 0.0004f}, {&P::n, 0.025f}, {&P::H1, 1.5f},
        {&P::H2, 1.5f}, {&P::F, 0.1f}},
       {{"10.000", "0.000400", "0.0250", "5.674", "1.500", "11.886", "0.841"}},
       &P::B, 5.67373466},
      {kRoughness, {{&P::M, 1}, {&P::Q, 2}, {&P::J, 0.001f}, {&P::B, 1.5f}, {&P::H, 1.1f}},
       {{"2.000", "0.001000", "0.0314", "1.500", "1.100", "2.860", "0.699"}},
       &P::n, 0.0313505679},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind);
    Project p = Scheme(c.kind, {});
    for (const auto& [f, v] : c.given) (p.*f)[1] = v;
    std::vector<Row> rows;
    ASSERT_EQ(SolveScheme(p, 1, rows), SolveError::None);
    ASSERT_EQ(rows.size(), c.rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      const Row& r = rows[i];
      const std::string printed[7] = {
          common::Format(r.Qc, "#####0.000"), common::Format(r.J, "##0.000000"),
          common::Format(r.n, "####0.0000"),  common::Format(r.B, "#####0.000"),
          common::Format(r.H, "#####0.000"),  common::Format(r.W, "#####0.000"),
          common::Format(r.V, "#####0.000")};
      for (int k = 0; k < 7; ++k)
        EXPECT_EQ(printed[k], c.rows[i][k]) << "row " << i << " cell " << k;
    }
    EXPECT_NEAR((p.*c.sought)[1], c.found, c.sought == &P::n ? 0.000001 : 0.00001);
  }
}

TEST(Solvers, SlopeKindPrintsTheDesignDischarge) {
  Project p = Scheme(kSlope, {{&P::M, 1}, {&P::Q, 3.3f}, {&P::n, 0.0225f}, {&P::B, 1.5f},
                              {&P::H, 1.1f}});
  std::vector<Row> rows;
  ASSERT_EQ(SolveScheme(p, 1, rows), SolveError::None);
  EXPECT_EQ(rows.at(0).Qc, 3.3f);
  // The slope found makes the section carry Q.
  EXPECT_NEAR(SectionQ(1, 1.5f, 1.1f, 0.0225f, p.J[1]), 3.3, 1e-4);
}

// Ranges run in whole centimetres, halves to the even centimetre; the last row is the
// last value that does not pass the end; a range that runs away from its end is empty.
TEST(Solvers, RangesInCentimetres) {
  struct Case {
    Real first, last, step;
    std::vector<double> values;  // the widths (kind 2) or depths (kind 3) of the rows
  } cases[] = {
      {1.0f, 2.0f, 0.255f, {1.00, 1.26, 1.52, 1.78}},
      {1.0f, 2.0f, 0.245f, {1.00, 1.24, 1.48, 1.72, 1.96}},
      {2.0f, 1.0f, -0.5f, {2.0, 1.5, 1.0}},
      {2.0f, 1.0f, 0.5f, {}},
      {1.0f, 2.0f, -0.5f, {}},
      {1.5f, 1.5f, 0.1f, {1.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.first << " to " << c.last << " by " << c.step);
    for (int kind : {kDepthsForWidths, kWidthsForDepths}) {
      const bool widths = kind == kDepthsForWidths;
      Project p = Scheme(kind, {{&P::M, 1}, {&P::Q, 5}, {&P::J, 0.001f}, {&P::n, 0.02f},
                                {widths ? &P::B1 : &P::H1, c.first},
                                {widths ? &P::B2 : &P::H2, c.last}, {&P::F, c.step}});
      std::vector<Row> rows;
      ASSERT_EQ(SolveScheme(p, 1, rows), SolveError::None);
      ASSERT_EQ(rows.size(), c.values.size());
      for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_FLOAT_EQ(widths ? rows[i].B : rows[i].H, static_cast<Real>(c.values[i]));
      // The range is kept in metres, the counter one step past the end.
      EXPECT_NEAR(widths ? p.B1[1] : p.H1[1], c.first, 1e-6);
      EXPECT_NEAR(p.F[1], c.step, 1e-6);
      if (!rows.empty()) {
        const Row& last = rows.back();
        EXPECT_EQ(widths ? p.B[1] : p.H[1], widths ? last.B : last.H);
        EXPECT_EQ(p.Qc[1], last.Qc);
      }
      // Kind 2 rows carry at most Q, kind 3 rows at least Q.
      for (const Row& r : rows) {
        if (widths) EXPECT_LE(r.Qc, 5.0f);
        else EXPECT_GE(r.Qc, 5.0f);
      }
    }
  }
}

TEST(Solvers, RangeCounterEndsOneStepPastTheEnd) {
  Project p = Scheme(kDepthsForWidths, {{&P::M, 1}, {&P::Q, 5}, {&P::J, 0.001f},
                                        {&P::n, 0.02f}, {&P::B1, 1}, {&P::B2, 2},
                                        {&P::F, 0.255f}});
  std::vector<Row> rows;
  ASSERT_EQ(SolveScheme(p, 1, rows), SolveError::None);
  EXPECT_EQ(p.K, 204);
  EXPECT_EQ(p.V0[1], 20.0f);
}

Project Valid(int kind) {
  return Scheme(kind, {{&P::M, 1}, {&P::Q, 5}, {&P::J, 0.001f}, {&P::n, 0.02f}, {&P::B, 2},
                       {&P::H, 1}, {&P::B1, 1}, {&P::B2, 2}, {&P::H1, 1}, {&P::H2, 2},
                       {&P::F, 0.5f}});
}

bool SameSchemes(const Project& a, const Project& b) {
  for (auto f : {&P::M, &P::Q, &P::Qc, &P::J, &P::n, &P::B, &P::B1, &P::B2, &P::H, &P::H1,
                 &P::H2, &P::V, &P::V0, &P::F, &P::W})
    if (a.*f != b.*f) return false;
  return a.E == b.E && a.NS == b.NS && a.X == b.X && a.R == b.R && a.C == b.C && a.Y == b.Y;
}

// Input the solvers cannot handle is refused before any arithmetic, every search ends,
// and a refused scheme leaves the project as it was.
TEST(Solvers, RefusedInputLeavesTheProjectAlone) {
  struct Case {
    int kind;
    Field field;
    Real value;
    SolveError error;
  } cases[] = {
      {kBestSection, &P::n, 0, SolveError::Roughness},
      {kBestSection, &P::J, 0, SolveError::SlopeZero},
      {kBestSection, &P::J, -0.001f, SolveError::SlopeZero},
      {kBestSection, &P::Q, 0, SolveError::Discharge},
      {kBestSection, &P::Q, 1e9f, SolveError::DepthLimit},  // 0.0001 m no longer adds
      {kDepthsForWidths, &P::F, 0.004f, SolveError::StepZero},
      {kDepthsForWidths, &P::B2, 400, SolveError::CounterRange},
      {kDepthsForWidths, &P::B2, 327.6f, SolveError::CounterRange},  // one step past: 328 m
      {kDepthsForWidths, &P::B1, -1, SolveError::RangeWidth},
      {kDepthsForWidths, &P::Q, -5, SolveError::Discharge},
      {kWidthsForDepths, &P::H1, 0, SolveError::RangeDepth},
      {kWidthsForDepths, &P::M, -2, SolveError::Radius},
      {kWidthsForDepths, &P::F, 0, SolveError::StepZero},
      {kDischarge, &P::B, 0, SolveError::Width},
      {kDischarge, &P::H, -1, SolveError::Depth},
      {kDischarge, &P::J, -0.001f, SolveError::SlopeNegative},
      {kDischarge, &P::M, -3, SolveError::Radius},
      {kDischarge, &P::M, INFINITY, SolveError::NotFinite},
      {kSlope, &P::n, -0.01f, SolveError::Roughness},
      {kRoughness, &P::B, 0, SolveError::Width},
      {kRoughness, &P::J, 0, SolveError::SlopeZero},
      {kRoughness, &P::Q, 0, SolveError::Discharge},
  };
  for (const Case& c : cases) {
    Project p = Valid(c.kind);
    (p.*c.field)[1] = c.value;
    const Project before = p;
    std::vector<Row> rows{Row{}};
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << ", value " << c.value);
    EXPECT_EQ(SolveScheme(p, 1, rows), c.error);
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(SameSchemes(p, before));
    EXPECT_FALSE(SolveErrorText(c.error).empty());
  }
}

TEST(Solvers, AllKindsSolveTheValidFixture) {
  for (int kind = 1; kind <= 6; ++kind) {
    Project p = Valid(kind);
    std::vector<Row> rows;
    EXPECT_EQ(SolveScheme(p, 1, rows), SolveError::None) << "kind " << kind;
  }
  Project p = Valid(7);
  std::vector<Row> rows;
  EXPECT_EQ(SolveScheme(p, 1, rows), SolveError::BadKind);
}

// Schemes with no answer on their grids are refused at once, saying why: a section whose
// discharge has a least value above Q whatever the roughness, and a width beyond 2048 m.
TEST(Solvers, SchemeWithNoAnswerIsRefusedSayingWhy) {
  struct Case {
    Project scheme;
    SolveError error;
    const char* says;
  } cases[] = {
      // R is about 4.2 m: past its least value the discharge grows again with n.
      {Scheme(kRoughness, {{&P::M, 0}, {&P::Q, 0.001f}, {&P::J, 0.01f}, {&P::B, 50}, {&P::H, 5}}),
       SolveError::RoughnessLimit, "粗率增至 256"},
      {Scheme(kWidthsForDepths, {{&P::M, 2}, {&P::Q, 5000}, {&P::J, 0.0002f}, {&P::n, 0.025f},
                                 {&P::H1, 1}, {&P::H2, 1.2f}, {&P::F, 0.1f}}),
       SolveError::WidthLimit, "底宽增至 2048 米"},
  };
  for (const Case& c : cases) {
    Project p = c.scheme;
    std::vector<Row> rows;
    EXPECT_EQ(SolveScheme(p, 1, rows), c.error);
    EXPECT_TRUE(rows.empty());
    EXPECT_NE(SolveErrorText(c.error).find(c.says), std::string::npos);
  }
}

}  // namespace
}  // namespace open_channel
