// Pellisk's computation: worked example 1 with a bridge and a weir-bridge closes the energy
// balance of every reach and the discharge of every structure (checked independently), the
// structures at the last section, the fresh expansion test after a structure, and the data
// refused before anything is computed.
#include "backwater_bridges/compute.h"
#include "backwater_bridges/report.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/backwater_bridges/fixtures.h"

using namespace backwater_bridges;
using namespace backwater_bridges::testing;

namespace {

// Section i of the project at level h, straight from its level table in double precision:
// total area and conveyance with the roughness (n0, nl).
struct Hydraulics { double area, conveyance; };

Hydraulics Section(const Project& p, int i, double h, double n0, double nl) {
  const int m = p.Top(i);
  int j = 0;
  if (h > p.Z(i, m)) j = m - 1;
  else if (h >= p.Z(i, 0))
    while (j + 1 < m && h > p.Z(i, j + 1)) ++j;
  double ay = p.Wy(i, 0), al = 0;
  for (int k = 1; k <= j; ++k) {
    const double dz = double(p.Z(i, k)) - p.Z(i, k - 1);
    ay += dz * (double(p.BY(i, k)) + p.BY(i, k - 1)) / 2;
    al += dz * (double(p.BL(i, k)) + p.BL(i, k - 1)) / 2;
  }
  const double f = (h - p.Z(i, j)) / (double(p.Z(i, j + 1)) - p.Z(i, j));
  const double by = p.BY(i, j) + f * (p.BY(i, j + 1) - p.BY(i, j));
  const double bl = p.BL(i, j) + f * (p.BL(i, j + 1) - p.BL(i, j));
  ay += (h - p.Z(i, j)) * (p.BY(i, j) + by) / 2;
  al += (h - p.Z(i, j)) * (p.BL(i, j) + bl) / 2;
  auto conveyance = [](double b, double a, double n) {
    return b == 0 ? 0.0 : std::pow(a / (b + 2 * a / b), 2.0 / 3) * a / n;
  };
  return {ay + al, conveyance(by, ay, n0) + conveyance(bl, al, nl)};
}

// Reach k (sections k-1 to k) from the level below it to the level the step gave above it.
void ExpectReachBalances(const Project& p, const Results& r, int k) {
  const double q = p.Q[k], xi = r.XI[k];
  const Hydraulics d = Section(p, k - 1, r.ZC[k - 1], p.N0[k], p.NL[k]);
  const Hydraulics u = Section(p, k, r.Zstep[k], p.N0[k], p.NL[k]);
  const double a = p.A + xi;
  const double down = r.ZC[k - 1] + q * q * (a / 19.6 / (d.area * d.area) +
                                             p.L[k] / (d.conveyance * d.conveyance) / 2);
  const double up = r.Zstep[k] + q * q * (a / 19.6 / (u.area * u.area) -
                                          p.L[k] / (u.conveyance * u.conveyance) / 2);
  EXPECT_LT(std::fabs(up - down), 0.0101) << "reach " << k;
  // The expansion loss stands only where the flow slows down going downstream.
  if (xi != 0) {
    EXPECT_GT(q / u.area, q / d.area) << "reach " << k;
  }
}

// σ straight from the tables (bridge or weir), for the check of a structure's discharge.
double Submergence(bool bridge, double r) {
  static const double bridgeHR[] = {0.75, 0.8, 0.83, 0.85, 0.87, 0.9, 0.92, 0.94, 0.95,
                                    0.96, 0.97, 0.98, 0.99, 0.995, 0.997, 0.998, 0.999, 1};
  static const double bridgeSR[] = {0.974, 0.928, 0.889, 0.855, 0.815, 0.739, 0.676, 0.598, 0.552,
                                    0.499, 0.436, 0.36, 0.257, 0.183, 0.142, 0.116, 0.082, 0};
  static const double weirHR[] = {0.4,  0.45, 0.5,  0.55, 0.6,  0.65, 0.7,  0.75, 0.8,
                                  0.82, 0.85, 0.86, 0.88, 0.9,  0.92, 0.94, 0.95, 1};
  static const double weirSR[] = {0.99,  0.986, 0.98,  0.97,  0.96,  0.94,  0.906, 0.858, 0.79,
                                  0.756, 0.699, 0.677, 0.629, 0.575, 0.515, 0.449, 0.412, 0};
  const double* hr = bridge ? bridgeHR : weirHR;
  const double* sr = bridge ? bridgeSR : weirSR;
  if (r < hr[0]) return 1;
  for (int k = 0; k < 17; ++k)
    if (r <= hr[k + 1]) return sr[k] + (sr[k + 1] - sr[k]) * (r - hr[k]) / (hr[k + 1] - hr[k]);
  return 0;
}

// The spans of structure ix pass its discharge at the rise found, and the upstream level is
// the level below raised by the rise less the approach velocity head.
void ExpectStructurePassesItsDischarge(const Project& p, const StructureRun& run) {
  const int ix = run.in.IX;
  const bool bridge = p.Kind[ix] == kBridgeKind;
  double sum = 0;
  for (int c = 1; c <= p.CC[ix]; ++c) {
    const double h = run.in.H1 - p.D(ix, c), h0 = run.out.DZ + h;
    sum += std::pow(h0, 1.5) * p.EE1[ix] * Submergence(bridge, h / h0) * p.MM[ix] * 4.429 *
           p.B(ix, c);
  }
  EXPECT_NEAR(sum, run.in.QB, 0.0101 + 1e-4 * run.in.QB) << "structure " << ix;
  const double v1 = run.in.QB / run.in.WW;
  EXPECT_NEAR(run.out.H2, run.in.H1 + run.out.DZ - v1 * v1 / 19.62, 2e-5) << "structure " << ix;
}

}  // namespace

