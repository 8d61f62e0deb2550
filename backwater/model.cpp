// The backwater project in memory: sizing the tables and the limits they keep.
#include "backwater/model.h"

#include <cmath>

#include "common/textfile.h"

namespace backwater {

void LevelTable::Resize(int sections, int levels) {
  sections_ = sections;
  levels_ = levels;
  // assign replaces every cell with zero, so no old value survives a resize. AppendLevel copies
  // the project first for this reason.
  v_.assign(static_cast<size_t>(sections) * static_cast<size_t>(levels), 0.0f);
}

bool IsYes(const std::string& answer) { return common::Val(answer) == 6; }

void Project::Dimension() {
  // One entry per section 0..N. Reach values use entries 1..N.
  const size_t n = static_cast<size_t>(N) + 1;
  M.assign(n, 0);
  AA2.assign(n, std::string());
  L.assign(n, 0);
  Q.assign(n, 0);
  N0.assign(n, 0);
  NL.assign(n, 0);
  for (LevelTable* t : {&Z, &BY, &BL, &Wy}) t->Resize(N + 1, MN + 1);
}

int Project::Top(int i) const {
  const auto r = common::RoundHalfEven16(M[i]);
  // For example, M = 2.5 gives 2. When RoundHalfEven16 yields no value, -1 is returned, which the
  // checks report as a fault.
  return r ? *r : -1;
}

std::string CountsProblem(long n, long mn) {
  if (n < 0) return "河道断面数 N=" + std::to_string(n) + " 不能为负数";
  if (mn < 0) return "断面最大级数 MN=" + std::to_string(mn) + " 不能为负数";
  // Computed in long. N = MN = 999 gives exactly 1000000 cells and passes; MN = 1000 is refused.
  if ((n + 1) * (mn + 1) > kMaxCells)
    return "河道断面数 N=" + std::to_string(n) + " 与断面最大级数 MN=" + std::to_string(mn) +
           " 太大，(N+1)×(MN+1) 不能超过 " + std::to_string(kMaxCells);
  return {};
}

std::string ReachLengthProblem(int i, Real length) {
  // length >= 0 is false for NaN, so NaN is refused too.
  if (length >= 0) return {};
  return "第 " + std::to_string(i) + " 河段的长度 L=" + common::TextNum(length) + " 不能为负数";
}

std::string TextProblem(const std::string& utf8) {
  if (utf8.find('"') != std::string::npos) return "不能含有双引号 \"";
  if (utf8.find_first_of("\r\n") != std::string::npos) return "不能含有换行";
  // Run after the quote and line-break tests, so those two faults get their own messages.
  if (!common::Utf8ToGbk(utf8)) return "含有无法保存的字符";
  return {};
}

}  // namespace backwater
