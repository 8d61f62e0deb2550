// The add-a-level tool's computation (see add_level.h).
#include "backwater/add_level.h"

#include <cmath>

namespace backwater {

namespace {

// Narrows a double result to Real, so extrapolated values take Real's range and rounding before
// they are checked for finiteness.
Real F(double v) { return static_cast<Real>(v); }
std::string S(int i) { return std::to_string(i); }

}  // namespace

std::string SectionProblem(const Project& p, int section) {
  if (section < 0 || section > p.N)
    return "断面号 " + S(section) + " 不在 0 至 " + S(p.N) + " 之间";
  // Top gives -1 when M cannot be rounded to a whole number, so this test also catches that case.
  const int t = p.Top(section);
  if (t < 1) return "第 " + S(section) + " 断面只有一级，无法按最高两级外延";
  // The strict rise matters because ProposeLevel divides by this difference; the negated form also
  // refuses NaN elevations.
  if (!(p.Z(section, t) > p.Z(section, t - 1)))
    return "第 " + S(section) + " 断面最高两级的高程相同，无法按比例外延";
  return {};
}

// After Open the tool passes N + 1. With N = 4, wanted = 5 fails the range check, so sections 4,
// 3, … are tried from the top and the first that can be raised is returned.
int ProposedSection(const Project& p, int wanted) {
  if (SectionProblem(p, wanted).empty()) return wanted;
  for (int i = p.N; i >= 0; --i)
    if (SectionProblem(p, i).empty()) return i;
  return wanted;
}

bool ProposeLevel(const Project& p, int section, double h, LevelProposal* out, std::string* why) {
  // Writes the reason only when why is non-null. out, by contrast, is dereferenced without a check
  // and must point to a proposal.
  auto refuse = [why](const std::string& text) {
    if (why) *why = text;
    return false;
  };
  const std::string problem = SectionProblem(p, section);
  if (!problem.empty()) return refuse(problem);
  const int t = p.Top(section);
  // !(h > 0) refuses zero, negative and NaN heights; isfinite refuses infinity.
  if (!(h > 0) || !std::isfinite(h))
    return refuse("加高的高度须大于 0（现为 " + common::TextNum(h, common::Prec::Double) + "）");
  // If this section already holds the highest level number, appending makes MN + 1. The enlarged
  // table is sized in long arithmetic first.
  if (t >= p.MN && !CountsProblem(p.N, p.MN + 1L).empty())
    return refuse(CountsProblem(p.N, p.MN + 1L));
  LevelProposal& r = *out;
  r.section = section;
  r.top = t;
  r.level = t + 1;
  r.dz = F(static_cast<double>(p.Z(section, t)) - p.Z(section, t - 1));
  const Real hh = F(h);
  // Example one, section 1, h = 0.5: dz = 39.5 − 37 = 2.5, dBY = (57.5 − 45)·0.5/2.5 = 2.5, giving
  // z = 40, by = 60 and bl = 18 + 2·0.5/2.5 = 18.4.
  const double dBY = (static_cast<double>(p.BY(section, t)) - p.BY(section, t - 1)) * hh / r.dz;
  const double dBL = (static_cast<double>(p.BL(section, t)) - p.BL(section, t - 1)) * hh / r.dz;
  r.z = F(static_cast<double>(p.Z(section, t)) + hh);
  r.by = F(p.BY(section, t) + dBY);
  r.bl = F(p.BL(section, t) + dBL);
  // out is already filled at this point, so a refusal here still leaves values in it.
  if (!std::isfinite(r.z) || !std::isfinite(r.by) || !std::isfinite(r.bl))
    return refuse("加高的高度太大，外延的高程或槽宽超出单精度实数的范围");
  return true;
}

std::string NewLevelProblem(const Project& p, int section, Real z, Real by, Real bl) {
  const Real top = p.Z(section, p.Top(section));
  // The negated comparisons refuse NaN as well as values that are too low or negative.
  if (!(z > top))
    return "加高后的高程 " + common::TextNum(z) + " 须高于现最高级的 " + common::TextNum(top);
  if (!(by >= 0)) return "主槽宽度 " + common::TextNum(by) + " 不能为负数";
  if (!(bl >= 0)) return "边槽宽度 " + common::TextNum(bl) + " 不能为负数";
  return {};
}

void AppendLevel(Project& p, int section, Real z, Real by, Real bl) {
  const int k = p.Top(section) + 1;
  // Resize zeroes every cell, so the whole project is copied first and the kept values are
  // restored from the copy.
  const Project old = p;
  if (k > p.MN) p.MN = static_cast<Int>(k);
  for (LevelTable* t : {&p.Z, &p.BY, &p.BL, &p.Wy}) t->Resize(p.N + 1, p.MN + 1);
  for (int i = 0; i <= p.N; ++i) {
    // Only levels 0..Top(i) and Wy(i, 0) come back; any other cells stay zero after the resize.
    for (int j = 0; j <= old.Top(i); ++j) {
      p.Z(i, j) = old.Z(i, j);
      p.BY(i, j) = old.BY(i, j);
      p.BL(i, j) = old.BL(i, j);
    }
    p.Wy(i, 0) = old.Wy(i, 0);
  }
  // M is stored as Real. Setting it to k makes Top(section) return k, so later reads see the new
  // level.
  p.M[section] = static_cast<Real>(k);
  p.Z(section, k) = z;
  p.BY(section, k) = by;
  p.BL(section, k) = bl;
}

}  // namespace backwater
