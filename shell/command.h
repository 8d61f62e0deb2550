// The barrier every command of the main and sheet windows runs behind: an error the command
// did not handle (no memory, an index out of range, anything thrown) ends the command, never
// the program with its unsaved project.
#pragma once
#include <QString>
#include <functional>

namespace shell {

// Runs the command. Whatever it throws is caught here, before it could reach Qt's event loop,
// and said under "出错窗口" (CommandFailed); nothing is undone, saved or closed: the project
// and its file stay as the command left them. true when the command ran to its end.
bool RunCommand(const std::function<void()>& command);

// The message for a command that stopped on an error described by `what`.
QString CommandFailed(const QString& what);

}  // namespace shell
