// The fast searches against plain stepping: the search over single-precision grids on its
// own, and the solvers on a few thousand random schemes, row for row and bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/open_channel/fixtures.h"
#include "open_channel/grid_search.h"
#include "open_channel/hydraulics.h"
#include "tests/open_channel/stepping_reference.h"

namespace open_channel {
namespace {

using testing::Scheme;
using testing::SectionQ;
using P = Project;

// A test that stops inside any of a few stretches of values, with an exact bound, and counts
// what it tries.
class StretchProbe : public Probe {
 public:
  explicit StretchProbe(std::vector<std::pair<double, double>> stops) : stops_(std::move(stops)) {}
  Trial At(float x) override {
    ++tried;
    for (auto [a, b] : stops_)
      if (x >= a && x <= b) return Trial::Stop;
    return Trial::Go;
  }
  Chance Between(double a, double b) override {
    if (a > b) std::swap(a, b);
    for (auto [lo, hi] : stops_)
      if (b >= lo && a <= hi) return {true, 0.5};
    return {false, 0};
  }
  long tried = 0;

 private:
  std::vector<std::pair<double, double>> stops_;
};

// What stepping one value after the other finds.
float Stepped(float start, double step, const std::vector<std::pair<double, double>>& stops) {
  StretchProbe probe(stops);
  for (float x = start;; x = static_cast<float>(double(x) + step))
    if (probe.At(x) == Trial::Stop) return x;
}

TEST(GridSearch, FindsTheValueSteppingFindsAcrossPowersOfTwo) {
  struct Case {
    float start;
    double step;
    std::vector<std::pair<double, double>> stops;
  } cases[] = {
      {0.01f, 0.0001, {{3.7, 1e9}}},                   // up through nine powers of two
      {0.01f, 0.0001, {{0.25, 1e9}}},                  // an answer on a power of two
      {0.0001f, 0.00001, {{0.04321, 1e9}}},
      {1.3f, 0.01, {{700, 1e9}}},
      {5.0f, -0.0001, {{-1e9, 0.6}}},                  // down through three
      {0.01f, 0.0001, {{1.5, 1.50001}, {0.75, 0.75003}, {100, 1e9}}},  // the first of several
  };
  for (const Case& c : cases) {
    StretchProbe probe(c.stops);
    const SearchEnd end = FirstEnd(c.start, c.step, false, probe);
    EXPECT_EQ(end.how, Trial::Stop);
    EXPECT_EQ(end.x, Stepped(c.start, c.step, c.stops)) << c.start << " by " << c.step;
    EXPECT_LT(probe.tried, 2000) << "tried too many values one by one";
  }
}

TEST(GridSearch, ValueThatNoLongerMovesEndsTheSearch) {
  StretchProbe never({});
  const SearchEnd end = FirstEnd(1000, 0.0001, false, never);
  EXPECT_EQ(end.how, Trial::Go);
  EXPECT_EQ(end.x, 2048.0f);  // 2048 + 0.0001 rounds back to 2048
  EXPECT_EQ(FirstEnd(1, 0.00001, true, never).x, 256.0f);
}

// One random scheme of a kind whose searches stay short enough to step: its answer lies a
// few thousand steps from the start.
Project RandomScheme(std::mt19937& g, int kind) {
  auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
  auto logUniform = [&](double a, double b) { return std::exp(uniform(std::log(a), std::log(b))); };
  auto cm = [](double v) { return static_cast<Real>(std::round(v * 100) / 100); };
  const Real M = uniform(0, 1) < 0.2 ? 0 : static_cast<Real>(uniform(0.1, 3));
  const Real n = static_cast<Real>(uniform(0.009, 0.05));
  const Real J = static_cast<Real>(logUniform(2e-5, 0.02));
  Project p = Scheme(kind, {{&P::M, M}, {&P::n, n}, {&P::J, J}});
  switch (kind) {
    case kBestSection:
      p.Q[1] = static_cast<Real>(logUniform(0.02, 60));
      break;
    case kDepthsForWidths:
      p.Q[1] = static_cast<Real>(logUniform(0.02, 100));
      p.B1[1] = cm(uniform(0.2, 20));
      p.F[1] = cm(uniform(0.05, 2));
      p.B2[1] = cm(p.B1[1] + p.F[1] * std::floor(uniform(0, 4)));
      break;
    case kWidthsForDepths: {
      p.H1[1] = cm(uniform(0.2, 4));
      p.F[1] = cm(uniform(0.05, 0.5));
      p.H2[1] = cm(p.H1[1] + p.F[1] * std::floor(uniform(0, 3)));
      const Real width = static_cast<Real>(logUniform(0.02, 1.5));
      p.Q[1] = static_cast<Real>(SectionQ(M, width, p.H1[1], n, J) * uniform(0.9, 1.1));
      break;
    }
    case kRoughness: {
      p.B[1] = static_cast<Real>(uniform(0.3, 10));
      p.H[1] = static_cast<Real>(uniform(0.2, 3));
      p.Q[1] = static_cast<Real>(SectionQ(M, p.B[1], p.H[1], n, J) * uniform(0.7, 1.3));
      break;
    }
  }
  return p;
}

// The two solvers agree on the outcome, on every row bit for bit, and on every value the
// scheme keeps.
void ExpectSameAsStepping(const Project& scheme, const std::string& what) {
  Project fast = scheme, slow = scheme;
  std::vector<Row> fastRows, slowRows;
  const SolveError fe = SolveScheme(fast, 1, fastRows);
  const SolveError se = testing::SolveByStepping(slow, 1, slowRows);
  ASSERT_EQ(fe, se) << what;
  ASSERT_EQ(fastRows.size(), slowRows.size()) << what;
  for (size_t i = 0; i < fastRows.size(); ++i)
    ASSERT_EQ(std::memcmp(&fastRows[i], &slowRows[i], sizeof(Row)), 0) << what << " row " << i;
  for (auto f : {&P::M, &P::Q, &P::Qc, &P::J, &P::n, &P::B, &P::B1, &P::B2, &P::H, &P::H1,
                 &P::H2, &P::V, &P::V0, &P::F, &P::W})
    ASSERT_EQ((fast.*f)[1], (slow.*f)[1]) << what;
  ASSERT_TRUE(fast.X == slow.X && fast.R == slow.R && fast.Y == slow.Y && fast.C == slow.C &&
              fast.K == slow.K)
      << what;
}

// A few thousand by default; TAMSERY_COMPARE_SCHEMES sets another count for a long run.
int SchemesPerKind() {
  const char* env = std::getenv("TAMSERY_COMPARE_SCHEMES");
  return env ? std::max(1, std::atoi(env) / 4) : 750;
}

class AgainstStepping : public ::testing::TestWithParam<int> {};

TEST_P(AgainstStepping, RandomSchemesGiveTheSameRows) {
  const int kind = GetParam();
  std::mt19937 g(20260 + kind);
  for (int i = 0; i < SchemesPerKind(); ++i) {
    const Project p = RandomScheme(g, kind);
    ExpectSameAsStepping(p, "kind " + std::to_string(kind) + " scheme " + std::to_string(i));
    if (::testing::Test::HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, AgainstStepping,
                         ::testing::Values(kBestSection, kDepthsForWidths, kWidthsForDepths,
                                           kRoughness),
                         [](const auto& info) { return "Kind" + std::to_string(info.param); });

// Wide channels: widths of tens of metres found by 0.0001 m steps, and a scheme from the
// depth range that used to be refused; both still exactly as stepping finds them.
TEST(AgainstStepping, WideChannels) {
  ExpectSameAsStepping(Scheme(kWidthsForDepths, {{&P::M, 2}, {&P::Q, 200}, {&P::J, 0.0002f},
                                                 {&P::n, 0.025f}, {&P::H1, 3.95f},
                                                 {&P::H2, 4}, {&P::F, 0.05f}}),
                       "Q 200 by depths 3.95 to 4");
  ExpectSameAsStepping(Scheme(kBestSection, {{&P::M, 0.5f}, {&P::Q, 900}, {&P::J, 0.0001f},
                                             {&P::n, 0.03f}}),
                       "best section of 900 m3/s");
}

// Wide channels for depths 1 to 4 m by 0.05 m, each once refused after seconds of stepping:
// every depth gets a row, with the narrowest width on the grid that carries Q.
TEST(FastSearches, WideChannelsForEveryDepthOfTheRange) {
  for (const float Q : {200.0f, 500.0f, 100.0f}) {
    Project p = Scheme(kWidthsForDepths, {{&P::M, 2}, {&P::Q, Q}, {&P::J, 0.0002f},
                                          {&P::n, 0.025f}, {&P::H1, 1}, {&P::H2, 4},
                                          {&P::F, 0.05f}});
    std::vector<Row> rows;
    ASSERT_EQ(SolveScheme(p, 1, rows), SolveError::None) << Q;
    ASSERT_EQ(rows.size(), 61u) << Q;
    EXPECT_EQ(rows.front().H, 1.0f);
    EXPECT_EQ(rows.back().H, 4.0f);
    for (const Row& r : rows) {
      EXPECT_GE(r.Qc, Q) << "H " << r.H;
      EXPECT_LT(SectionQ(2, r.B - 0.0002f, r.H, 0.025f, 0.0002f), Q) << "H " << r.H;
    }
  }
}

}  // namespace
}  // namespace open_channel
