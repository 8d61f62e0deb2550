// The culvert's main-window commands: New, Open, Save and Save As on its own project file,
// the input and check walks, and Compute.
#pragma once
#include "culvert/model.h"

namespace shell {
class MainWindow;
}

namespace culvert {

// Compute (运算, menu Link): analyses the project, writes "QX-1a.out" in the program folder
// and enables the results menus; a culvert that cannot be computed is refused under
// "出错窗口" and nothing is written.
void ComputeCommand(shell::MainWindow& main, Project& project);

// Registers mnuNew, mnuOpen, mnuSave, mnuSaveAs, Input1, Data2 and Link.
void InstallCommands(shell::MainWindow& main, Project& project);

}  // namespace culvert
