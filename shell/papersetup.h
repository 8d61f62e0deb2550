// The printer set-up that first advises the paper and orientation, then shows the printer
// dialog; used by the balance wall's results window and two windows of the box culvert.
#pragma once
#include <QString>

#include "shell/profile.h"

namespace shell {

// One window's texts: the advice shown first and the answers after the dialog.
struct PaperAdvice {
  QString program;  // "Ostrake", "culvert"
  QString window;   // "Form7", "Form10", "Form13"
  QString advice;
  PrinterSetupTexts texts;
};

// The row of that program's window; nullptr when it has none.
const PaperAdvice* PaperAdviceOf(const QString& program, const QString& window);

// Shows the advice (OK button, no title), then the printer set-up with the page range 1..1
// and its answer: the row's success text, or "设置有错." on cancel or failure.
void PrinterSetupWithAdvice(const PaperAdvice& row);

}  // namespace shell
