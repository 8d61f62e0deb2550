// The frame analysis by the iteration method with joint translation: stiffnesses, sway
// factors, distribution factors, the passes, and the final member forces and base values.
#include "frame/engine.h"

#include "frame/engine_steps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace frame {
namespace {

std::string Num(long v) { return std::to_string(v); }

const char* EndName(int d) {
  static const char* const kNames[4] = {"上柱", "右梁", "下柱", "左梁"};
  return kNames[d & 3];
}

bool Finite(double v) { return std::isfinite(v); }

}  // namespace

ComputeOutcome CheckFrame(const Project& p) {
  ComputeOutcome out;
  auto refuse = [&](std::string m) {
    out.ok = false;
    out.message = std::move(m);
    return out;
  };
  if (p.N == 0 && p.P == 0) return refuse(kNoProject);
  const long nodes = static_cast<long>(p.N) * static_cast<long>(p.P);
  if (p.N < 1 || p.P < 1 || nodes > 32767)
    return refuse("框架层数 N=" + Num(p.N) + "、框架柱排数 P=" + Num(p.P) +
                  " 超出范围（均须大于 0，且节点数 N×P 不超过 32767），无法运算。");
  if (p.P == 1) return refuse("只有一排立柱的框架无法运算，框架柱排数 P 至少为 2。");
  const int k = static_cast<int>(nodes);
  if (p.L1.Last() < p.P || p.H1.Last() < p.N || p.B2.Last() < k || p.H2.Last() < k ||
      p.L.Last() < k || p.MF.Last() < k || p.QF.Last() < k || p.M0.Last() < k ||
      p.MFG.Last() < p.P || p.QFG.Last() < p.P || p.MS.Last() < p.N)
    return refuse("框架资料不完整，请先输入或打开资料。");

  for (int j = 1; j < p.P; ++j)
    if (!(p.L1(j) > 0) || !Finite(p.L1(j)))
      return refuse("第 " + Num(j) + " 跨的跨度 L(" + Num(j) + ") 为零或负值，无法运算。");
  for (int i = 1; i <= p.N; ++i)
    if (!(p.H1(i) > 0) || !Finite(p.H1(i)))
      return refuse("第 " + Num(i) + " 层的层高 H(" + Num(i) + ") 为零或负值，无法运算。");

  const Layout g(MembersOf(p));
  for (int n = 1; n <= k; ++n) {
    for (int d = 0; d < 4; ++d) {
      if (p.B2(n, d) < 0 || p.H2(n, d) < 0 || !Finite(p.B2(n, d)) || !Finite(p.H2(n, d)))
        return refuse("第 " + Num(n) + " 节点" + EndName(d) + "的断面尺寸为负值，无法运算。");
      if (!Finite(p.MF(n, d)) || !Finite(p.QF(n, d)) || !Finite(p.M0(n, d)) ||
          !Finite(p.L(n, d)))
        return refuse("第 " + Num(n) + " 节点" + EndName(d) + "的荷载数据不是有效数值，无法运算。");
    }
    // Cantilevers: end 3 of a row-1 node, end 1 of a row-P node.
    const int cant = g.Row(n) == 1 ? kLeft : (g.Row(n) == p.P ? kRight : -1);
    if (cant >= 0 && g.Present(n, cant)) {
      if (!(p.L(n, cant) > 0))
        return refuse("第 " + Num(n) + " 节点的悬臂梁长度为零，无法运算。");
      if (g.PassThrough(n))
        return refuse("第 " + Num(n) + " 节点是复式框架柱的中间节点，不能设悬臂梁，无法运算。");
    }
    if (g.PassThrough(n)) {
      if (g.Storey(n) >= 2 && g.PassThrough(n - p.P))
        return refuse("第 " + Num(n) + " 节点处的复式框架柱跨越两层以上，无法运算。");
      if (!g.Exists(n, kDown))
        return refuse("第 " + Num(n) + " 节点处的复式框架柱缺少下段立柱，无法运算。");
      if (g.FreeTop(n + p.P))
        return refuse("第 " + Num(n + p.P) + " 节点处的复式框架柱两端都没有横梁相连，无法运算。");
    }
  }
  for (int j = 1; j <= p.P; ++j)
    if (!Finite(p.MFG(j)) || !Finite(p.QFG(j)))
      return refuse("第 " + Num(j) + " 排柱底的荷载数据不是有效数值，无法运算。");
  for (int i = 1; i <= p.N; ++i) {
    if (!Finite(p.MS(i)))
      return refuse("第 " + Num(i) + " 层的楼层力矩不是有效数值，无法运算。");
    bool column = false;
    for (int j = 1; j <= p.P && !column; ++j) {
      const int n = j + (i - 1) * p.P;
      column = g.Exists(n, kDown);
    }
    if (!column) return refuse("第 " + Num(i) + " 层没有立柱，无法运算。");
  }
  out.ok = true;
  return out;
}

