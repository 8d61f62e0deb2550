// Checks of the project data before a computation (see checks.h).
#include "backwater/checks.h"

#include <cmath>
#include <limits>

#include "backwater/sections.h"

namespace backwater {

namespace {

using common::TextNum;

std::string S(int i) { return std::to_string(i); }

// Counts come first because every later check indexes tables sized from N and MN.
std::string CountsFault(const Project& p) {
  if (p.N < 1) return "河道断面数 N=" + S(p.N) + "，至少要有一个河段（N 由 1 起）";
  std::string problem = CountsProblem(p.N, p.MN);
  if (!problem.empty()) return problem;
  for (int i = 0; i <= p.N; ++i) {
    const int top = p.Top(i);
    // Also catches Top = -1, which is returned for an M that cannot be rounded.
    if (top < 1 || top > p.MN)
      return "第 " + S(i) + " 断面的级数 M=" + TextNum(p.M[i]) + "，须在 1 至 MN=" + S(p.MN) +
             " 之间（每个断面至少 2 级）";
  }
  return {};
}

std::string LevelFault(const Project& p, int i) {
  for (int j = 0; j <= p.Top(i); ++j) {
    const std::string at = "第 " + S(i) + " 断面第 " + S(j) + " 级";
    // The negated form refuses equal, falling or NaN elevations.
    if (j > 0 && !(p.Z(i, j) > p.Z(i, j - 1)))
      return at + "的高程 " + TextNum(p.Z(i, j)) + " 不高于下一级的 " + TextNum(p.Z(i, j - 1)) +
             "，各级高程须逐级升高";
    if (p.BY(i, j) < 0) return at + "的主槽宽 " + TextNum(p.BY(i, j)) + " 是负数";
    if (p.BL(i, j) < 0) return at + "的边槽宽 " + TextNum(p.BL(i, j)) + " 是负数";
  }
  // Level 0 at the bed, with no water below it, is the usual way to describe a section.
  if (!(p.Wy(i, 0) >= 0))
    return "第 " + S(i) + " 断面起点水位以下的面积 " + TextNum(p.Wy(i, 0)) + " 不能为负数";
  return {};
}

bool HasSideWidth(const Project& p, int i) {
  for (int j = 0; j <= p.Top(i); ++j)
    if (p.BL(i, j) != 0) return true;
  return false;
}

std::string RoughnessFault(const Project& p) {
  for (int i = 1; i <= p.N; ++i) {
    if (!(p.N0[i] > 0))
      return "第 " + S(i) + " 河段的主槽糙率 " + TextNum(p.N0[i]) + " 须大于 0";
    // Reach 1 also looks at section 0, its lower end. A side roughness is required only where some
    // side width is non-zero.
    const bool side = HasSideWidth(p, i) || (i == 1 && HasSideWidth(p, 0));
    if (side && !(p.NL[i] > 0))
      return "第 " + S(i) + " 河段的边槽糙率 " + TextNum(p.NL[i]) + " 须大于 0（该河段有边槽宽）";
  }
  return {};
}

// Below level 0 of section 0 the widths and areas come from the line through levels 0 and 1.
std::string StartFault(const Project& p) {
  // A starting level at or above level 0 lies inside the table and needs no extrapolation.
  if (!(p.Z0 < p.Z(0, 0))) return {};
  const auto e = Evaluate(p, BuildAreaTables(p), 0, p.Z0);
  // Main width and area must be positive below level 0; side width and area may be zero.
  if (e && e->bby > 0 && e->WWY > 0 && e->bbL >= 0 && e->WWL >= 0) return {};
  return "河口起推水位 Z0=" + TextNum(p.Z0) + " 低于第 0 断面的 0 级水位 " + TextNum(p.Z(0, 0)) +
         "，按 0、1 两级外延的槽宽或面积为零或负数";
}

std::string StationFault(const Project& p) {
  double sum = p.L0;
  for (int i = 1; i <= p.N; ++i) {
    std::string problem = ReachLengthProblem(i, p.L[i]);
    if (!problem.empty()) return problem;
    // Each partial station is rounded to Real, so an overflow shows up as infinity just as it
    // would in Real storage.
    sum = static_cast<Real>(sum + p.L[i]);
    if (!std::isfinite(sum))
      return "第 " + S(i) + " 断面的桩号超出了单精度实数的范围";
  }
  return {};
}

}  // namespace

std::string DataProblem(const Project& p) {
  std::string fault = CountsFault(p);
  // The per-section level check stops at the first faulty section.
  for (int i = 0; fault.empty() && i <= p.N; ++i) fault = LevelFault(p, i);
  if (fault.empty()) fault = RoughnessFault(p);
  if (fault.empty()) fault = StationFault(p);
  // Runs last; it evaluates section 0 through BuildAreaTables, which relies on the checks before
  // it having passed.
  if (fault.empty()) fault = StartFault(p);
  return fault;
}

}  // namespace backwater
