// The text print of help and results windows.
#include "shell/text_print.h"

#include <vector>

#include "shell/printsetup.h"

namespace shell {

namespace {

// The table is built once, on the first call, and lives for the rest of the program, so the
// pointers that TextPrintOf returns into it stay valid.
const std::vector<TextPrintRow>& Rows() {
  static const std::vector<TextPrintRow> rows = {
      {"Tamsery", "Form3", "Comm1", "the usage text"},
      {"Tamsery", "Form6", "Link", "the scheme result tables shown in the window"},
  };
  return rows;
}

}  // namespace

const TextPrintRow* TextPrintOf(const QString& program, const QString& window,
                                const QString& item) {
  // This is a linear scan in which all three fields must match exactly, with case-sensitive
  // QString equality. The first matching row wins, and a scan that finds none falls through to
  // nullptr.
  for (const TextPrintRow& row : Rows())
    if (row.program == program && row.window == window && row.item == item) return &row;
  return nullptr;
}

bool PrintWindowText(const QString& text) {
  return PrintTextOrSay(text, QStringLiteral("宋体"), 12);
}

}  // namespace shell
