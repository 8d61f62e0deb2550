// The shared steps of the iteration on their own: a closed one-cell frame (two slabs and two
// walls) iterated without joint translation, as the box culvert uses them.
#include <gtest/gtest.h>

#include "frame/engine_steps.h"

namespace {

using namespace frame;

// Cell 3.0 wide and 2.0 high, top slab 0.3, bottom slab 0.4, walls 0.3; 2 t/m down on the
// top slab and up on the bottom slab. Nodes 1, 2 on the bottom slab, 3, 4 on the top.
struct ClosedCell {
  List<Real> L1, H1, MFG, QFG, MG, QG, VG;
  NodeEnds<Real> B2, H2, MF, QF, M0, M, MM, Q, NA, k;
  Members m{2, 2, L1, H1, B2, H2, MF, QF, M0, MFG, QFG};
  Forces out{M, MM, Q, NA, MG, QG, VG};

  ClosedCell() {
    for (List<Real>* t : {&L1, &H1, &MFG, &QFG, &MG, &QG, &VG}) t->Resize(2);
    for (NodeEnds<Real>* t : {&B2, &H2, &MF, &QF, &M0, &M, &MM, &Q, &NA, &k}) t->Resize(4);
    L1(1) = 3;
    H1(2) = 2;
    H1(1) = 0.00001f * 2;
    auto member = [&](int a, int ea, int b, int eb, Real h) {
      B2(a, ea) = B2(b, eb) = 1;
      H2(a, ea) = H2(b, eb) = h;
    };
    member(3, kDown, 1, kUp, 0.3f);
    member(4, kDown, 2, kUp, 0.3f);
    member(1, kRight, 2, kLeft, 0.4f);
    member(3, kRight, 4, kLeft, 0.3f);
    auto slab = [&](int left, double q) {  // uniform q downward over the span
      MF(left, kRight) = static_cast<Real>(-q * 9 / 12);
      MF(left + 1, kLeft) = static_cast<Real>(q * 9 / 12);
      QF(left, kRight) = static_cast<Real>(q * 3 / 2);
      QF(left + 1, kLeft) = static_cast<Real>(-q * 3 / 2);
      M0(left, kRight) = static_cast<Real>(q * 9 / 8);
    };
    slab(3, 2);
    slab(1, -2);
    for (int n = 1; n <= 4; ++n) {
      if (n % 2 == 1) k(n, kRight) = MemberStiffness(B2(n, kRight), H2(n, kRight), L1(1));
      else k(n, kLeft) = MemberStiffness(B2(n, kLeft), H2(n, kLeft), L1(1));
      if (n > 2) k(n, kDown) = k(n - 2, kUp) = MemberStiffness(B2(n, kDown), H2(n, kDown), H1(2));
    }
  }
};

TEST(EngineSteps, ClosedCellWithoutJointTranslation) {
  ClosedCell c;
  const NodeEnds<Real> f = DistributionFactors(c.k);
  EXPECT_NEAR(f(1, kUp), 0.38756, 1e-5);
  EXPECT_NEAR(f(3, kDown), 0.6, 1e-6);
  const Pattern t = MemberPattern(c.m);
  PassState s(4);
  for (int pass = 0; pass < 21; ++pass) {
    PassChange change;
    RotationPass(c.m, t, f, s, change);
  }
  EndForces(c.m, t, f, s, c.out);

  struct Value {
    const char* what;
    double got, want;
  };
  const Value values[] = {
      {"MR(1,0)", s.mr[Slot(1, kUp)], -1.2870},  {"MR(1,1)", s.mr[Slot(1, kRight)], -2.0337},
      {"MR(3,1)", s.mr[Slot(3, kRight)], 1.0717}, {"MR(3,2)", s.mr[Slot(3, kDown)], 1.6076},
      {"M(1,0)", c.M(1, kUp), -0.4831},           {"M(2,3)", c.M(2, kLeft), -0.4831},
      {"M(3,1)", c.M(3, kRight), -0.9641},        {"M(4,2)", c.M(4, kDown), -0.9641},
      {"MM(1,1)", c.MM(1, kRight), -1.7669},      {"MM(3,1)", c.MM(3, kRight), 1.2859},
      {"MM(3,2)", c.MM(3, kDown), -0.7236},       {"MM(4,2)", c.MM(4, kDown), 0.7236},
      {"Q(1,0)", c.Q(1, kUp), -0.2405},           {"Q(1,1)", c.Q(1, kRight), -3.0},
      {"Q(3,2)", c.Q(3, kDown), -0.2405},         {"Q(4,3)", c.Q(4, kLeft), -3.0},
      {"NA(1,0)", c.NA(1, kUp), -3.0},            {"NA(4,2)", c.NA(4, kDown), -3.0},
      {"NA(1,1)", c.NA(1, kRight), 0.2405},       {"NA(3,1)", c.NA(3, kRight), -0.2405},
      {"MG(1)", c.MG(1), 0},                      {"VG(2)", c.VG(2), 0},
  };
  for (const Value& v : values) EXPECT_NEAR(v.got, v.want, 6e-5) << v.what;
}

}  // namespace
