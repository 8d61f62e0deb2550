// Quarnel's step computation (see step.h). Levels move on single-precision values: every
// expression is evaluated in double precision and its result stored in single precision.
#include "backwater/step.h"

#include <cmath>
#include <limits>

#include "backwater/checks.h"

namespace backwater {

namespace {

Real F(double v) { return static_cast<Real>(v); }
double Sq(double v) { return v * v; }

constexpr float kTolerance = 0.0005f;
constexpr double kStep = 0.0001;

// The next trial: one step up or down, or, where a step no longer changes a single-precision
// level (from 2048 m up), the neighbouring single-precision value.
Real Move(Real trial, bool up) {
  const Real next = F(trial + (up ? kStep : -kStep));
  if (next != trial) return next;
  return std::nextafter(trial, up ? std::numeric_limits<Real>::infinity()
                                  : -std::numeric_limits<Real>::infinity());
}

struct Reach {
  const Project& p;
  const AreaTables& t;
  Results& r;
  int i;      // downstream section
  double Q;   // discharge of the reach
  double L;   // its length
};

// The level search of one pass at section u = i + 1, from the trial, against the energy p1.
ReachEnd Search(const Reach& c, double xi, Real p1, Real trial, int* capNotices) {
  const int u = c.i + 1;
  const Real bottom = c.p.Z(u, 0);
  const Real top = c.p.Z(u, c.p.Top(u));
  for (long k2 = 1;; ++k2) {
    c.r.ZC[u] = trial;
    const Elements e = *Evaluate(c.p, c.t, u, trial);
    c.r.WW[u] = e.WW;
    c.r.KK[u] = e.KK;
    c.r.V[u] = F(c.Q / e.WW);
    const Real p2 = trial > bottom
                        ? F(trial + Sq(c.Q) * ((c.p.A + xi) / 19.6 / Sq(e.WW) - c.L / Sq(e.KK) / 2))
                        : trial;
    if (!std::isfinite(p2)) return ReachEnd::Overflow;
    if (F(std::fabs(static_cast<double>(p1) - p2)) <= kTolerance) return ReachEnd::Converged;
    const bool up = F(static_cast<double>(p1) - p2) > kTolerance;
    trial = Move(trial, up);
    c.r.ZC[u] = trial;
    if (up && trial >= top) return ReachEnd::TooHigh;
    if (!up && trial <= bottom) return ReachEnd::TooLow;
    if (k2 == kTrialCap) {
      ++*capNotices;
      return ReachEnd::Capped;
    }
  }
}

// One pass with the loss coefficient xi: the energy of the downstream end, the first trial
// (the downstream level, kept inside the upstream table), then the search.
ReachEnd Pass(const Reach& c, double xi, int* capNotices) {
  const int u = c.i + 1;
  const double terms = (c.p.A + xi) / 19.6 / Sq(c.r.WW[c.i]) + c.L / Sq(c.r.KK[c.i]) / 2;
  const Real p1 = F(c.r.ZC[c.i] + Sq(c.Q) * terms);
  Real trial = F(p1 - Sq(c.Q) * terms);
  if (!std::isfinite(p1) || !std::isfinite(trial)) return ReachEnd::Overflow;
  const Real top = c.p.Z(u, c.p.Top(u));
  if (trial > top) {
    trial = top;
  } else if (trial < c.p.Z(u, 0)) {
    trial = c.p.Z(u, 0);
  }
  return Search(c, xi, p1, trial, capNotices);
}

std::string S(int i) { return std::to_string(i); }

// The message that stops the computation at reach i + 1.
std::string StopMessage(ReachEnd end, int i) {
  switch (end) {
    case ReachEnd::TooHigh:
      return "第" + S(i) + "段的上游" + S(i + 1) + "号断面的最高级水位不够高！须提高该断面的最高级水位！";
    case ReachEnd::TooLow:
      return "第 " + S(i + 1) + " 段的上游断面的 0 级水位太高,须降低。可在" + S(i + 1) +
             "段中间加断面,现退出运算！";
    default:
      return "第 " + S(i + 1) + " 段的水位试算中过水面积或流量模数为零,或数值溢出,无法计算,"
             "须检查该段及其上下游断面的资料。现退出运算！";
  }
}

}  // namespace

ReachEnd StepReach(const Project& p, const AreaTables& t, Results& r, int i, int* capNotices) {
  const Reach c{p, t, r, i, p.Q[i + 1], p.L[i + 1]};
  const Elements down = *Evaluate(p, t, i, r.ZC[i]);
  r.WW[i] = down.WW;
  r.KK[i] = down.KK;
  r.V[i] = F(c.Q / down.WW);
  r.XI[i + 1] = p.C1;
  for (int pass = 1;; ++pass) {
    const ReachEnd end = Pass(c, r.XI[i + 1], capNotices);
    if (end != ReachEnd::Converged && end != ReachEnd::Capped) return end;
    // Flow that expands (or keeps its area) going downstream takes the loss; otherwise the
    // reach is computed once more without it, and that result stands.
    if (r.WW[i] >= r.WW[i + 1] || pass == 2) return end;
    r.XI[i + 1] = 0;
  }
}

Computation Compute(const Project& p) {
  Computation c;
  c.refusal = DataProblem(p);
  if (!c.refusal.empty()) return c;
  const AreaTables t = BuildAreaTables(p);
  WritePageHead(c.pages.first, p);
  c.results = Results::For(p);
  Results& r = c.results;
  r.ZC[0] = p.Z0;
  const bool second = HasSecondPage(p.N, p.MN);
  if (second) c.pages.second.emplace();
  if (!Evaluate(p, t, 0, p.Z0)) {
    c.stop = "断面 0 号不够高,现退出,须提高或增加该断面最高级";
    return c;
  }
  for (int i = 0; i < p.N; ++i) {
    int notices = 0;
    const ReachEnd end = StepReach(p, t, r, i, &notices);
    c.notices.insert(c.notices.end(), notices, "出现死循环！");
    if (end == ReachEnd::Capped) c.capped.push_back(i + 1);
    if (end != ReachEnd::Converged && end != ReachEnd::Capped) {
      c.stop = StopMessage(end, i);
      return c;
    }
  }
  WriteResultTable(second ? *c.pages.second : c.pages.first, p, r);
  c.completed = true;
  return c;
}

std::string Computation::Closing() const {
  std::string text = "已运算完毕，可进行游览或打印";
  if (capped.empty()) return text;
  text += "\n注意：第";
  for (size_t k = 0; k < capped.size(); ++k) text += (k ? "、" : " ") + S(capped[k]);
  text += " 断面的水位试算达到 " + std::to_string(kTrialCap) +
          " 次仍未满足能量平衡（出现死循环），这些断面及其上游的成果不可靠。";
  return text;
}

}  // namespace backwater
