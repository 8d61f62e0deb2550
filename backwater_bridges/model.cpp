// Pellisk's project: sizing the structure arrays and the limits they keep.
#include "backwater_bridges/model.h"

namespace backwater_bridges {

// Each vector gets K4+1 entries and B and D get K4+1 by MCC+1 cells. Index 0 is left unused, so
// span c of structure ii sits at (ii, c). assign replaces whatever the vectors held before.
void Project::DimensionStructures() {
  const size_t n = static_cast<size_t>(K4) + 1;
  N4.assign(n, 0);
  Kind.assign(n, std::string());
  MM.assign(n, 0);
  EE1.assign(n, 0);
  CC.assign(n, 0);
  B.Resize(K4 + 1, MCC + 1);
  D.Resize(K4 + 1, MCC + 1);
}

std::string StructureCountsProblem(long k4, long mcc) {
  if (k4 < 0) return "跨河建筑物座数 K4=" + std::to_string(k4) + " 不能为负数";
  if (mcc < 0) return "各建筑物中最多跨数 MCC=" + std::to_string(mcc) + " 不能为负数";
  // Reached only with both counts non-negative. For example, K4=3 and MCC=4 need 4×5=20 cells,
  // compared against backwater::kMaxCells.
  if ((k4 + 1) * (mcc + 1) > backwater::kMaxCells)
    return "跨河建筑物座数 K4=" + std::to_string(k4) + " 与最多跨数 MCC=" + std::to_string(mcc) +
           " 太大，(K4+1)×(MCC+1) 不能超过 " + std::to_string(backwater::kMaxCells);
  return {};
}

namespace {

std::string Structure(int ii) { return "第 " + std::to_string(ii) + " 座栏河建筑物的"; }

}  // namespace

// Zero passes for either coefficient. When both are negative, the discharge coefficient's message
// is the one returned.
std::string CoefficientsProblem(int ii, Real mm, Real ee1) {
  if (mm < 0) return Structure(ii) + "流量系数 M=" + common::TextNum(mm) + " 不能为负数";
  if (ee1 < 0) return Structure(ii) + "侧收缩系数 EE1=" + common::TextNum(ee1) + " 不能为负数";
  return {};
}

// A span of width zero passes; only a negative width is refused.
std::string SpanWidthProblem(int ii, int c, Real b) {
  if (b >= 0) return {};
  return Structure(ii) + "第 " + std::to_string(c) + " 跨宽度 B=" + common::TextNum(b) + " 不能为负数";
}

}  // namespace backwater_bridges