TEST(Compute, WorkedExampleWithStructuresClosesEveryBalance) {
  const Project p = ExampleWithStructures();
  const Computation c = Compute(p);
  ASSERT_TRUE(c.ok) << c.message;
  const Results& r = c.results;
  EXPECT_TRUE(c.warnings.empty());
  for (int k = 1; k <= p.N; ++k) ExpectReachBalances(p, r, k);
  // The structures in the order they were met: section 2, section 3, then the last section.
  ASSERT_EQ(r.runs.size(), 3u);
  EXPECT_EQ(r.runs[0].in.IX, 1);
  EXPECT_EQ(r.runs[1].in.IX, 3);
  EXPECT_EQ(r.runs[2].in.IX, 2);
  for (const StructureRun& run : r.runs) ExpectStructurePassesItsDischarge(p, run);
  // Below the last section a structure raises its section's level for the next reach.
  EXPECT_EQ(r.H1[1], r.Zstep[2]);
  EXPECT_EQ(r.ZC[2], r.H2[1]);
  EXPECT_GT(r.H2[1], r.H1[1]);
  EXPECT_EQ(r.ZC[3], r.H2[3]);
  // The structure at the last section is computed from its level, which it leaves alone.
  EXPECT_EQ(r.H1[2], r.Zstep[4]);
  EXPECT_GT(r.H2[2], r.H1[2]);
  EXPECT_EQ(r.ZC[4], r.Zstep[4]);
  EXPECT_EQ(r.runs[2].in.QB, p.Q[4]);
  // Stations: 0, 300, 700, 1100, 1400.
  EXPECT_EQ(r.KM[3], 1);
  EXPECT_FLOAT_EQ(r.MT[3], 100);
  EXPECT_FLOAT_EQ(r.SumL[4], 1400);
}

TEST(Compute, TwoStructuresAtOneSectionChain) {
  Project p = ExampleWithStructures();
  p.N4[3] = 2;  // the weir-bridge joins the bridge at section 2
  const Computation c = Compute(p);
  ASSERT_TRUE(c.ok) << c.message;
  const Results& r = c.results;
  EXPECT_EQ(r.H1[3], r.H2[1]);
  EXPECT_EQ(r.ZC[2], r.H2[3]);
  for (int k = 1; k <= p.N; ++k) ExpectReachBalances(p, r, k);
}

