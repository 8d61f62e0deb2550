// The frame analysis by the iteration method with joint translation: stiffnesses, sway
// factors, distribution factors, the passes, and the final member forces and base values.
#include "frame/engine.h"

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

// Where a node sits and which members meet there.
class Layout {
 public:
  explicit Layout(const Project& p) : p_(p), n_(p.N), r_(p.P) {}

  int Storey(int n) const { return (n - 1) / r_ + 1; }
  int Row(int n) const { return (n - 1) % r_ + 1; }
  bool Edge(int n) const { return Row(n) == 1 || Row(n) == r_; }
  // A member with both its width and height given.
  bool Exists(int n, int d) const { return p_.B2(n, d) != 0 && p_.H2(n, d) != 0; }
  // A beam end counts as present when either of its sizes is given (cantilevers).
  bool Present(int n, int d) const { return p_.B2(n, d) > 0 || p_.H2(n, d) > 0; }
  // The beam on the inner side of an edge node: the right beam in row 1, the left in row P.
  bool InnerBeam(int n) const {
    if (Row(n) == 1) return Exists(n, kRight);
    if (Row(n) == r_) return Exists(n, kLeft);
    return true;
  }
  // A node that a compound column passes through: an edge node below the top storey
  // without its inner beam but with a column above it. It is no joint.
  bool PassThrough(int n) const {
    return Storey(n) < n_ && Edge(n) && !InnerBeam(n) && Exists(n + r_, kDown);
  }
  // The top of a column that stands free: no beam on either side and no column above.
  // Its top is tied to nothing, so the column sways on its own.
  bool FreeTop(int n) const {
    const bool above = Storey(n) < n_ && Exists(n + r_, kDown);
    const bool right = Row(n) < r_ && Exists(n, kRight);
    const bool left = Row(n) > 1 && Exists(n, kLeft);
    return Exists(n, kDown) && !above && !right && !left;
  }
  // The column below node t is the upper part of a compound column.
  bool UpperPart(int t) const { return Storey(t) >= 2 && PassThrough(t - r_); }
  // The column below node t is the lower part of a compound column.
  bool LowerPart(int t) const { return PassThrough(t); }

 private:
  const Project& p_;
  int n_, r_;
};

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

  Layout g(p);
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
      // One member over two storeys: both parts must have the same section.
      if (p.B2(n, kDown) != p.B2(n + p.P, kDown) || p.H2(n, kDown) != p.H2(n + p.P, kDown))
        return refuse("第 " + Num(n) + " 节点处的复式框架柱上下两段断面不同，无法运算。");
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

