// What the backwater viewer adds to the shell's report viewer: page 2 only when the last
// completed computation moved its result table there, and the printer-font command.
#pragma once
#include <functional>

#include "backwater/results.h"
#include "shell/viewer.h"

namespace backwater {

// Replaces what a viewer menu item runs.
void Rewire(shell::ReportViewer& viewer, const char* name, std::function<void()> run);

// A page that exists only sometimes: its browse and print items show and print it when
// `exists()` holds at the moment of the command, and otherwise say why (OK, no title).
void GuardPage(shell::ReportViewer& viewer, int page, const char* browse, const char* print,
               std::function<bool()> exists, const QString& browseRefusal,
               const QString& printRefusal);

// Once per viewer: the page-2 commands ("Ltwo", "Ptwo") ask the page rule of the results
// at the moment of the command; "设置打印字体" (EP2) joins the print menu after the set-up
// item; the page-1 print item reads "基本资料`".
void ExtendViewer(shell::ReportViewer& viewer, std::function<Results()> results);

// The printer-font command: the font dialog, then its name, size, bold and italic copied to
// the printer font (a cancelled dialog copies the last confirmed choice, or the font it opened
// with); then "已设置,可指定打印页,进行打印".
void ChoosePrinterFont(QFont* lastChoice);

}  // namespace backwater
