// A small program profile for the shell's own tests: a title window, a few menus and toolbar
// keys, two guarded results commands, a two-page viewer, a help window and a schematic window.
#pragma once
#include <QStringList>

#include "shell/profile.h"

namespace shell_test {

// The commands of the test main window, in menu order.
extern const QStringList kCommands;

// The usage text its help window writes to "帮助.tx", one entry per line.
QStringList HelpLines();

shell::Profile TestProfile();

}  // namespace shell_test
