// The printer set-up command repeated by the report, drawing, help and schematic windows,
// and the reporting of a failed print.
#pragma once
#include <QString>

#include "shell/profile.h"

namespace shell {

// Shows the paper advice when there is one (OK button, no title, no icon), then the printer
// dialog with the page range limited to 1..1; the printer, paper and orientation chosen there
// stay with the program's printer. Says "done" or, on any failure or cancel, "failed" (OK
// button, no title of its own, no icon).
void PrinterSetup(const PrinterSetupTexts& texts = {});

// Prints text in the given font (size 0: the printer keeps its size), followed by an end of
// line, as one print request. A failure is shown under "出错窗口"; returns false then.
bool PrintTextOrSay(const QString& text, const QString& fontName, double pointSize);

}  // namespace shell
