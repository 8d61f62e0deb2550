// The member load tables of the frame: storing the boxes, clearing a member's earlier
// contributions and adding the fixed-end values of every entered load.
#include "frame/loadtables.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/numtext.h"

namespace frame {
namespace {

using Table = List<Real> Project::*;

constexpr std::array<Table, 6> kLeftCantilever = {&Project::LCQ, &Project::LCQ1, &Project::LCA1,
                                                  &Project::LCT, &Project::LCP, &Project::LCAP};
constexpr std::array<Table, 6> kRightCantilever = {&Project::RCQ, &Project::RCQ1, &Project::RCA1,
                                                   &Project::RCT, &Project::RCP, &Project::RCAP};
constexpr std::array<Table, 19> kBeam = {
    &Project::BQ,  &Project::BQ1,  &Project::BA1, &Project::BQ2,  &Project::BA2,
    &Project::BT1, &Project::BT2,  &Project::BM,  &Project::BAM,  &Project::BP1,
    &Project::BAP1, &Project::BP2, &Project::BAP2, &Project::BP3, &Project::BAP3,
    &Project::BP4, &Project::BAP4, &Project::BP5, &Project::BAP5};
constexpr std::array<Table, 11> kColumn = {
    &Project::CQ,  &Project::CT1,  &Project::CT2, &Project::CM,   &Project::CAM, &Project::CP1,
    &Project::CAP1, &Project::CP2, &Project::CAP2, &Project::CP3, &Project::CAP3};

// Adds a contribution worked out in double to a stored value.
void Add(Real& e, double c) { e = static_cast<Real>(static_cast<double>(e) + c); }

Real Read(const std::string& text) { return static_cast<Real>(common::Val(text)); }

bool Filled(const std::string& text) { return !text.empty(); }

// A position must lie on its member: 0 <= a <= length.
bool Outside(Real a, Real length) { return a < 0 || a > length; }

template <size_t n>
Boxes<n> Stored(const Project& p, const std::array<Table, n>& tables, int node) {
  Boxes<n> b;
  for (size_t i = 0; i < n; ++i) b[i] = BoxText((p.*tables[i])(node));
  return b;
}

template <size_t n>
void Store(Project& p, const std::array<Table, n>& tables, int node, const Boxes<n>& b) {
  for (size_t i = 0; i < n; ++i) (p.*tables[i])(node) = Read(b[i]);
}

// The rows whose load needs a length and a place on the member, each as its load box and
// position box: a filled load box wants a member of some length and a position on it.
// Every box first: a value beyond a real is refused.
template <size_t n>
std::optional<BoxFault> CheckPositions(const Boxes<n>& b,
                                       std::initializer_list<std::pair<int, int>> r, Real length) {
  for (size_t i = 0; i < n; ++i)
    if (!std::isfinite(Read(b[i]))) return BoxFault{static_cast<int>(i) + 1, BoxFault::TooLarge, length};
  for (const auto& [load, at] : r) {
    if (!Filled(b[load - 1])) continue;
    if (length == 0) return BoxFault{load, BoxFault::ZeroLength, length};
    if (Outside(Read(b[at - 1]), length)) return BoxFault{at, BoxFault::Outside, length};
  }
  return std::nullopt;
}

}  // namespace

std::string BoxText(Real v) {
  if (v == 0) return {};
  std::string t = common::TextNum(v);
  if (static_cast<Real>(common::Val(t)) != v) t = common::RoundTripReal(v);
  return t;
}

// ---------------------------------------------------------------- cantilevers

CantileverBoxes StoredCantilever(const Project& p, Side s, int n) {
  return Stored(p, s == Side::Left ? kLeftCantilever : kRightCantilever, n);
}

std::optional<BoxFault> CheckCantilever(const Project& p, Side s, int n, const CantileverBoxes& b) {
  // Partial load over A at the free end, then the point load at A from the support.
  return CheckPositions(b, {{2, 3}, {5, 6}}, p.L(n, s == Side::Left ? kLeft : kRight));
}

void ConfirmCantilever(Project& p, Side s, int n, const CantileverBoxes& b) {
  const bool left = s == Side::Left;
  Store(p, left ? kLeftCantilever : kRightCantilever, n, b);
  const int e = left ? kLeft : kRight;
  const double sign = left ? 1.0 : -1.0;  // the right cantilever is the mirror image
  const double L = p.L(n, e);
  Real& mf = p.MF(n, e);
  Real& qf = p.QF(n, e);
  mf = 0;
  qf = 0;
  auto distributed = [&](Real q) {
    if (q != 0) p.KQ(n, e) = 1;
  };
  if (Filled(b[0])) {
    const double q = Read(b[0]);
    Add(mf, sign * q * L * L / 2);
    Add(qf, -sign * q * L);
    distributed(static_cast<Real>(q));
  }
  if (Filled(b[1])) {
    const double q = Read(b[1]), a = Read(b[2]);
    Add(mf, sign * q * a * (a / 2 + (L - a)));
    Add(qf, -sign * q * a);
    distributed(static_cast<Real>(q));
  }
  if (Filled(b[3])) {
    const double q = Read(b[3]);
    Add(mf, sign * q * L * L / 6);
    Add(qf, -sign * q * L / 2);
    distributed(static_cast<Real>(q));
  }
  if (Filled(b[4])) {
    const double P = Read(b[4]), a = Read(b[5]);
    Add(mf, sign * P * a);
    Add(qf, -sign * P);
  }
}

// ---------------------------------------------------------------- right beam

BeamBoxes StoredBeam(const Project& p, int K) { return Stored(p, kBeam, K); }

std::optional<BoxFault> CheckBeam(const Project& p, int J, const BeamBoxes& b) {
  // The two partial loads, the moment and the five point loads.
  return CheckPositions(
      b, {{2, 3}, {4, 5}, {8, 9}, {10, 11}, {12, 13}, {14, 15}, {16, 17}, {18, 19}}, p.L1(J));
}

void ConfirmBeam(Project& p, int J, int K, const BeamBoxes& b) {
  Store(p, kBeam, K, b);
  const int R = K + 1;  // the beam's right-end node
  Real& mfL = p.MF(K, kRight);
  Real& qfL = p.QF(K, kRight);
  Real& mfR = p.MF(R, kLeft);
  Real& qfR = p.QF(R, kLeft);
  Real& m0 = p.M0(K, kRight);
  mfL = qfL = mfR = qfR = m0 = 0;

  const double L = p.L1(J);
  const double L2 = L * L, L3 = L * L * L;
  const double half = static_cast<Real>(L / 2);  // the midspan test is made in single precision
  auto put = [&](double a1, double a2, double a3, double a4, double mid) {
    Add(mfL, a1);
    Add(qfL, a2);
    Add(mfR, a3);
    Add(qfR, a4);
    Add(m0, mid);
  };
  auto distributed = [&](Real q) {
    if (q != 0) p.KQ(K, kRight) = p.KQ(R, kLeft) = 1;
  };
  // Midspan moment of a partial load over a, from either end.
  auto partialMid = [&](double q, double a) {
    if (a < half) return q * a * a / 4;
    if (a == 0) return 0.0;
    const double r = (a - L / 2) / a;
    return (q * a * a / 2) * (0.5 - r * r);
  };

  if (Filled(b[0])) {  // uniform
    const double q = Read(b[0]);
    put(-q * L2 / 12, q * L / 2, q * L2 / 12, -q * L / 2, q * L2 / 8);
    distributed(static_cast<Real>(q));
  }
  if (Filled(b[1]) && L != 0) {  // partial from the left end
    const double q = Read(b[1]), a = Read(b[2]);
    put(-q * a * a * (6 * L2 - 8 * a * L + 3 * a * a) / (12 * L2),
        q * a * (2 * L3 - 2 * a * a * L + a * a * a) / (2 * L3),
        q * a * a * a * (4 * L - 3 * a) / (12 * L2),
        -q * a * a * a * (2 * L - a) / (2 * L3), partialMid(q, a));
  }
  if (Filled(b[1])) distributed(Read(b[1]));
  if (Filled(b[3]) && L != 0) {  // partial from the right end
    const double q = Read(b[3]), a = Read(b[4]);
    put(-q * a * a * a * (4 * L - 3 * a) / (12 * L2),
        q * a * a * a * (2 * L - a) / (2 * L3),
        q * a * a * (6 * L2 - 8 * a * L + 3 * a * a) / (12 * L2),
        -q * a * (2 * L3 - 2 * a * a * L + a * a * a) / (2 * L3), partialMid(q, a));
  }
  if (Filled(b[3])) distributed(Read(b[3]));
  if (Filled(b[5])) {  // triangle rising to the right
    const double q = Read(b[5]);
    put(-q * L2 / 30, 3 * q * L / 20, q * L2 / 20, -7 * q * L / 20, q * L2 / 16);
    distributed(static_cast<Real>(q));
  }
  if (Filled(b[6])) {  // triangle falling to the right
    const double q = Read(b[6]);
    put(-q * L2 / 20, 7 * q * L / 20, q * L2 / 30, -3 * q * L / 20, q * L2 / 16);
    distributed(static_cast<Real>(q));
  }
  if (Filled(b[7]) && L != 0) {  // concentrated moment
    const double M = Read(b[7]), a = Read(b[8]);
    const double bb = static_cast<Real>(L - a);
    const double q6 = -6 * M * a * bb / L3;
    put(M * bb * (3 * a - L) / L2, q6, M * a * (3 * bb - L) / L2, q6, a < half ? M / 2 : -M / 2);
  }
  for (int i = 0; i < 5; ++i) {  // point loads one to five
    const int box = 10 + 2 * i;
    if (!Filled(b[box - 1]) || L == 0) continue;
    const double P = Read(b[box - 1]), a = Read(b[box]);
    const double bb = static_cast<Real>(L - a);
    put(-P * a * bb * bb / L2, P * bb * bb * (L + 2 * a) / L3, P * a * a * bb / L2,
        -P * a * a * (L + 2 * bb) / L3, a < half ? P * a / 2 : P * bb / 2);
  }
}

// ---------------------------------------------------------------- lower column

ColumnMember ColumnCase(const Project& p, int I, int J, int K) {
  ColumnMember m;
  const int P = p.P;
  auto one = [&]() {
    m.kind = ColumnMember::OneStorey;
    m.H = p.H1(I);
    m.bottomNode = I == 1 ? 0 : K - P;
    m.xbStorey = I;
  };
  if (p.N == 1) {  // a single-storey frame: every column stands on the foundation
    one();
    return m;
  }
  if (p.N < 1) return m;
  if (J == 1 || J == P) {
    const int inner = J == 1 ? kRight : kLeft;
    if (I == 1) {
      if (p.H2(K, inner) != 0) one();
      return m;
    }
    const int below = K - P;
    if (p.H2(below, inner) == 0 && p.H2(below, kUp) != 0) {
      m.kind = ColumnMember::Compound;
      m.H = static_cast<Real>(p.H1(I - 1) + p.H1(I));
      m.bottomNode = I == 2 ? 0 : K - 2 * P;
      m.xbStorey = I - 1;
    } else if (p.H2(K, inner) != 0) {
      one();
    }
    return m;
  }
  one();
  return m;
}

bool PassThroughNode(const Project& p, int J, int K) {
  if (J == 1) return p.H2(K, kRight) == 0;
  if (J == p.P) return p.H2(K, kLeft) == 0;
  return false;
}

ColumnBoxes StoredColumn(const Project& p, int K) { return Stored(p, kColumn, K); }

std::optional<BoxFault> CheckColumn(const Project& p, int I, int J, int K, const ColumnBoxes& b) {
  const ColumnMember m = ColumnCase(p, I, J, K);
  if (m.kind == ColumnMember::None) return CheckPositions(b, {}, 0);  // only the values
  // The moment and the three point loads.
  return CheckPositions(b, {{4, 5}, {6, 7}, {8, 9}, {10, 11}}, m.H);
}

// ---------------------------------------------------------------- a column of two parts

namespace {

// A side load on a column, x measured up from its foot: a distribution from q0 at the foot
// to q1 at the top over the whole length, a moment M (clockwise) at A, or a point load P at A.
struct SideLoad {
  enum Kind { Spread, Moment, Point } kind = Spread;
  double q0 = 0, q1 = 0, value = 0, at = 0;
};

std::vector<SideLoad> SideLoads(const ColumnBoxes& b) {
  std::vector<SideLoad> l;
  auto filled = [&](int box) { return Filled(b[box - 1]); };
  auto read = [&](int box) { return static_cast<double>(Read(b[box - 1])); };
  if (filled(1)) l.push_back({SideLoad::Spread, read(1), read(1)});
  if (filled(2)) l.push_back({SideLoad::Spread, 0, read(2)});  // q at the top
  if (filled(3)) l.push_back({SideLoad::Spread, read(3), 0});  // q at the foot
  if (filled(4)) l.push_back({SideLoad::Moment, 0, 0, read(4), read(5)});
  for (int box : {6, 8, 10})
    if (filled(box)) l.push_back({SideLoad::Point, 0, 0, read(box), read(box + 1)});
  return l;
}

// The moment of the loads in the column simply supported at both ends, at x (positive
// where the load's side of the column is stretched).
double SimpleMoment(const std::vector<SideLoad>& loads, double H, double x) {
  double m = 0;
  for (const SideLoad& l : loads) {
    switch (l.kind) {
      case SideLoad::Spread: {
        const double foot = l.q0 * H / 3 + l.q1 * H / 6;  // the foot's reaction
        m += foot * x - l.q0 * x * x / 2 - (l.q1 - l.q0) * x * x * x / (6 * H);
        break;
      }
      case SideLoad::Moment:
        m += -l.value * x / H + (x > l.at ? l.value : 0.0);
        break;
      case SideLoad::Point:
        m += x < l.at ? l.value * x * (H - l.at) / H : l.value * l.at * (H - x) / H;
        break;
    }
  }
  return m;
}

// The end values of a column of two parts held at both ends: the lower part of length hl
// and moment of inertia il, the upper part with iu. The end moments come from the
// flexibility of the two parts (the slopes at both ends kept at 0), the shears from statics.
struct TwoPartEnds {
  double mfFoot = 0, mfTop = 0, qfFoot = 0, qfTop = 0;
};

TwoPartEnds TwoPartFixedEnds(const std::vector<SideLoad>& loads, double H, double hl, double il,
                             double iu) {
  std::vector<double> cuts = {0, hl, H};
  for (const SideLoad& l : loads)
    if (l.kind != SideLoad::Spread && l.at > 0 && l.at < H) cuts.push_back(l.at);
  std::sort(cuts.begin(), cuts.end());
  // Three-point Gauss over each piece: exact for the cubic moments times the linear slopes.
  const double g = std::sqrt(0.6), w[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9}, t[3] = {-g, 0, g};
  double a = 0, b = 0, faa = 0, fbb = 0, fab = 0;
  for (size_t c = 0; c + 1 < cuts.size(); ++c) {
    const double x0 = cuts[c], x1 = cuts[c + 1], half = (x1 - x0) / 2, mid = (x0 + x1) / 2;
    if (half <= 0) continue;
    const double inertia = mid < hl ? il : iu;
    for (int k = 0; k < 3; ++k) {
      const double x = mid + half * t[k], xi = x / H, dw = w[k] * half / inertia;
      const double m = SimpleMoment(loads, H, x);
      a += dw * m * (1 - xi);
      b += dw * m * xi;
      faa += dw * (1 - xi) * (1 - xi);
      fbb += dw * xi * xi;
      fab += dw * xi * (1 - xi);
    }
  }
  TwoPartEnds e;
  const double det = fab * fab - faa * fbb;
  e.mfFoot = (a * fbb - fab * b) / det;
  e.mfTop = (a * fab - b * faa) / det;
  double W = 0, Wx = 0, C = 0;  // the loads, their moment about the foot, the moments
  for (const SideLoad& l : loads) {
    if (l.kind == SideLoad::Spread) {
      W += (l.q0 + l.q1) * H / 2;
      Wx += l.q0 * H * H / 6 + l.q1 * H * H / 3;
    } else if (l.kind == SideLoad::Point) {
      W += l.value;
      Wx += l.value * l.at;
    } else {
      C += l.value;
    }
  }
  e.qfTop = -(e.mfFoot + e.mfTop + Wx + C) / H;
  e.qfFoot = e.qfTop + W;
  return e;
}

// A compound column whose two parts differ: its fixed-end moments, shears and horizontal
// reactions replace those of a column of one section (its midspan moment stays).
void TwoPartColumn(Project& p, int I, int J, int K, const ColumnMember& m, const ColumnBoxes& b) {
  const int pass = K - p.P;
  const double iu = static_cast<double>(p.B2(K, kDown)) * std::pow(static_cast<double>(p.H2(K, kDown)), 3.0) / 12;
  const double il = static_cast<double>(p.B2(pass, kDown)) * std::pow(static_cast<double>(p.H2(pass, kDown)), 3.0) / 12;
  const double H = m.H;
  if (!(il > 0) || !(iu > 0) || !std::isfinite(il) || !std::isfinite(iu) || H == 0) return;
  const TwoPartEnds e = TwoPartFixedEnds(SideLoads(b), H, p.H1(I - 1), il, iu);
  p.MF(K, kDown) = static_cast<Real>(e.mfTop);
  p.QF(K, kDown) = static_cast<Real>(e.qfTop);
  p.XT(I, J) = static_cast<Real>(-e.qfTop);
  p.XB(m.xbStorey, J) = static_cast<Real>(e.qfFoot);
  (m.bottomNode ? p.MF(m.bottomNode, kUp) : p.MFG(J)) = static_cast<Real>(e.mfFoot);
  (m.bottomNode ? p.QF(m.bottomNode, kUp) : p.QFG(J)) = static_cast<Real>(e.qfFoot);
}

}  // namespace

bool TwoPartCompound(const Project& p, int K) {
  const int pass = K - p.P;
  return p.B2(K, kDown) != p.B2(pass, kDown) || p.H2(K, kDown) != p.H2(pass, kDown);
}

void ConfirmColumn(Project& p, int I, int J, int K, const ColumnBoxes& b) {
  Store(p, kColumn, K, b);
  const ColumnMember m = ColumnCase(p, I, J, K);
  const int P = p.P;

  // Clear everything this column adds to, so a second confirmation replaces the first.
  p.MF(K, kDown) = p.QF(K, kDown) = p.M0(K, kDown) = 0;
  p.XT(I, J) = p.XB(I, J) = 0;
  p.MFG(J) = p.QFG(J) = 0;
  if (I >= 2) p.MF(K - P, kUp) = p.QF(K - P, kUp) = 0;
  if (m.kind == ColumnMember::Compound) {
    p.XB(I - 1, J) = 0;
    if (I >= 3) p.MF(K - 2 * P, kUp) = p.QF(K - 2 * P, kUp) = 0;
  }
  if (m.kind == ColumnMember::None) return;

  const double H = m.H;
  const double H2 = H * H, H3 = std::pow(H, 3);
  const double half = static_cast<Real>(H / 2);
  Real& mfT = p.MF(K, kDown);
  Real& qfT = p.QF(K, kDown);
  Real& m0 = p.M0(K, kDown);
  Real& xt = p.XT(I, J);
  Real& xb = p.XB(m.xbStorey, J);
  Real& mfB = m.bottomNode ? p.MF(m.bottomNode, kUp) : p.MFG(J);
  Real& qfB = m.bottomNode ? p.QF(m.bottomNode, kUp) : p.QFG(J);
  auto put = [&](double mfTop, double qfTop, double xTop, double xBot, double mid, double mfBot,
                 double qfBot) {
    Add(mfT, mfTop);
    Add(qfT, qfTop);
    Add(xt, xTop);
    Add(xb, xBot);
    Add(m0, mid);
    Add(mfB, mfBot);
    Add(qfB, qfBot);
  };
  auto distributed = [&](Real q) {
    if (q == 0) return;
    p.KQ(K, kDown) = 1;
    if (m.bottomNode) p.KQ(m.bottomNode, kUp) = 1;
  };

  if (Filled(b[0])) {  // uniform
    const double q = Read(b[0]);
    put(q * H2 / 12, -q * H / 2, q * H / 2, q * H / 2, q * H2 / 8, -q * H2 / 12, q * H / 2);
    distributed(static_cast<Real>(q));
  }
  if (Filled(b[1])) {  // triangle, q at the top
    const double q = Read(b[1]);
    put(q * H2 / 20, -7 * q * H / 20, 7 * q * H / 20, 3 * q * H / 20, q * H2 / 16, -q * H2 / 30,
        3 * q * H / 20);
    distributed(static_cast<Real>(q));
  }
  if (Filled(b[2])) {  // triangle, q at the foot
    const double q = Read(b[2]);
    put(q * H2 / 30, -3 * q * H / 20, 3 * q * H / 20, 7 * q * H / 20, q * H2 / 16, -q * H2 / 20,
        7 * q * H / 20);
    distributed(static_cast<Real>(q));
  }
  if (H == 0) return;  // a moment or point load on a column without length adds nothing
  if (Filled(b[3])) {  // concentrated moment at A above the foot
    const double M = Read(b[3]), A = Read(b[4]);
    const double B = static_cast<Real>(H - A);
    const double s6 = 6 * M * A * B / H3;
    put(M * A * (3 * B - H) / H2, -s6, s6, -s6, A < half ? M / 2 : -M / 2,
        M * B * (3 * A - H) / H2, -s6);
  }
  for (int i = 0; i < 3; ++i) {  // point loads one to three
    const int box = 6 + 2 * i;
    if (!Filled(b[box - 1])) continue;
    const double Pl = Read(b[box - 1]), A = Read(b[box]);
    const double B = static_cast<Real>(H - A);
    const double top = Pl * A * A * (H + 2 * B) / H3;
    const double bottom = Pl * B * B * (H + 2 * A) / H3;
    put(Pl * A * A * B / H2, -top, top, bottom, A < half ? Pl * A / 2 : Pl * B / 2,
        -Pl * A * B * B / H2, bottom);
  }
  if (m.kind == ColumnMember::Compound && TwoPartCompound(p, K)) TwoPartColumn(p, I, J, K, m, b);
}

// ---------------------------------------------------------------- storey moments

void StoreyMoments(Project& p) {
  const int N = p.N, P = p.P;
  for (int I = N; I >= 1; --I) {
    p.XTS(I) = 0;
    p.XBS(I) = 0;
    for (int J = 1; J <= P; ++J) {
      p.XTS(I) = p.XTS(I) + p.XT(I, J);
      p.XBS(I) = p.XBS(I) + p.XB(I, J);
    }
  }
  for (int I = N; I >= 1; --I)
    p.XC(I) = I == N ? 0 : p.XTS(I + 1) + p.XC(I + 1) + p.XBS(I + 1);
  for (int I = N; I >= 1; --I)
    p.MS(I) = static_cast<Real>((static_cast<double>(p.XTS(I)) + p.XC(I)) * (2.0 / 3.0) * p.H1(I));
}

void DeriveColumnReactions(Project& p) {
  const int N = p.N, P = p.P;
  if (N < 1 || P < 1) return;
  Project s = p;  // confirm the tables on a copy: only the reactions are wanted
  s.XT.Resize(N, P);
  s.XB.Resize(N, P);
  for (int I = N; I >= 1; --I)
    for (int J = P; J >= 1; --J) {
      const int K = J + (I - 1) * P;
      if (PassThroughNode(s, J, K)) continue;
      ConfirmColumn(s, I, J, K, StoredColumn(s, K));
    }
  p.XT = s.XT;
  p.XB = s.XB;
}

void SettleOpenedProject(Project& p) {
  p.KC = p.KB = p.KS = 0;
  p.B2C = p.H2C = p.B2B = p.H2B = 0;
  p.XT.Resize(p.N, p.P);
  p.XB.Resize(p.N, p.P);
  DeriveColumnReactions(p);
}

}  // namespace frame
