// The frame program's window side: its shell profile (captions, menus, toolbar, windows),
// its built-in usage text, the project it works on, and the registration of its commands.
#pragma once
#include <QStringList>

#include "frame/model.h"
#include "shell/mainwindow.h"
#include "shell/profile.h"

namespace frame {

// The shell's values for this program.
shell::Profile FrameProfile();

// The usage text written to "框说明.tx" by the help window, one entry per line.
QStringList HelpText();

// The project in memory for the whole run; Rounds = 0 means no valid results.
Project& TheProject();

// Registers the handlers of the main window's commands.
void Install(shell::MainWindow& main);

}  // namespace frame
