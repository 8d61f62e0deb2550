// How every program starts: the Qt application, the program's name and Chinese dialogs, the
// shell's start-up with the program's profile, and its application object on the main window.
#pragma once
#include <QApplication>

#include "platform/program.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"

namespace shell {

// Makes a program's application object on the main window. App is a QObject whose
// constructor takes the main window (its parent) and registers the program's commands on
// it; it owns the program's project and lives as long as the window.
template <class App>
App* Attach(MainWindow& main) {
  return new App(main);
}

// The whole of a program's main(): App also has a static MakeProfile() with every value the
// shell needs (title window, menus, toolbar, guards, viewer, help, printing).
template <class App>
int RunProgram(int argc, char* argv[]) {
  QApplication qt(argc, argv);
  const Profile profile = App::MakeProfile();
  platform::SetProgramName(profile.name);
  platform::InstallChineseTranslations(qt);
  Main(profile, Attach<App>);
  return qt.exec();
}

}  // namespace shell
