// Tamsery: uniform flow in trapezoidal open channels, scheme after scheme.
#include <QApplication>

#include "app.h"
#include "platform/program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::SetProgramName("Tamsery");
  platform::InstallChineseTranslations(app);
  open_channel::Start();
  return app.exec();
}
