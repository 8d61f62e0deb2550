// Pellisk's checks of the project before a computation: the river's counts, levels, widths
// and roughness, and the structures' places and spans.
#include <cmath>

#include "backwater_bridges/compute.h"

namespace backwater_bridges {

namespace {

using common::TextNum;

std::string S(long v) { return std::to_string(v); }

std::string CountsFault(const Project& p) {
  if (p.N < 1) return "河道断面数 N=" + S(p.N) + "，至少要有一个河段（N 由 1 起）";
  const std::string problem = backwater::CountsProblem(p.N, p.MN);
  if (!problem.empty()) return problem;
  for (int i = 0; i <= p.N; ++i) {
    // The mouth is only evaluated; every other section is interpolated through three levels.
    const int least = i == 0 ? 1 : 2;
    const int top = p.Top(i);
    if (top < least || top > p.MN)
      return "第 " + S(i) + " 断面的级数 M=" + TextNum(p.M[i]) + "，须在 " + S(least) +
             " 至 MN=" + S(p.MN) + " 之间（第 0 断面至少 2 级，其余断面至少 3 级）";
  }
  return {};
}

std::string LevelFault(const Project& p, int i) {
  for (int j = 0; j <= p.Top(i); ++j) {
    const std::string at = "第 " + S(i) + " 断面第 " + S(j) + " 级";
    if (j > 0 && !(p.Z(i, j) > p.Z(i, j - 1)))
      return at + "的高程 " + TextNum(p.Z(i, j)) + " 不高于下一级的 " + TextNum(p.Z(i, j - 1)) +
             "，各级高程须逐级升高";
    if (!(p.BY(i, j) >= 0)) return at + "的主槽宽 " + TextNum(p.BY(i, j)) + " 是负数";
    if (!(p.BL(i, j) >= 0)) return at + "的边槽宽 " + TextNum(p.BL(i, j)) + " 是负数";
    if (j > 0 && p.BY(i, j) + p.BL(i, j) == 0) return at + "的主槽宽与边槽宽都为 0";
  }
  if (!(p.Wy(i, 0) >= 0))
    return "第 " + S(i) + " 断面起点水位以下的面积 " + TextNum(p.Wy(i, 0)) + " 是负数";
  return {};
}

bool HasSideWidth(const Project& p, int i) {
  for (int j = 0; j <= p.Top(i); ++j)
    if (p.BL(i, j) != 0) return true;
  return false;
}

// Reach i's roughness serves sections i-1 and i (and the mouth takes reach 1's).
std::string RoughnessFault(const Project& p) {
  for (int i = 1; i <= p.N; ++i) {
    if (!(p.N0[i] > 0))
      return "第 " + S(i) + " 河段的主粗率 " + TextNum(p.N0[i]) + " 须大于 0";
    const bool side = HasSideWidth(p, i - 1) || HasSideWidth(p, i);
    if (side && !(p.NL[i] > 0))
      return "第 " + S(i) + " 河段的边粗率 " + TextNum(p.NL[i]) + " 须大于 0（该河段有边槽宽）";
  }
  return {};
}

std::string StationFault(const Project& p) {
  double sum = p.L0;
  for (int i = 1; i <= p.N; ++i) {
    sum = static_cast<Real>(sum + p.L[i]);
    if (!std::isfinite(sum)) return "第 " + S(i) + " 断面的桩号超出了单精度实数的范围";
  }
  return {};
}

std::string StructureFault(const Project& p) {
  if (!p.HasStructures()) return {};
  const std::string problem = StructureCountsProblem(p.K4, p.MCC);
  if (!problem.empty()) return problem;
  for (int ii = 1; ii <= p.K4; ++ii) {
    const std::string at = "第 " + S(ii) + " 座栏河建筑物";
    if (p.N4[ii] < 0 || p.N4[ii] > p.N)
      return at + "所在的断面号 " + S(p.N4[ii]) + " 不在 0 至 N=" + S(p.N) + " 之间";
    if (p.CC[ii] < 1 || p.CC[ii] > p.MCC)
      return at + "的跨数 " + S(p.CC[ii]) + " 须在 1 至 MCC=" + S(p.MCC) + " 之间";
  }
  return {};
}

}  // namespace

std::string ComputeProblem(const Project& p) {
  std::string fault = CountsFault(p);
  for (int i = 0; fault.empty() && i <= p.N; ++i) fault = LevelFault(p, i);
  if (fault.empty()) fault = RoughnessFault(p);
  if (fault.empty()) fault = StationFault(p);
  if (fault.empty()) fault = StructureFault(p);
  return fault;
}

}  // namespace backwater_bridges
