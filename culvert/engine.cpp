// The culvert analysis without joint translation: the checks, the stiffnesses and factors
// of the closed frame, the passes of the rotation moments and the final member forces.
#include "culvert/engine.h"

#include <cmath>
#include <string>

#include "frame/engine_steps.h"

namespace culvert {
namespace {

std::string Num(long v) { return std::to_string(v); }

bool Finite(double v) { return std::isfinite(v); }
bool Positive(double v) { return v > 0 && Finite(v); }

ComputeOutcome Refuse(std::string why) { return {false, std::move(why)}; }

// The members of the box: every wall and every slab of both levels, named for a message.
// A member is `end` of node `k`, and the same member seen from its other end. A wall or a
// top slab may be missing (thickness 0 at both ends); the bottom slab carries the box.
struct Member {
  int k, end, otherK, otherEnd;
  std::string name;
  bool mayMiss;
};

std::vector<Member> Members(const Project& p) {
  std::vector<Member> m;
  const int P = p.P;
  for (int J = 1; J <= P; ++J)
    m.push_back({J, kUp, J + P, kDown, "第 " + Num(J) + " 道墙（第 " + Num(J) + " 节点上直墙）的厚", true});
  for (int I = kBottom; I <= kTop; ++I)
    for (int J = 1; J < P; ++J) {
      const int K = J + (I - 1) * P;
      m.push_back({K, kRight, K + 1, kLeft,
                   "第 " + Num(J) + " 孔" + (I == kBottom ? "底板" : "顶板") + "的厚", I == kTop});
    }
  return m;
}

bool Has(const Project& p, int k, int d) { return p.B2(k, d) != 0 && p.H2(k, d) != 0; }

// An edge wall whose top slab is missing stands free: it has no stiffness.
bool EdgeOpen(const Project& p, int J) {
  const int K = J + p.P;
  return (J == 1 && !Has(p, K, kRight)) || (J == p.P && !Has(p, K, kLeft));
}

// Why a member's sections cannot be computed, or empty: both ends one metre wide or more and
// thick, or, where the member may be missing, both ends of thickness 0.
std::string BadSections(const Project& p, const Member& m) {
  auto good = [&](int k, int d) { return Positive(p.B2(k, d)) && Positive(p.H2(k, d)); };
  auto gone = [&](int k, int d) { return p.H2(k, d) == 0 && (p.B2(k, d) == 0 || Positive(p.B2(k, d))); };
  if (good(m.k, m.end) && good(m.otherK, m.otherEnd)) return {};
  if (m.mayMiss && gone(m.k, m.end) && gone(m.otherK, m.otherEnd)) return {};
  return m.mayMiss ? m.name + "为负值、不是数或两端不一，无法运算。" : m.name + "为零或负值，无法运算。";
}

bool TablesSized(const Project& p) {
  const int k = p.Nodes();
  return p.L1.Last() >= p.P && p.H1.Last() >= p.N && p.B2.Last() >= k && p.H2.Last() >= k &&
         p.MF.Last() >= k && p.QF.Last() >= k && p.M0.Last() >= k && p.MFG.Last() >= p.P &&
         p.QFG.Last() >= p.P;
}

// The relative linear stiffness of every member end, by the culvert's node table: slabs
// over their cell width, walls over the axis height, computed at the wall's top end and
// copied to its bottom end; an edge wall whose top slab is missing has none.
NodeEnds<Real> Stiffnesses(const Project& p) {
  const int P = p.P;
  NodeEnds<Real> s;
  s.Resize(p.Nodes());
  auto stiff = [&](int k, int d, double length) {
    return frame::MemberStiffness(p.B2(k, d), p.H2(k, d), length);
  };
  for (int I = kBottom; I <= kTop; ++I)
    for (int J = 1; J <= P; ++J) {
      const int K = J + (I - 1) * P;
      if (J < P) s(K, kRight) = stiff(K, kRight, p.L1(J));
      if (I == kTop) {
        if (!EdgeOpen(p, J)) s(K, kDown) = stiff(K, kDown, p.H1(kTop));
      }
      if (J > 1) s(K, kLeft) = stiff(K, kLeft, p.L1(J - 1));
    }
  for (int J = 1; J <= P; ++J) s(J, kUp) = s(J + P, kDown);
  return s;
}

}  // namespace

ComputeOutcome CheckCulvert(const Project& p) {
  if (p.N == 0 && p.P == 0) return Refuse(frame::kNoProject);
  if (p.N != 2 || p.P3 < 1 || p.P != p.P3 + 1 || p.Nodes() > 32767)
    return Refuse("箱涵孔数 P3=" + Num(p.P3) + " 不合理（应为 1 至 " + Num(kMostCells) +
                  " 孔），无法运算。");
  if (!TablesSized(p)) return Refuse("箱涵资料不完整，请先输入或打开资料。");
  for (int J = 1; J < p.P; ++J)
    if (!Positive(p.L1(J)))
      return Refuse("第 " + Num(J) + " 孔的孔轴线宽 L1(" + Num(J) + ") 为零或负值，无法运算。");
  if (!Positive(p.H1(kTop))) return Refuse("箱涵孔轴线高为零或负值，无法运算。");
  if (!Positive(p.H1(kBottom)))
    return Refuse("底板一层的层高 H1(1) 为零或负值，请校对资料后再运算。");
  for (const Member& m : Members(p))
    if (std::string why = BadSections(p, m); !why.empty()) return Refuse(why);
  bool carried = false;
  for (int J = 1; J <= p.P; ++J) carried = carried || (Has(p, J + p.P, kDown) && !EdgeOpen(p, J));
  if (!carried)
    return Refuse("箱涵没有一道承力的墙（各墙厚都为0，或无顶板时只有两边墙），无法运算。");
  for (int k = 1; k <= p.Nodes(); ++k)
    for (int d = 0; d < 4; ++d)
      if (!Finite(p.MF(k, d)) || !Finite(p.QF(k, d)) || !Finite(p.M0(k, d)))
        return Refuse("第 " + Num(k) + " 节点的荷载数据超出实数范围，无法运算。");
  for (int J = 1; J <= p.P; ++J)
    if (!Finite(p.MFG(J)) || !Finite(p.QFG(J)))
      return Refuse("第 " + Num(J) + " 道墙墙底的荷载数据超出实数范围，无法运算。");
  return {true, {}};
}

ComputeOutcome Analyse(Project& p, Analysis& a) {
  const ComputeOutcome check = CheckCulvert(p);
  if (!check.ok) return check;
  const NodeEnds<Real> s = Stiffnesses(p);
  // Every member that is there has a stiffness, except an edge wall standing free.
  for (const Member& m : Members(p)) {
    if (!Has(p, m.k, m.end) || (m.end == kUp && EdgeOpen(p, m.k))) continue;
    if (!Positive(s(m.k, m.end)) || !Positive(s(m.otherK, m.otherEnd)))
      return Refuse(m.name + "与其长度相差悬殊，相对线刚度超出实数范围，无法运算。");
  }
  const NodeEnds<Real> f = frame::DistributionFactors(s);
  for (int k = 1; k <= p.Nodes(); ++k)
    for (int d = 0; d < 4; ++d)
      if (!Finite(f(k, d)))
        return Refuse("第 " + Num(k) + " 节点各杆件的相对线刚度之和超出实数范围，无法运算。");

  // The passes without joint translation: the sway moments stay 0.
  const frame::Members members = frame::MembersOf(p);
  const frame::Pattern pattern = frame::MemberPattern(members);
  frame::PassState state(p.Nodes());
  p.Rounds = 0;
  for (int pass = 0; pass < kPasses; ++pass) {
    frame::PassChange change;
    frame::RotationPass(members, pattern, f, state, change);
  }
  p.ResizeResults();
  frame::Forces forces = frame::ForcesOf(p);
  frame::EndForces(members, pattern, f, state, forces);
  if (!frame::FiniteForces(members, state, forces)) {
    p.ResizeResults();
    return Refuse("计算结果超出实数范围，请检查荷载和断面数据。");
  }
  a.Stiffness = s;
  a.Factor = f;
  a.MR.Resize(p.Nodes());
  for (int k = 1; k <= p.Nodes(); ++k)
    for (int d = 0; d < 4; ++d) a.MR(k, d) = static_cast<Real>(state.mr[frame::Slot(k, d)]);
  p.Rounds = kPasses;
  return {true, {}};
}

}  // namespace culvert
