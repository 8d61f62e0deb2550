// The afflux at bridges and weir-bridges against closed forms: a free weir, a submerged bridge
// built for a known rise, the σ tables, and the inputs that have no sensible answer.
#include "backwater_bridges/afflux.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace backwater_bridges;

namespace {

AffluxInput Weir(Real B, Real D, Real H1, Real Q) {
  AffluxInput in;
  in.IX = 1;
  in.Kind = kWeirKind;
  in.MM = 0.4f;
  in.EE1 = 0.95f;
  in.spans = {{B, D}};
  in.H1 = H1;
  in.QB = Q;
  in.WW = 200;
  return in;
}

// Head over a free weir that passes Q: H0 = (Q / (m·ε·B·4.429))^(2/3).
double FreeHead(double Q, double m, double eps, double B) {
  return std::pow(Q / (m * eps * B * 4.429), 2.0 / 3);
}

}  // namespace

TEST(Sigma, TablePointsAndEnds) {
  struct Case { bool bridge; Real r; double want; };
  const Case cases[] = {
      {false, 0.81f, 0.773},  // between the weir nodes 0.8 and 0.82
      {true, 0.75f, 0.974},   // the bridge table's first node: submerged
      {true, 0.7499f, 1},     // just below it: free
      {false, 0.4f, 0.99},    // the weir table's first node
      {false, 0.39f, 1},
      {true, 0.96f, 0.499},   // a node
      {true, 0.955f, (0.552 + 0.499) / 2},
      {true, 1.0f, 0},        // r = 1 in both sets
      {false, 1.0f, 0},
      {true, 1.2f, 0},        // beyond the table (no rise of head): no flow
      {false, -0.5f, 1},      // water below the crest downstream: free
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Sigma(c.bridge, c.r), c.want, 2e-6) << c.bridge << " r=" << c.r;
}

TEST(Afflux, FreeWeirMatchesTheClosedForm) {
  const AffluxInput in = Weir(20, 10, 10.5f, 100);
  const Afflux a = ComputeAfflux(in);
  ASSERT_TRUE(a.ok) << a.error;
  EXPECT_FALSE(a.bridge);
  const double h0 = FreeHead(100, 0.4, 0.95, 20);
  // Within the search tolerance of 0.01 m³/s: dH0 = dQ · (2/3) · H0 / Q.
  const double tol = 0.0101 * 2.0 / 3 * h0 / 100 + 1e-5;
  EXPECT_NEAR(a.spans[0].H0, h0, tol);
  EXPECT_NEAR(a.DZ, h0 - 0.5, tol);
  EXPECT_EQ(a.spans[0].SIG, 1);  // r = 0.5 / 2.07 lies below 0.4: free flow
  EXPECT_NEAR(a.SumQ, 100, 0.01);
  EXPECT_NEAR(a.V1, 0.5, 1e-7);
  const double hv = 0.25 / 19.62;
  EXPECT_NEAR(a.H2, 10.5 + a.DZ - hv, 1e-5);
  // On a weir the depth and area are taken from the head less the velocity head.
  EXPECT_NEAR(a.spans[0].H, a.spans[0].H0 - hv, 1e-5);
  EXPECT_NEAR(a.spans[0].AC, (a.spans[0].H0 - hv) * 20, 1e-3);
  EXPECT_NEAR(a.spans[0].VC, a.spans[0].QC / a.spans[0].AC, 1e-5);
}

TEST(Afflux, SubmergedBridgeBuiltForAKnownRiseFindsIt) {
  // Two spans at a rise of 0.5 m: depths 2.0 and 1.5, heads 2.5 and 2.0, ratios 0.8 and
  // 0.75 on bridge nodes (σ 0.928 and 0.974). The discharge is what they pass then.
  AffluxInput in;
  in.IX = 2;
  in.Kind = kBridgeKind;
  in.MM = 0.355f;
  in.EE1 = 0.9f;
  in.spans = {{10, 100}, {8, 100.5f}};
  in.H1 = 102;
  in.WW = 150;
  const double k = 0.9 * 0.355 * 4.429;
  in.QB = static_cast<float>(std::pow(2.5, 1.5) * 0.928 * k * 10 + std::pow(2.0, 1.5) * 0.974 * k * 8);
  const Afflux a = ComputeAfflux(in);
  ASSERT_TRUE(a.ok) << a.error;
  EXPECT_TRUE(a.bridge);
  EXPECT_NEAR(a.DZ, 0.5, 5e-4);
  EXPECT_NEAR(a.spans[0].SIG, 0.928, 2e-3);
  EXPECT_NEAR(a.spans[1].SIG, 0.974, 2e-3);
  // A bridge keeps the depth below it and takes its area from that depth.
  EXPECT_FLOAT_EQ(a.spans[0].H, 2.0f);
  EXPECT_FLOAT_EQ(a.spans[1].AC, 1.5f * 8);
  EXPECT_NEAR(a.SumA, 2.0 * 10 + 1.5 * 8, 1e-4);
  const double v1 = in.QB / 150.0;
  EXPECT_NEAR(a.H2, 102 + a.DZ - v1 * v1 / 19.62, 1e-5);
}

