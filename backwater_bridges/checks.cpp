// Pellisk's checks of the project before a computation: the river's data as both backwater
// programs check it, what Pellisk's solver needs beyond that, and the structures.
#include "backwater/checks.h"
#include "backwater_bridges/compute.h"

namespace backwater_bridges {

namespace {

using common::TextNum;

std::string S(long v) { return std::to_string(v); }

// Every section above the mouth is interpolated through three of its levels, and every level
// above level 0 has a width (its conveyance would be 0 with an area under it).
std::string SolverFault(const Project& p) {
  for (int i = 1; i <= p.N; ++i)
    if (p.Top(i) < 2)
      return "第 " + S(i) + " 断面的级数 M=" + TextNum(p.M[i]) +
             "，除第 0 断面外各断面至少要有 3 级（M 至少为 2）";
  for (int i = 0; i <= p.N; ++i)
    for (int j = 1; j <= p.Top(i); ++j)
      if (p.BY(i, j) + p.BL(i, j) == 0)
        return "第 " + S(i) + " 断面第 " + S(j) + " 级的主槽宽与边槽宽都为 0";
  return {};
}

bool HasSideWidth(const Project& p, int i) {
  for (int j = 0; j <= p.Top(i); ++j)
    if (p.BL(i, j) != 0) return true;
  return false;
}

// Reach i's roughness also serves the section below it, evaluated at the start of the step.
std::string SideRoughnessFault(const Project& p) {
  for (int i = 1; i <= p.N; ++i)
    if (HasSideWidth(p, i - 1) && !(p.NL[i] > 0))
      return "第 " + S(i) + " 河段的边槽糙率 " + TextNum(p.NL[i]) +
             " 须大于 0（其下游第 " + S(i - 1) + " 断面有边槽宽）";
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
    std::string problem = CoefficientsProblem(ii, p.MM[ii], p.EE1[ii]);
    for (int c = 1; problem.empty() && c <= p.CC[ii]; ++c)
      problem = SpanWidthProblem(ii, c, p.B(ii, c));
    if (!problem.empty()) return problem;
  }
  return {};
}

}  // namespace

std::string ComputeProblem(const Project& p) {
  std::string fault = backwater::DataProblem(p);
  if (fault.empty()) fault = SolverFault(p);
  if (fault.empty()) fault = SideRoughnessFault(p);
  if (fault.empty()) fault = StructureFault(p);
  return fault;
}

}  // namespace backwater_bridges