ComputeOutcome Analyse(Project& p, Analysis& a, int maxPasses) {
  ComputeOutcome check = CheckFrame(p);
  if (!check.ok) return check;

  const int N = p.N, P = p.P, K = p.Nodes();
  Layout g(p);
  auto idx = [](int n, int e) { return static_cast<size_t>(n) * 4 + e; };
  auto h = [&](int i) { return static_cast<double>(p.H1(i)); };

  // ---- relative linear stiffnesses ----
  NodeEnds<Real> k;
  k.Resize(K);
  auto stiff = [&](int n, int d, double len) {
    return static_cast<Real>(static_cast<double>(p.B2(n, d)) *
                             std::pow(static_cast<double>(p.H2(n, d)), 3.0) / (12.0 * len));
  };
  std::vector<double> weight(K + 1, 1.0);  // height weight of the column part below node n
  for (int n = 1; n <= K; ++n) {
    const int i = g.Storey(n), j = g.Row(n);
    if (j < P) k(n, kRight) = stiff(n, kRight, p.L1(j));
    if (j > 1) k(n, kLeft) = stiff(n, kLeft, p.L1(j - 1));
    double len = h(i);
    if (g.UpperPart(n)) {
      len = h(i - 1) + h(i);
      weight[n] = h(i) / len;
    } else if (g.LowerPart(n)) {
      len = h(i) + h(i + 1);
      weight[n] = h(i) / len;
    }
    k(n, kDown) = stiff(n, kDown, len);
  }
  for (int n = 1; n <= K; ++n)
    if (g.Storey(n) < N) k(n, kUp) = k(n + P, kDown);

  // ---- sway factors ----
  // The columns tied together by the floor share the storey's sway; a free-standing
  // column sways alone (factor 3/4).
  a.SFC.Resize(K);
  for (int i = 1; i <= N; ++i) {
    double skc = 0;
    bool any = false;
    for (int j = 1; j <= P; ++j) {
      const int n = j + (i - 1) * P;
      any = any || k(n, kDown) != 0;
      if (!g.FreeTop(n)) skc += std::pow(weight[n], 2.0) * k(n, kDown);
    }
    if (!any) return {false, "第 " + Num(i) + " 层没有立柱，无法运算。"};
    for (int j = 1; j <= P; ++j) {
      const int n = j + (i - 1) * P;
      if (k(n, kDown) == 0) continue;
      if (g.FreeTop(n)) a.SFC(n) = static_cast<Real>(3.0 / 4.0);
      else a.SFC(n) = static_cast<Real>((weight[n] * k(n, kDown) / skc) * (3.0 / 4.0));
    }
  }

  // ---- distribution factors ----
  NodeEnds<Real> f;
  f.Resize(K);
  for (int n = 1; n <= K; ++n) {
    const double skn = static_cast<double>(k(n, 1)) + k(n, 0) + k(n, 2) + k(n, 3);
    for (int e = 0; e < 4; ++e)
      f(n, e) = skn == 0 ? Real(0) : static_cast<Real>(k(n, e) / skn);
  }

  // ---- the member pattern the passes follow ----
  // For every member end: the far end's slot in mr (or -1), and the sway slots of the
  // column it belongs to (-1 when none). A compound column's far end is its other end
  // two storeys away, and its sway moment is the sum of both of its parts.
  const size_t slots = idx(K + 1, 0);
  std::vector<long> far(slots, -1);
  std::vector<std::array<long, 2>> sway(slots, {-1, -1});
  for (int n = 1; n <= K; ++n) {
    const int i = g.Storey(n), j = g.Row(n);
    if (j < P) far[idx(n, kRight)] = static_cast<long>(idx(n + 1, kLeft));
    if (j > 1) far[idx(n, kLeft)] = static_cast<long>(idx(n - 1, kRight));
    if (i < N) {  // upper column
      if (g.PassThrough(n + P) && i + 2 <= N) {
        far[idx(n, kUp)] = static_cast<long>(idx(n + 2 * P, kDown));
        sway[idx(n, kUp)] = {n + 2 * P, n + P};
      } else {
        far[idx(n, kUp)] = static_cast<long>(idx(n + P, kDown));
        sway[idx(n, kUp)] = {n + P, -1};
      }
    }
    if (g.UpperPart(n)) {  // lower column is a compound column's upper part
      if (i >= 3) far[idx(n, kDown)] = static_cast<long>(idx(n - 2 * P, kUp));
      sway[idx(n, kDown)] = {n, n - P};
    } else {
      if (i >= 2) far[idx(n, kDown)] = static_cast<long>(idx(n - P, kUp));
      sway[idx(n, kDown)] = {n, -1};
    }
  }
  // Sway-step term of each column part: w·(MR at both member ends) + w·4/3·SMC(other part).
  struct Term {
    int node;      // the column part's top node (its SMC slot)
    double w;      // height weight
    long top, foot;  // member-end slots in mr (-1: foundation)
    int other;     // the compound column's other part, -1 for a plain column
    double own;    // a free-standing column: the storey moment of its own side loads
  };
  std::vector<std::vector<Term>> terms(N + 1), alone(N + 1);
  // The storey moment that the floor carries: a free-standing column's side loads push
  // only on itself, so their share (2/3·h times its top reaction, −QF at its top end) is
  // taken out of its storey's moment and kept for the column.
  std::vector<double> ms(N + 1, 0.0);
  for (int i = 1; i <= N; ++i) ms[i] = p.MS(i);
  for (int n = 1; n <= K; ++n) {
    if (k(n, kDown) == 0) continue;
    const int i = g.Storey(n);
    Term t{n, 1.0, static_cast<long>(idx(n, kDown)), -1, -1, 0.0};
    if (g.UpperPart(n)) {
      t.w = weight[n];
      t.foot = i >= 3 ? static_cast<long>(idx(n - 2 * P, kUp)) : -1;
      t.other = n - P;
    } else if (g.LowerPart(n)) {
      t.w = weight[n];
      t.top = static_cast<long>(idx(n + P, kDown));
      t.foot = i >= 2 ? static_cast<long>(idx(n - P, kUp)) : -1;
      t.other = n + P;
    } else {
      t.foot = i >= 2 ? static_cast<long>(idx(n - P, kUp)) : -1;
    }
    if (g.FreeTop(n)) {
      t.own = (2.0 / 3.0) * h(i) * -static_cast<double>(p.QF(n, kDown));
      ms[i] -= t.own;
      alone[i].push_back(t);
    } else {
      terms[i].push_back(t);
    }
  }

  // ---- the passes ----
  std::vector<double> mr(slots, 0.0), smc(K + 1, 0.0);
  double scale = 0;
  for (int n = 1; n <= K; ++n)
    for (int e = 0; e < 4; ++e) scale = std::max(scale, std::fabs(static_cast<double>(p.MF(n, e))));
  for (int i = 1; i <= N; ++i) scale = std::max(scale, std::fabs(static_cast<double>(p.MS(i))));

  // A pass ends the iteration, from the 21st on, when what is left to change is below
  // 1e-6 of the largest moment: the last change divided by (1 − the observed contraction
  // per pass), so a slowly settling frame is not stopped while still far off.
  int passes = 0;
  bool settled = false;
  double previous = 0;
  while (passes < maxPasses) {
    double change = 0, largest = scale;
    // sway step, storey by storey from the bottom
    for (int i = 1; i <= N; ++i) {
      double sms = 0;
      for (const Term& t : terms[i]) {
        if (t.other < 0) {
          sms += mr[t.top] + (t.foot >= 0 ? mr[t.foot] : 0.0);
        } else {
          sms += (t.w * smc[t.other]) * (4.0 / 3.0) +
                 t.w * (mr[t.top] + (t.foot >= 0 ? mr[t.foot] : 0.0));
        }
      }
      for (const Term& t : terms[i]) {
        const double v = (sms + ms[i]) * (-static_cast<double>(a.SFC(t.node)));
        change = std::max(change, std::fabs(v - smc[t.node]));
        largest = std::max(largest, std::fabs(v));
        smc[t.node] = v;
      }
      for (const Term& t : alone[i]) {
        const double c = mr[t.top] + (t.foot >= 0 ? mr[t.foot] : 0.0);
        const double v = (c + t.own) * (-static_cast<double>(a.SFC(t.node)));
        change = std::max(change, std::fabs(v - smc[t.node]));
        largest = std::max(largest, std::fabs(v));
        smc[t.node] = v;
      }
    }
    // rotation step, node by node from the bottom left
    for (int n = 1; n <= K; ++n) {
      if (g.PassThrough(n)) continue;  // no joint: its rotation moments stay 0
      double smr = 0, ssm = 0, smf = 0;
      for (int e = 0; e < 4; ++e) {
        const size_t s = idx(n, e);
        smf += p.MF(n, e);
        if (f(n, e) == 0) continue;
        if (far[s] >= 0) smr += mr[far[s]];
        for (long c : sway[s])
          if (c >= 0) ssm += smc[c];
      }
      const double sum = smr * 0.5 + smf + ssm;
      for (int e = 0; e < 4; ++e) {
        const size_t s = idx(n, e);
        const double v = f(n, e) == 0 ? 0.0 : sum * (-static_cast<double>(f(n, e)));
        change = std::max(change, std::fabs(v - mr[s]));
        largest = std::max(largest, std::fabs(v));
        mr[s] = v;
      }
    }
    ++passes;
    const double rho = previous > 0 ? change / previous : 0.0;
    previous = change;
    const bool small = rho < 1 && change / (1 - rho) < 1e-6 * largest;
    if (passes >= kMinPasses && (change == 0 || small || change < 1e-12 * largest)) {
      settled = true;
      break;
    }
  }
  if (!settled)
    return {false, "迭代 " + Num(passes) + " 次后转角弯矩和侧移弯矩仍未收敛，无法运算。"};

  // ---- final member forces ----
  p.ResizeResults();
  auto MF = [&](int n, int e) { return static_cast<double>(p.MF(n, e)); };
  auto QF = [&](int n, int e) { return static_cast<double>(p.QF(n, e)); };
  std::vector<double> m(slots, 0.0);  // end moments in double for the statics below
  std::vector<double> mg(P + 1, 0.0);

  for (int j = 1; j <= P; ++j) {
    if (g.PassThrough(j))
      mg[j] = 0.5 * mr[idx(j + P, kDown)] + p.MFG(j) + smc[j] + smc[j + P];
    else
      mg[j] = 0.5 * mr[idx(j, kDown)] + p.MFG(j) + smc[j];
    p.MG(j) = static_cast<Real>(mg[j]);
  }
  for (int n = 1; n <= K; ++n) {
    const bool frozen = g.PassThrough(n);
    for (int e = 0; e < 4; ++e) {
      const size_t s = idx(n, e);
      double v = MF(n, e);
      if (!frozen && f(n, e) != 0) {
        v += mr[s];
        if (far[s] >= 0) v += 0.5 * mr[far[s]];
        for (long c : sway[s])
          if (c >= 0) v += smc[c];
      }
      m[s] = v;
      p.M(n, e) = static_cast<Real>(v);
    }
  }
  auto dM = [&](int n, int e) { return m[idx(n, e)] - MF(n, e); };
  auto dMG = [&](int j) { return mg[j] - p.MFG(j); };

  // Midspan moments.
  for (int n = 1; n <= K; ++n) {
    const int i = g.Storey(n), j = g.Row(n);
    if (j < P)
      p.MM(n, kRight) = static_cast<Real>(p.M0(n, kRight) - (m[idx(n + 1, kLeft)] - m[idx(n, kRight)]) / 2);
    if (g.LowerPart(n)) continue;  // a point inside a compound column: no midspan of its own
    double lower;
    if (g.UpperPart(n))
      lower = i >= 3 ? m[idx(n - 2 * P, kUp)] : mg[j];
    else
      lower = i >= 2 ? m[idx(n - P, kUp)] : mg[j];
    p.MM(n, kDown) = static_cast<Real>(p.M0(n, kDown) - (m[idx(n, kDown)] - lower) / 2);
  }

  // End shears: the fixed-end shear plus the share of the end moments beyond the
  // fixed-end moments; a compound column has one shear over its whole length.
  for (int n = 1; n <= K; ++n) {
    const int i = g.Storey(n), j = g.Row(n);
    if (j < P) {
      const double d = (dM(n, kRight) + dM(n + 1, kLeft)) / static_cast<double>(p.L1(j));
      p.Q(n, kRight) = static_cast<Real>(QF(n, kRight) - d);
      p.Q(n + 1, kLeft) = static_cast<Real>(QF(n + 1, kLeft) - d);
    }
    if (j == P && g.Present(n, kRight)) p.Q(n, kRight) = p.QF(n, kRight);
    if (j == 1 && g.Present(n, kLeft)) p.Q(n, kLeft) = p.QF(n, kLeft);
    // the column below n, seen from its top node
    if (g.LowerPart(n)) continue;  // handled with its upper part
    double d;
    if (g.UpperPart(n)) {
      const double foot = i >= 3 ? dM(n - 2 * P, kUp) : dMG(j);
      d = (dM(n, kDown) + foot) / (h(i - 1) + h(i));
      const int pass = n - P;
      p.Q(pass, kUp) = static_cast<Real>(QF(pass, kUp) - d);
      p.Q(pass, kDown) = static_cast<Real>(QF(pass, kDown) - d);
      if (i >= 3) p.Q(n - 2 * P, kUp) = static_cast<Real>(QF(n - 2 * P, kUp) - d);
      else p.QG(j) = static_cast<Real>(p.QFG(j) - d);
    } else {
      const double foot = i >= 2 ? dM(n - P, kUp) : dMG(j);
      d = (dM(n, kDown) + foot) / h(i);
      if (i >= 2) p.Q(n - P, kUp) = static_cast<Real>(QF(n - P, kUp) - d);
      else p.QG(j) = static_cast<Real>(p.QFG(j) - d);
    }
    p.Q(n, kDown) = static_cast<Real>(QF(n, kDown) - d);
  }

  // Column axial forces: the beam shears summed from the top storey down.
  for (int j = 1; j <= P; ++j) {
    double vg = 0;
    for (int i = N; i >= 1; --i) {
      const int n = j + (i - 1) * P;
      vg = vg - p.Q(n, kRight) + p.Q(n, kLeft);
      p.NA(n, kDown) = static_cast<Real>(vg);
      if (i >= 2) p.NA(n - P, kUp) = static_cast<Real>(vg);
    }
    p.VG(j) = static_cast<Real>(vg);
  }
  // Beam axial forces: the column shears summed along the storey.
  for (int i = 1; i <= N; ++i) {
    double nsb = 0;
    for (int j = 1; j < P; ++j) {
      const int n = j + (i - 1) * P;
      if (p.B2(n, kRight) != 0) {
        nsb = nsb - p.Q(n, kUp) + p.Q(n, kDown);
        p.NA(n, kRight) = static_cast<Real>(nsb);
        p.NA(n + 1, kLeft) = static_cast<Real>(nsb);
      }
    }
  }

  // Values beyond the range of a single-precision real never reach a report. The rotation
  // moments are checked as page 1 prints them, rounded to single precision.
  bool finite = true;
  for (int n = 1; n <= K && finite; ++n)
    for (int e = 0; e < 4; ++e)
      finite = finite && Finite(p.M(n, e)) && Finite(p.MM(n, e)) && Finite(p.Q(n, e)) &&
               Finite(p.NA(n, e)) && Finite(static_cast<Real>(mr[idx(n, e)]));
  for (int j = 1; j <= P && finite; ++j)
    finite = Finite(p.MG(j)) && Finite(p.QG(j)) && Finite(p.VG(j));
  if (!finite) {
    p.ResizeResults();
    p.Rounds = 0;
    return {false, "计算结果超出实数范围，请检查荷载和断面数据。"};
  }

  // What page 1 prints.
  a.Stiffness = k;
  a.Factor = f;
  a.SMC.Resize(K);
  a.MR.Resize(K);
  for (int n = 1; n <= K; ++n) {
    a.SMC(n) = static_cast<Real>(smc[n]);
    for (int e = 0; e < 4; ++e) a.MR(n, e) = static_cast<Real>(mr[idx(n, e)]);
  }
  a.Passes = passes;
  p.Rounds = static_cast<Int>(std::min(passes, 32767));
  return {true, {}};
}

}  // namespace frame