TEST(Afflux, WaterBelowTheCrestStartsWithATenthOfAMetreOverIt) {
  // Downstream level 9.5 under a crest at 10: the search starts at a head of 0.1 m on span 1
  // and rises to the free-weir head.
  const Afflux a = ComputeAfflux(Weir(20, 10, 9.5f, 100));
  ASSERT_TRUE(a.ok) << a.error;
  EXPECT_NEAR(a.spans[0].H0, FreeHead(100, 0.4, 0.95, 20), 2e-4);
  EXPECT_FLOAT_EQ(a.spans[0].H, static_cast<float>(a.spans[0].H0 - 0.25 / 19.62));
}

TEST(Afflux, ASpanAboveTheWaterCarriesNoFlow) {
  AffluxInput in = Weir(20, 10, 10.5f, 100);
  in.spans.push_back({5, 20});  // a crest 7.5 m above the upstream water
  const Afflux a = ComputeAfflux(in);
  ASSERT_TRUE(a.ok) << a.error;
  EXPECT_EQ(a.spans[1].QC, 0);
  EXPECT_EQ(a.spans[1].VC, 0);  // dry: no division by its area
  EXPECT_NEAR(a.spans[0].H0, FreeHead(100, 0.4, 0.95, 20), 2e-4);
}

TEST(Afflux, LongRisesAndCoarseStepsStillEnd) {
  // A narrow weir needs a head of about 15 m: far beyond the step cap.
  const Afflux narrow = ComputeAfflux(Weir(1, 10, 10.5f, 100));
  ASSERT_TRUE(narrow.ok) << narrow.error;
  EXPECT_NEAR(narrow.spans[0].H0, FreeHead(100, 0.4, 0.95, 1), 1e-3);
  EXPECT_NEAR(narrow.SumQ, 100, 0.01);
  // A weir so wide that one step of 0.00001 m changes the discharge by more than 0.02 m³/s:
  // the steps would jump over the tolerance for ever; the bracket ends the search.
  const Afflux wide = ComputeAfflux(Weir(200000, 10, 9.5f, 400000));
  ASSERT_TRUE(wide.ok) << wide.error;
  EXPECT_NEAR(wide.SumQ, 400000, 0.05);
  EXPECT_NEAR(wide.spans[0].H0, FreeHead(400000, 0.4, 0.95, 200000), 1e-5);
}

TEST(Afflux, NoRiseThatPassesTheDischargeIsRefused) {
  struct Case { const char* what; AffluxInput in; };
  AffluxInput none = Weir(20, 10, 10.5f, 100);
  none.spans.clear();
  AffluxInput zeroWidth = Weir(0, 10, 10.5f, 100);
  AffluxInput zeroCoefficient = Weir(20, 10, 10.5f, 100);
  zeroCoefficient.MM = 0;
  AffluxInput noArea = Weir(20, 10, 10.5f, 100);
  noArea.WW = 0;
  AffluxInput negativeFlow = Weir(20, 10, 10.5f, -5);
  const Case cases[] = {{"no spans", none},
                        {"zero width", zeroWidth},
                        {"zero coefficient", zeroCoefficient},
                        {"no area", noArea},
                        {"negative discharge", negativeFlow}};
  for (const auto& c : cases) {
    const Afflux a = ComputeAfflux(c.in);
    EXPECT_FALSE(a.ok) << c.what;
    EXPECT_NE(a.error.find("第 1 座栏河建筑物"), std::string::npos) << c.what;
  }
}

TEST(Afflux, HalvingOverTheStepsLandsWhereTheStepsStop) {
  // Random bridges and weirs whose discharge needs a rise of up to half a metre either side
  // of the start: the walk by halving ends on the very rise the step-by-step walk ends on.
  std::mt19937 rng(12);
  std::uniform_real_distribution<double> u(0, 1);
  for (int n = 0; n < 300; ++n) {
    AffluxInput in;
    in.IX = 1;
    in.Kind = u(rng) < 0.5 ? kBridgeKind : kWeirKind;
    in.MM = static_cast<Real>(0.32 + 0.17 * u(rng));
    in.EE1 = static_cast<Real>(0.8 + 0.2 * u(rng));
    in.H1 = static_cast<Real>(100 + 3 * u(rng));
    in.WW = static_cast<Real>(50 + 400 * u(rng));
    const int spans = 1 + static_cast<int>(rng() % 4);
    for (int c = 0; c < spans; ++c)
      in.spans.push_back({static_cast<Real>(2 + 30 * u(rng)), static_cast<Real>(99 + 3 * u(rng))});
    // The discharge the spans pass at a rise 0.5 m either side of the start.
    const double rise = 0.1 + std::max(0.0, double(in.spans[0].D) - in.H1) + (u(rng) - 0.5);
    double q = 0;
    for (const Span& s : in.spans) {
      const double h = in.H1 - s.D, h0 = rise + h;
      if (h0 > 0) q += std::pow(h0, 1.5) * in.EE1 * Sigma(in.Kind == kBridgeKind, h / h0) * in.MM * 4.429 * s.B;
    }
    in.QB = static_cast<Real>(q);
    const Afflux fast = ComputeAfflux(in, Walk::Halving);
    const Afflux plain = ComputeAfflux(in, Walk::Stepwise);
    ASSERT_EQ(fast.ok, plain.ok) << n;
    EXPECT_EQ(fast.DZ, plain.DZ) << n;
    EXPECT_EQ(fast.H2, plain.H2) << n;
  }
}