namespace {

// A compound column whose two parts have different sections, as a member of two parts:
// from the flexibility of the parts, its end stiffnesses, the share of each end's rotation
// moment that reaches the other end, and its stiffness against sway, with each end's share.
// For two equal parts these are I/L at both ends, one half, I/L and 1.
struct TwoPart {
  int top = 0, foot = 0;  // its top node and the node at its foot (0: the foundation)
  double kTop = 0, kFoot = 0;
  double carryToTop = 0, carryToFoot = 0;  // of the far end's rotation moment
  double g = 0, swayTop = 1, swayFoot = 1;
};

// The member from the foot (x = 0) to the top (x = L), of inertia il below hl and iu above.
TwoPart TwoPartMember(double L, double hl, double il, double iu) {
  // Integrals of (1 − x/L)², (x/L)² and x/L·(1 − x/L) over [x0, x1], divided by the inertia.
  auto part = [&](double x0, double x1, double inertia, double* aa, double* bb, double* ab) {
    const double a = x0 / L, b = x1 / L;
    *aa += L / 3 * (std::pow(1 - a, 3) - std::pow(1 - b, 3)) / inertia;
    *bb += L / 3 * (std::pow(b, 3) - std::pow(a, 3)) / inertia;
    *ab += L * ((b * b / 2 - b * b * b / 3) - (a * a / 2 - a * a * a / 3)) / inertia;
  };
  double faa = 0, fbb = 0, fab = 0;
  part(0, hl, il, &faa, &fbb, &fab);
  part(hl, L, iu, &faa, &fbb, &fab);
  const double det = faa * fbb - fab * fab;
  const double Kaa = fbb / det, Kbb = faa / det, Kab = fab / det;  // 4EI/L, 4EI/L, 2EI/L when even
  TwoPart t;
  t.kTop = Kbb / 4;
  t.kFoot = Kaa / 4;
  t.carryToTop = Kab / Kaa;
  t.carryToFoot = Kab / Kbb;
  const double gFoot = (Kaa + Kab) / 6, gTop = (Kbb + Kab) / 6;
  t.g = (gFoot + gTop) / 2;
  t.swayTop = gTop / t.g;
  t.swayFoot = gFoot / t.g;
  return t;
}

// Relative linear stiffness of every member end as page 1 prints it, the stiffnesses that
// make the distribution factors (a compound column of two sections has its own at its ends),
// the stiffness of every column part against sway, the height weight of every lower column
// (1, or its storey's share of a compound column's length), and the compound columns of two
// sections.
struct Stiffnesses {
  NodeEnds<Real> k, forFactors;
  std::vector<double> sway;
  std::vector<double> weight;
  std::vector<TwoPart> twoParts;
};

double Inertia(const Members& m, int n) {
  return static_cast<double>(m.B2(n, kDown)) * std::pow(static_cast<double>(m.H2(n, kDown)), 3.0) / 12;
}

// The compound columns whose parts differ, and what they change in the stiffnesses.
void TwoPartColumns(const Members& m, const Layout& g, Stiffnesses& s) {
  const int P = m.P;
  for (int n = 1; n <= m.Nodes(); ++n) {
    if (!g.UpperPart(n)) continue;
    const int pass = n - P, i = g.Storey(n);
    if (m.B2(n, kDown) == m.B2(pass, kDown) && m.H2(n, kDown) == m.H2(pass, kDown)) continue;
    const double hl = m.H1(i - 1), L = hl + static_cast<double>(m.H1(i));
    TwoPart t = TwoPartMember(L, hl, Inertia(m, pass), Inertia(m, n));
    t.top = n;
    t.foot = i >= 3 ? n - 2 * P : 0;
    s.forFactors(n, kDown) = static_cast<Real>(t.kTop);
    if (t.foot) s.forFactors(t.foot, kUp) = static_cast<Real>(t.kFoot);
    s.sway[n] = s.sway[pass] = t.g;
    s.twoParts.push_back(t);
  }
}

Stiffnesses MemberStiffnesses(const Members& m, const Layout& g) {
  const int N = m.N, P = m.P, K = m.Nodes();
  auto h = [&](int i) { return static_cast<double>(m.H1(i)); };
  Stiffnesses s;
  s.k.Resize(K);
  s.weight.assign(K + 1, 1.0);
  auto stiff = [&](int n, int d, double len) { return MemberStiffness(m.B2(n, d), m.H2(n, d), len); };
  for (int n = 1; n <= K; ++n) {
    const int i = g.Storey(n), j = g.Row(n);
    if (j < P) s.k(n, kRight) = stiff(n, kRight, m.L1(j));
    if (j > 1) s.k(n, kLeft) = stiff(n, kLeft, m.L1(j - 1));
    double len = h(i);
    if (g.UpperPart(n)) {
      len = h(i - 1) + h(i);
      s.weight[n] = h(i) / len;
    } else if (g.LowerPart(n)) {
      len = h(i) + h(i + 1);
      s.weight[n] = h(i) / len;
    }
    s.k(n, kDown) = stiff(n, kDown, len);
  }
  for (int n = 1; n <= K; ++n)
    if (g.Storey(n) < N) s.k(n, kUp) = s.k(n + P, kDown);
  s.forFactors = s.k;
  s.sway.assign(K + 1, 0.0);
  for (int n = 1; n <= K; ++n) s.sway[n] = s.k(n, kDown);
  TwoPartColumns(m, g, s);
  return s;
}

// Sway factors of the lower columns, storey by storey. The columns tied together by the
// floor share the storey's sway; a free-standing column sways alone (factor 3/4).
List<Real> SwayFactors(const Members& m, const Layout& g, const Stiffnesses& s) {
  const int N = m.N, P = m.P;
  List<Real> sfc;
  sfc.Resize(m.Nodes());
  for (int i = 1; i <= N; ++i) {
    double skc = 0;
    for (int j = 1; j <= P; ++j) {
      const int n = j + (i - 1) * P;
      if (!g.FreeTop(n)) skc += std::pow(s.weight[n], 2.0) * s.sway[n];
    }
    for (int j = 1; j <= P; ++j) {
      const int n = j + (i - 1) * P;
      if (s.k(n, kDown) == 0) continue;
      if (g.FreeTop(n)) sfc(n) = static_cast<Real>(3.0 / 4.0);
      else sfc(n) = static_cast<Real>((s.weight[n] * s.sway[n] / skc) * (3.0 / 4.0));
    }
  }
  return sfc;
}

// A storey none of whose columns has any stiffness, or 0.
int BareStorey(const Members& m, const Stiffnesses& s) {
  for (int i = 1; i <= m.N; ++i) {
    bool any = false;
    for (int j = 1; j <= m.P; ++j) any = any || s.k(j + (i - 1) * m.P, kDown) != 0;
    if (!any) return i;
  }
  return 0;
}

// The sway pass's term of one column part: w·(rotation moments at both member ends) +
// w·4/3·SMC(other part); a free-standing column carries its own side loads.
struct SwayTerm {
  int node;        // the column part's top node (its SMC slot)
  double w;        // height weight
  long top, foot;  // member-end slots (-1: foundation)
  int other;       // the compound column's other part, -1 for a plain column
  double own;      // a free-standing column: the storey moment of its own side loads
  // A compound column of two sections: what its end rotation moments weigh in its shear,
  // against a member of one section.
  double atTop = 1, atFoot = 1;
};

const TwoPart* TwoPartAt(const Stiffnesses& s, int top) {
  for (const TwoPart& t : s.twoParts)
    if (t.top == top) return &t;
  return nullptr;
}

// A compound column's part: the rotation moments at its ends weigh by how much of each
// reaches the other end (two thirds of one and a half for a member of one section).
void TwoPartWeights(const Stiffnesses& s, int top, SwayTerm& t) {
  if (const TwoPart* c = TwoPartAt(s, top)) {
    t.atTop = (2.0 / 3.0) * (1 + c->carryToFoot);
    t.atFoot = (2.0 / 3.0) * (1 + c->carryToTop);
  }
}

// The shares at the ends of the compound columns of two sections.
void TwoPartPattern(const Stiffnesses& s, const Layout& g, Pattern& t) {
  for (const TwoPart& c : s.twoParts) {
    t.carry[Slot(c.top, kDown)] = c.carryToTop;
    t.swayShare[Slot(c.top, kDown)] = c.swayTop;
    if (c.foot) {
      t.carry[Slot(c.foot, kUp)] = c.carryToFoot;
      t.swayShare[Slot(c.foot, kUp)] = c.swayFoot;
    } else {
      t.baseCarry[g.Row(c.top)] = c.carryToFoot;
      t.baseSway[g.Row(c.top)] = c.swayFoot;
    }
  }
}

struct Sway {
  std::vector<std::vector<SwayTerm>> tied, alone;  // per storey
  std::vector<double> ms;  // the storey moment the floor carries
};

// The storey moment that the floor carries: a free-standing column's side loads push only on
// itself, so their share (2/3·h times its top reaction, −QF at its top end) is taken out of
// its storey's moment and kept for the column.
Sway SwayTerms(const Project& p, const Layout& g, const Stiffnesses& s) {
  const int N = p.N, P = p.P, K = p.Nodes();
  auto at = [](int n, int e) { return static_cast<long>(Slot(n, e)); };
  Sway w;
  w.tied.resize(N + 1);
  w.alone.resize(N + 1);
  w.ms.assign(N + 1, 0.0);
  for (int i = 1; i <= N; ++i) w.ms[i] = p.MS(i);
  for (int n = 1; n <= K; ++n) {
    if (s.k(n, kDown) == 0) continue;
    const int i = g.Storey(n);
    SwayTerm t{n, 1.0, at(n, kDown), -1, -1, 0.0};
    if (g.UpperPart(n)) {
      t.w = s.weight[n];
      t.foot = i >= 3 ? at(n - 2 * P, kUp) : -1;
      t.other = n - P;
      TwoPartWeights(s, n, t);
    } else if (g.LowerPart(n)) {
      t.w = s.weight[n];
      t.top = at(n + P, kDown);
      t.foot = i >= 2 ? at(n - P, kUp) : -1;
      t.other = n + P;
      TwoPartWeights(s, n + P, t);
    } else {
      t.foot = i >= 2 ? at(n - P, kUp) : -1;
    }
    if (g.FreeTop(n)) {
      t.own = (2.0 / 3.0) * p.H1(i) * -static_cast<double>(p.QF(n, kDown));
      w.ms[i] -= t.own;
      w.alone[i].push_back(t);
    } else {
      w.tied[i].push_back(t);
    }
  }
  return w;
}

// One sway pass, storey by storey from the bottom: each column's sway moment from its
// storey's moment and the rotation moments at the ends of the storey's columns.
void SwayPass(const Sway& w, const List<Real>& sfc, PassState& s, PassChange& c) {
  auto ends = [&](const SwayTerm& t) { return s.mr[t.top] + (t.foot >= 0 ? s.mr[t.foot] : 0.0); };
  auto weighed = [&](const SwayTerm& t) {
    return t.atTop * s.mr[t.top] + (t.foot >= 0 ? t.atFoot * s.mr[t.foot] : 0.0);
  };
  auto set = [&](const SwayTerm& t, double v) {
    c.Saw(s.smc[t.node], v);
    s.smc[t.node] = v;
  };
  for (std::size_t i = 1; i < w.tied.size(); ++i) {
    double sms = 0;
    for (const SwayTerm& t : w.tied[i]) {
      if (t.other < 0) sms += ends(t);
      else sms += (t.w * s.smc[t.other]) * (4.0 / 3.0) + t.w * weighed(t);
    }
    for (const SwayTerm& t : w.tied[i]) set(t, (sms + w.ms[i]) * (-static_cast<double>(sfc(t.node))));
    for (const SwayTerm& t : w.alone[i]) set(t, (ends(t) + t.own) * (-static_cast<double>(sfc(t.node))));
  }
}

// The passes until the frame settles, at most `maxPasses`, and fewer when it shows that it
// will not settle: the count made, negative when the frame did not settle.
int Iterate(const Members& m, const Project& p, const Pattern& t, const NodeEnds<Real>& f,
            const Sway& w, const List<Real>& sfc, PassState& s, int maxPasses) {
  double scale = MomentScale(m);
  for (int i = 1; i <= p.N; ++i) scale = std::max(scale, std::fabs(static_cast<double>(p.MS(i))));
  Settling settling(maxPasses);
  int passes = 1;
  for (; passes <= maxPasses; ++passes) {
    PassChange c;
    c.largest = scale;
    SwayPass(w, sfc, s, c);
    RotationPass(m, t, f, s, c);
    if (settling.Settled(passes, c)) return passes;
    if (settling.Hopeless()) break;
  }
  return -std::min(passes, maxPasses);
}

}  // namespace

