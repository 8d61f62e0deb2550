// The printer set-up with paper advice and its table of windows.
#include "shell/papersetup.h"

#include "platform/ui.h"
#include "shell/printsetup.h"

namespace shell {

namespace {

// Rows are looked up by program and window together; the two culvert rows differ only in window
// and in the orientation their advice names.
const PaperAdvice kRows[] = {
    {"Ostrake", "Form7", QStringLiteral("打印机纸张宜设为 A4 纵向打印"),
     {QStringLiteral("已设置,可指定打印页,可进行打印."), QStringLiteral("设置有错.")}},
    {"culvert", "Form10", QStringLiteral("打印机纸张宜设为 A4 纵向打印"),
     {QStringLiteral("已设置,可指定打印页,进行打印."), QStringLiteral("设置有错.")}},
    {"culvert", "Form13", QStringLiteral("打印机纸张宜设为 A4 横向打印"),
     {QStringLiteral("已设置,可指定打印页,进行打印."), QStringLiteral("设置有错.")}},
};

}  // namespace

// A linear scan in table order; the returned pointer refers to the static table, so it stays valid
// for the whole run.
const PaperAdvice* PaperAdviceOf(const QString& program, const QString& window) {
  for (const PaperAdvice& row : kRows) {
    if (row.program == program && row.window == window) return &row;
  }
  return nullptr;
}

void PrinterSetupWithAdvice(const PaperAdvice& row) {
  // The advice comes first, with OK only, before the printer dialog opens.
  platform::TheUi().Message(row.advice, platform::OkOnly, platform::NoIcon);
  PrinterSetup(row.texts);
}

}  // namespace shell
