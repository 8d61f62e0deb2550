// Ostrake: stability and stress check of a balance-weight retaining wall; the main window opens at once.
#include <QApplication>

#include "balance_wall/balance_window.h"
#include "platform/program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  platform::SetProgramName(QStringLiteral("Ostrake"));
  platform::InstallChineseTranslations(app);
  wall::BalanceMain program;
  program.Main().showMaximized();
  return app.exec();
}
