// The input walk (输入资料) and the check walk (校对资料) of the frame program: the header
// dialog, spans, storey heights, sections, the load table of every member, the storey
// moments and the cantilevers, asked through the modal services and written to the file.
#pragma once
#include "frame/model.h"

namespace shell {
class MainWindow;
}

namespace frame {

// Registers the handlers of Input1 and Data2 on the main window.
void InstallWalks(shell::MainWindow& main, Project& project);

// The walks. Each works on a copy of the project and puts it in place only when it reaches
// its end and the file is written; a walk that ends early (Cancel in a prompt, a wrong
// cantilever node) leaves the project and its file as they were, with Rounds = 0.
void InputWalk(shell::MainWindow& main, Project& project);
void CheckWalk(shell::MainWindow& main, Project& project);

}  // namespace frame
