// The culvert program on its main window: the shell profile (captions, menus, toolbar,
// viewer, help window) and the application object that owns the project and registers the
// commands.
#pragma once
#include <QObject>
#include <QPointer>

#include "culvert/model.h"
#include "shell/mainwindow.h"
#include "shell/profile.h"
#include "shell/sheetwindow.h"

namespace culvert {

class CulvertApp : public QObject {
 public:
  // The shell's values for this program.
  static shell::Profile MakeProfile();

  // Registers the main window's commands; lives as long as the window (its parent).
  explicit CulvertApp(shell::MainWindow& main);

  // The project in memory for the whole run; Rounds = 0 means no valid results.
  Project& project() { return project_; }

 private:
  Project project_;
  QPointer<shell::SheetWindow> drawingWindow_;  // Form13 while it is loaded
};

}  // namespace culvert
