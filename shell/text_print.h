// The text print shared by help and results windows: printer font "宋体" at 12 points, the
// whole text of the window's box, then the end of the document; one row per window.
#pragma once
#include <QString>

namespace shell {

struct TextPrintRow {
  QString program;  // "Tamsery"
  QString window;   // "Form3"
  QString item;     // the menu item that prints ("Comm1")
  QString what;     // what the text is, for the reader of the table
};

// The row of that window's print item; nullptr when there is none.
const TextPrintRow* TextPrintOf(const QString& program, const QString& window,
                                const QString& item);

// Prints the text in "宋体", 12 points, as one document. A failure is shown under
// "出错窗口"; returns false then.
bool PrintWindowText(const QString& text);

}  // namespace shell
