// The printer set-up command and text printing with its failure message.
#include "shell/printsetup.h"

#include "platform/printing.h"
#include "platform/ui.h"

namespace shell {

void PrinterSetup(const PrinterSetupTexts& texts) {
  platform::Ui& ui = platform::TheUi();
  // An empty advice skips the first message, so callers without paper advice go straight to the
  // printer dialog.
  if (!texts.advice.isEmpty()) ui.Message(texts.advice, platform::OkOnly, platform::NoIcon);
  if (ui.PrinterSetup(1, 1)) {
    ui.Message(texts.done, platform::OkOnly, platform::NoIcon);
  } else {
    ui.Message(texts.failed, platform::OkOnly, platform::NoIcon);
  }
}

bool PrintTextOrSay(const QString& text, const QString& fontName, double pointSize) {
  QString error;
  // The end of line is appended to the text so both go out in the one print request.
  if (platform::PrintText(text + "\n", fontName, pointSize, &error)) return true;
  // The printing layer may fail without giving a reason; a generic failure text is shown then.
  platform::ShowError(error.isEmpty() ? QStringLiteral("打印失败。") : error);
  return false;
}

}  // namespace shell
