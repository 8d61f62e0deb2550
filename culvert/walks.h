// The culvert's input walk (输入资料) and check walk (校对资料): the header dialog, the cell
// widths, the wall thicknesses, the load table of every slab and every wall, the storey
// moments and the project file, asked through the modal services.
#pragma once
#include "culvert/model.h"

namespace shell {
class MainWindow;
}

namespace culvert {

// Each walk works on a copy of the project and puts it in place only at its end, where the
// file is written. A walk the engineer cancels (a prompt, the input walk's header dialog)
// says so and leaves the project, its results and its file as they were; the check walk's
// header dialog cancelled keeps the header and the walk goes on.
void InputWalk(shell::MainWindow& main, Project& project);
void CheckWalk(shell::MainWindow& main, Project& project);

}  // namespace culvert