ComputeOutcome Analyse(Project& p, Analysis& a, int maxPasses) {
  ComputeOutcome check = CheckFrame(p);
  if (!check.ok) return check;

  const Members m = MembersOf(p);
  const Layout g(m);
  const Stiffnesses k = MemberStiffnesses(m, g);
  if (const int bare = BareStorey(m, k)) return {false, "第 " + Num(bare) + " 层没有立柱，无法运算。"};
  a.SFC = SwayFactors(m, g, k);
  const NodeEnds<Real> f = DistributionFactors(k.forFactors);
  Pattern pattern = MemberPattern(m);
  TwoPartPattern(k, g, pattern);
  const Sway sway = SwayTerms(p, g, k);

  PassState s(p.Nodes());
  const int passes = Iterate(m, p, pattern, f, sway, a.SFC, s, maxPasses);
  if (passes < 0) {
    a.Passes = -passes;
    return {false, "迭代 " + Num(-passes) + " 次后转角弯矩和侧移弯矩仍未收敛，无法运算。"};
  }

  p.ResizeResults();
  Forces out = ForcesOf(p);
  EndForces(m, pattern, f, s, out);
  // Values beyond the range of a single-precision real never reach a report. The rotation
  // moments are checked as page 1 prints them, rounded to single precision.
  if (!FiniteForces(m, s, out)) {
    p.ResizeResults();
    p.Rounds = 0;
    return {false, "计算结果超出实数范围，请检查荷载和断面数据。"};
  }

  // What page 1 prints.
  const int K = p.Nodes();
  a.Stiffness = k.k;
  a.Factor = f;
  a.SMC.Resize(K);
  a.MR.Resize(K);
  for (int n = 1; n <= K; ++n) {
    a.SMC(n) = static_cast<Real>(s.smc[n]);
    for (int e = 0; e < 4; ++e) a.MR(n, e) = static_cast<Real>(s.mr[Slot(n, e)]);
  }
  a.Passes = passes;
  p.Rounds = static_cast<Int>(std::min(passes, 32767));
  return {true, {}};
}

}  // namespace frame
