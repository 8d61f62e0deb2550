// The per-program texts of the beam and column load forms, one row per program.
#include "frame/captions.h"

#include <array>

namespace frame {
namespace {

// Both the slab row and the side-wall row use this note, so the two culvert notes change together.
const QString kCulvertNote = QStringLiteral(
    "附注：1，本图单位：q=T/M2或T/M；P=T/M；A=M       2，力的方向与图示相反时，应加负号。");

// The table is built once, on the first call. The frame row must stay at index 0 because LoadTexts
// falls back to it.
const std::array<LoadFormTexts, 2>& Rows() {
  static const std::array<LoadFormTexts, 2> rows = {{
      {QStringLiteral("frame"),
       QStringLiteral("右梁荷载选择窗口"), QStringLiteral("右梁选择框"),
       QStringLiteral("单位：q=T/M2或T/M,P=T/M,A=M"), QStringLiteral("第%1节点右梁荷载表"),
       QStringLiteral("下柱选"), QStringLiteral("下柱输入框"), QString(),
       QStringLiteral("第%1节点下柱荷载表")},
      {QStringLiteral("culvert"),
       QStringLiteral("右横板荷载输入窗"), QStringLiteral("右横板输入："), kCulvertNote,
       QStringLiteral("第%1节点右横板荷载表"),
       QStringLiteral("下侧墙荷载输入框"), QStringLiteral("下侧墙荷载输入："), kCulvertNote,
       QStringLiteral("第%1节点下侧墙荷载表")},
  }};
  return rows;
}

}  // namespace

// The search matches the name exactly and goes row by row. The returned reference points into the
// static table, so it stays valid for the whole run.
const LoadFormTexts& LoadTexts(const QString& program) {
  for (const auto& r : Rows())
    if (r.program == program) return r;
  return Rows()[0];
}

}  // namespace frame
