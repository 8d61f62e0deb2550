// The frame program: Chinese texts for Qt's own dialogs, then the title window, the title
// delay and the main window.
#include <QApplication>

#include "frame/app.h"
#include "platform/program.h"
#include "shell/startup.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  platform::SetProgramName(QStringLiteral("frame"));
  platform::InstallChineseTranslations(app);
  shell::Main(frame::FrameProfile(), frame::Install);
  return app.exec();
}
