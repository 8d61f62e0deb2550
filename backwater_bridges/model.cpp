// Pellisk's project: sizing the structure arrays and the limits they keep.
#include "backwater_bridges/model.h"

namespace backwater_bridges {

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
  if ((k4 + 1) * (mcc + 1) > backwater::kMaxCells)
    return "跨河建筑物座数 K4=" + std::to_string(k4) + " 与最多跨数 MCC=" + std::to_string(mcc) +
           " 太大，(K4+1)×(MCC+1) 不能超过 " + std::to_string(backwater::kMaxCells);
  return {};
}

}  // namespace backwater_bridges