TEST(Compute, WithoutStructuresTheirDataIsNotLookedAt) {
  Project p = ExampleWithStructures();
  p.Bridge = backwater::kNo;
  p.N4[1] = 99;  // would be refused if it were read
  const Computation c = Compute(p);
  ASSERT_TRUE(c.ok) << c.message;
  EXPECT_TRUE(c.results.runs.empty());
  for (int k = 1; k <= p.N; ++k) EXPECT_EQ(c.results.ZC[k], c.results.Zstep[k]);
}

TEST(Compute, ExpansionTestAfterAStructureUsesTheRaisedLevel) {
  // A weir at section 1 raises the water by more than 1.5 m. Upstream of it the flow
  // (1.33 m/s) is faster than below at the raised level (0.98 m/s) but slower than it was
  // at the level before the weir (1.72 m/s): the flow expands going downstream.
  using namespace backwater::testing;
  Project p = FromRiver(Header("堰", 2, 4, 1.0f, -0.5f, 11.0f, backwater::kNo));
  p.AA2[0] = "下";
  SetReach(p, 1, "堰址", 200, 150, 0.03f);
  SetReach(p, 2, "上", 200, 150, 0.03f);
  SetSection(p, 0, {{10, 40, 0}, {11, 40, 0}, {12, 40, 0}, {13, 40, 0}, {14, 40, 0}}, 40);
  SetSection(p, 1, {{10.1f, 40, 0}, {11.1f, 40, 0}, {12.1f, 40, 0}, {13.1f, 40, 0}, {14.1f, 40, 0}},
             40);
  SetSection(p, 2, {{10.2f, 30, 0}, {11.2f, 30, 0}, {12.2f, 30, 0}, {13.2f, 30, 0}, {14.2f, 30, 0}},
             30);
  p.Bridge = backwater::kYes;
  p.K4 = 1;
  p.MCC = 1;
  p.DimensionStructures();
  SetStructure(p, 1, 1, kWeirKind, 0.4f, 0.95f, {{30, 11}});
  const Computation c = Compute(p);
  ASSERT_TRUE(c.ok) << c.message;
  const Results& r = c.results;
  EXPECT_GT(r.ZC[1] - r.Zstep[1], 1.5);
  const double before = 150 / r.WW[1], up = 150 / r.WW[2];
  EXPECT_GT(before, up);
  EXPECT_EQ(r.XI[2], -0.5f);
  ExpectReachBalances(p, r, 2);
}

TEST(Compute, RiverDescribedFromItsBed) {
  // Every section's level 0 at its bed, no water below it: area 0 there. It computes with a
  // weir-bridge on the way, each reach closes, and its result table and levels at the weir
  // are those of the same river with a tiny area below level 0 (the span discharges agree
  // within the tolerance of the afflux search).
  Project bed = FromRiver(backwater::testing::Rectangular(6, 200, 0.001, 20, 0.03f, 50, 2.0, 0.0));
  bed.Bridge = backwater::kYes;
  bed.K4 = 1;
  bed.MCC = 2;
  bed.DimensionStructures();
  SetStructure(bed, 1, 3, kWeirKind, 0.4f, 0.95f, {{9, 100.9f}, {9, 100.9f}});
  Project tiny = bed;
  for (int i = 0; i <= bed.N; ++i) {
    ASSERT_EQ(bed.Wy(i, 0), 0);
    tiny.Wy(i, 0) = 0.0001f;
  }
  const Computation c = Compute(bed);
  ASSERT_TRUE(c.ok) << c.message;
  EXPECT_TRUE(c.warnings.empty());
  for (int k = 1; k <= bed.N; ++k) ExpectReachBalances(bed, c.results, k);
  ASSERT_EQ(c.results.runs.size(), 1u);
  ExpectStructurePassesItsDischarge(bed, c.results.runs[0]);
  const Computation t = Compute(tiny);
  ASSERT_TRUE(t.ok) << t.message;
  const Pages a = MakePages(bed, c.results), b = MakePages(tiny, t.results);
  EXPECT_EQ(a.a, b.a);
  const auto levels = [](const std::string& c) { return c.substr(c.find("水  位  壅  高")); };
  EXPECT_EQ(levels(a.c), levels(b.c));
  // Started at the bed of the mouth there is no water to step from: the computation stops.
  Project dry = bed;
  dry.Z0 = dry.Z(0, 0);
  const Computation d = Compute(dry);
  EXPECT_FALSE(d.ok || d.refused);
  EXPECT_NE(d.message.find("第 0 断面的槽宽或过水面积不大于 0，现退出运算"), std::string::npos) << d.message;
}

