// The frame's result-drawing window Form13 ("成果图") as rows of the shell's sheet window:
// browse and print the load sketch and the moment, shear and axial-force diagrams, set up the
// printer, exit.
#pragma once
#include <QPointer>
#include <functional>

#include "frame/model.h"
#include "shell/sheetwindow.h"

namespace shell {
class MainWindow;
}

namespace frame::drawings {

// The window's rows and placement; every command asks `ready` again (the window is modeless,
// the project may have been opened again or changed under it).
shell::SheetWindowProfile Form13Profile(const Project& project, std::function<bool()> ready);

// The results item "浏览或打印成果图": shows Form13 in front of the main window, once the frame
// has been computed (the main window's own guard says so otherwise).
void ShowForm13(shell::MainWindow& main, const Project& project,
                QPointer<shell::SheetWindow>& window);

}  // namespace frame::drawings
