// Vintrel: stability and stress check of a gravity retaining wall; the main window opens at once.
#include <QApplication>

#include "gravity_wall/gravity_window.h"
#include "platform/program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  platform::SetProgramName(QStringLiteral("Vintrel"));
  platform::InstallChineseTranslations(app);
  wall::GravityMain program;
  program.Main().showMaximized();
  return app.exec();
}