TEST(Compute, BadDataIsRefusedBeforeComputing) {
  struct Case { const char* what; void (*spoil)(Project&); const char* names; };
  const Case cases[] = {
      {"no reach", [](Project& p) { p.N = 0; p.Dimension(); }, "N=0"},
      {"two levels upstream", [](Project& p) { p.M[2] = 1; }, "第 2 断面的级数"},
      {"levels that fall", [](Project& p) { p.Z(3, 2) = 37.5f; }, "第 3 断面第 2 级的高程"},
      {"negative width", [](Project& p) { p.BY(1, 1) = -1; }, "第 1 断面第 1 级的主槽宽"},
      {"no width", [](Project& p) { p.BY(4, 3) = 0, p.BL(4, 3) = 0; }, "第 4 断面第 3 级"},
      {"no roughness", [](Project& p) { p.N0[3] = 0; }, "第 3 河段的主槽糙率"},
      {"negative reach length", [](Project& p) { p.L[4] = -1e10f; }, "第 4 河段的长度 L=-1E+10 不能为负数"},
      {"negative area below level 0", [](Project& p) { p.Wy(2, 0) = -1; }, "第 2 断面起点水位以下的面积 -1"},
      {"no side roughness", [](Project& p) { p.NL[2] = 0; }, "第 2 河段的边槽糙率"},
      {"no side roughness for the section below",
       [](Project& p) {
         for (int j = 0; j <= 3; ++j) p.BL(4, j) = 0;
         p.NL[4] = 0;
       },
       "第 4 河段的边槽糙率"},
      {"structure beyond the river", [](Project& p) { p.N4[2] = 5; }, "第 2 座栏河建筑物"},
      {"more spans than MCC", [](Project& p) { p.CC[1] = 4; }, "第 1 座栏河建筑物的跨数"},
      {"no span", [](Project& p) { p.CC[3] = 0; }, "第 3 座栏河建筑物的跨数"},
      {"negative discharge coefficient", [](Project& p) { p.MM[2] = -0.355f; },
       "第 2 座栏河建筑物的流量系数 M=-0.355 不能为负数"},
      {"negative side contraction", [](Project& p) { p.EE1[1] = -0.9f; },
       "第 1 座栏河建筑物的侧收缩系数 EE1=-0.9 不能为负数"},
      {"negative span width", [](Project& p) { p.B(1, 3) = -10; },
       "第 1 座栏河建筑物的第 3 跨宽度 B=-10 不能为负数"},
  };
  for (const auto& c : cases) {
    Project p = ExampleWithStructures();
    c.spoil(p);
    const Computation out = Compute(p);
    EXPECT_FALSE(out.ok) << c.what;
    EXPECT_NE(out.message.find(c.names), std::string::npos) << c.what << ": " << out.message;
    EXPECT_TRUE(out.results.runs.empty()) << c.what;
  }
}

TEST(Compute, AStructureThatPassesNothingStopsTheComputation) {
  Project p = ExampleWithStructures();
  p.MM[3] = 0;
  const Computation c = Compute(p);
  EXPECT_FALSE(c.ok);
  EXPECT_NE(c.message.find("第 3 座栏河建筑物"), std::string::npos) << c.message;
}
