// Stability and stress check of a gravity retaining wall: weights of the wall and of the soil on
// it, Coulomb thrust and resistance, sliding and overturning, foundation pressures, the sections
// B-B′ and E-E′ and the volumes. Refused before the page is written when a denominator is zero
// or a coefficient is not defined.
#include "gravity_wall/gravity_core.h"

#include <cmath>

#include "gravity_wall/coulomb_gravity.h"
#include "wall/wall_checks.h"
#include "wall/wall_pressure.h"
#include "wall/wall_run.h"

namespace wall {

namespace {

// One run of the computation, step by step in the order of the report: each step fills its
// results and says false once a check has refused the data (the message is in `check`).
class GravityComputation {
 public:
  explicit GravityComputation(const WallData& d) : d(d) {}

  bool Run() {
    BaseWidth();
    if (!DivisorsNonZero() || !Weights() || !Coefficients()) return false;
    Thrust();
    SoilOnWall();
    if (!Stability()) return false;
    FoundationPressure();
    if (!SectionBB() || !SectionEE()) return false;
    Volumes();
    return PrintedValuesFinite();
  }

  WallChecks check;
  GravityResults r;

 private:
  // Base width: stored in single precision, and that stored value is what the rest uses.
  void BaseWidth() {
    r.L2 = B1 + B0 + B2 + B3 + B4;
    r.L1 = B1 + B0 + B2;
    BD = static_cast<float>(r.L2 + B5);
    r.BD = BD;
    L1 = r.L1;
    L2 = r.L2;
  }

  bool DivisorsNonZero() {
    return check.AllNonZero({{H4 + H3, "墙背斜坡高 H3+H4"}, {BD, "底宽 B0+B1+B2+B3+B4+B5"},
                             {H0, "挡墙全高 H0"}, {C0, "墙身砌石体自重 C0"},
                             {C3, "墙底板自重 C3"}});
  }

  // Wall pieces and their lever arms from the toe A.
  bool Weights() {
    W[1] = B0 * H0 * C0;              x[1] = L1 - 0.5 * B0;
    W[2] = H0 * 0.5 * B2 * C0;        x[2] = twoThirds * B2 + B1;
    W[3] = (H0 - H4) * B3 * C0;       x[3] = L1 + 0.5 * B3;
    W[4] = 0.5 * B3 * H4 * C0;        x[4] = L1 + third * B3;
    W[5] = 0.5 * B4 * H3 * C0;        x[5] = L2 - twoThirds * B4;
    W[6] = BD * H1 * C3;              x[6] = 0.5 * BD;
    double sum = 0, moment = 0, momentB = 0;
    for (int i = 1; i <= 6; ++i) {
      sum += W[i];
      moment += W[i] * x[i];
    }
    for (int i = 1; i <= 5; ++i) momentB += W[i] * (x[i] - B1);
    r.SW = sum;
    if (!check.NonZero(r.SW, "墙体总重 ΣW")) return false;
    r.xW = moment / r.SW;
    r.MW = r.SW * r.xW;
    r.Wb = r.SW - W[6];
    if (!check.NonZero(r.Wb, "墙身自重 Wb")) return false;
    r.xb = momentB / r.Wb;
    r.Mb0 = r.Wb * r.xb;
    return true;
  }

  // Back angle and the coefficients.
  bool Coefficients() {
    r.a1 = std::atan((B4 + B3) / (H4 + H3));
    const Coefficient ka = fqyrq1(d.F1, r.a1, d.B);
    const Coefficient kp = fqyrq2(d.F1, r.a1, d.B);
    if (!ka.ok) return check.Coefficient("墙背主动", "F1", d.F1, d.B);
    if (!kp.ok) return check.Coefficient("底板被动", "F1", d.F1, d.B);
    r.Ka = ka.value;
    r.delta = ka.delta;
    r.Kp = kp.value;
    return true;
  }

  // Thrust on the back, resistance over the base-plate thickness.
  void Thrust() {
    r.Ea = (H4 + H3) * (0.5 * C1) * (H4 + H3) * r.Ka;
    r.ya = (H4 + H3) / 3 + H1;
    r.Ep = (0.5 * C1) * H1 * H1 * r.Kp;
    r.yp = H1 / 3;
    r.E = r.Ea - r.Ep;
  }

  // Soil resting on the wall.
  void SoilOnWall() {
    G[1] = 0.5 * B3 * H4 * C1;        u[1] = L1 + twoThirds * B3;
    G[2] = H4 * B4 * C1;              u[2] = L2 - 0.5 * B4;
    G[3] = 0.5 * B4 * H3 * C1;        u[3] = L2 - third * B4;
    G[4] = (H4 + H3) * B5 * C1;       u[4] = L2 + 0.5 * B5;
  }

  // Stability of the whole section.
  bool Stability() {
    r.SV = r.SW + G[1] + G[2] + G[3] + G[4];
    r.SMr = r.MW + G[1] * u[1] + G[2] * u[2] + G[3] * u[3] + G[4] * u[4];
    r.SMo = r.Ea * r.ya - r.Ep * r.yp;
    if (!check.AllNonZero(
            {{r.E, "水平推力的合力 E"}, {r.SMo, "倾覆力矩 ΣMo"}, {r.SV, "垂直力 ΣV"}}))
      return false;
    r.K1 = f * r.SV / r.E;
    r.K2 = r.SMr / r.SMo;
    r.x0 = (r.SMr - r.SMo) / r.SV;
    return true;
  }

  // Foundation pressure.
  void FoundationPressure() {
    r.e = BD / 2 - r.x0;
    const EdgePressures base = PressureAtEdges(r.SV, BD, r.e);
    r.SigmaA = base.toe;
    r.SigmaA1 = base.heel;
  }

  // Section B-B′ on the base plate.
  bool SectionBB() {
    r.Ma = r.Ea * third * (H4 + H3);
    r.Mr1 = r.Mb0 + G[1] * (u[1] - B1) + G[2] * (u[2] - B1) + G[3] * (u[3] - B1);
    r.Mb = r.Mr1 - r.Ma;
    r.N1 = r.SV - W[6] - G[4];
    r.b1 = L2 - B1;
    if (!check.AllNonZero({{r.N1, "底板面B-B'断面垂直力 N'"},
                           {r.b1, "底板面B-B'断面宽 B0+B2+B3+B4"}}))
      return false;
    r.CB = r.Mb / r.N1;
    r.eB = r.b1 / 2 - r.CB;
    r.SigmaB1 = PressureAtEdges(r.N1, r.b1, r.eB).heel;
    return true;
  }

  // Section E-E′ of the upper wall.
  bool SectionEE() {
    r.EE = (0.5 * C1) * H4 * H4 * r.Ka;
    r.ME = r.EE * (third * H4);
    r.bE = (B2 / H0) * H4 + B0 + B3;
    if (!check.NonZero(r.bE, "上墙E-E'断面宽")) return false;
    r.SigmaE = 6 * r.ME / (r.bE * r.bE);
    return true;
  }

  // Volumes.
  void Volumes() {
    r.A2 = W[6] / C3;
    r.VA = r.Wb / C0;
  }

  // Every printed value must be a number.
  bool PrintedValuesFinite() {
    return check.Printed({{r.a1 * kPrintedDegPerRad, "a1"},
                          {r.delta * kPrintedFrictionDegPerRad, "a2"}, {r.Ka, "f1"}, {r.E, "E"},
                          {r.x0, "A"}, {r.SigmaA, "Бmax"}, {r.SigmaA1, "Бmin"}, {r.K1, "K1"},
                          {r.K2, "K2"}, {r.Mb, "Mb"}, {r.CB, "CB"}, {r.SigmaB1, "B'e"},
                          {r.ME, "ME"}, {r.SigmaE, "E'e"}, {r.A2, "A2"}, {r.VA, "VA"}});
  }

  const WallData& d;
  const double B0 = d.B0, B1 = d.B1, B2 = d.B2, B3 = d.B3, B4 = d.B4, B5 = d.B5;
  const double H0 = d.H0, H1 = d.H1, H3 = d.H3, H4 = d.H4;
  const double C0 = d.C0, C1 = d.C1, C3 = d.C3, f = d.f;
  const double third = 1.0 / 3.0, twoThirds = 2.0 / 3.0;
  double BD = 0, L1 = 0, L2 = 0;  // base width, back edge of the crest, point B′
  double* const W = r.W;
  double* const x = r.x;
  double* const G = r.G;
  double* const u = r.u;
};

}  // namespace

WallOutcome ComputeGravity(const WallData& d, GravityResults* out) {
  GravityComputation run(d);
  if (!run.Run()) return run.check.Outcome();
  if (out) *out = run.r;
  return {true, "", ""};
}

WallOutcome RunGravity(WallData& data, const std::filesystem::path& folder) {
  GravityResults r;
  const WallOutcome out = RunWall(
      data, folder,
      [&](std::vector<WallPage>* pages) {
        const WallOutcome computed = ComputeGravity(data, &r);
        if (computed.ok) pages->push_back({kGravityPage, GravityPage(data, r)});
        return computed;
      },
      "已运算完毕，可进行游览或打印");
  if (out.ok) data.BD = static_cast<float>(r.BD);
  return out;
}

}  // namespace wall
