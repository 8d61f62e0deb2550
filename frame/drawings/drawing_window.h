// The result-drawing window Form13 ("成果图") of the frame and the culvert as rows of the
// shell's sheet window: browse and print the load sketch and the moment, shear and
// axial-force diagrams, set up the printer, exit.
#pragma once
#include <QPointer>
#include <functional>

#include "frame/drawings/diagram_sheets.h"
#include "frame/model.h"
#include "shell/sheetwindow.h"

namespace shell {
class MainWindow;
}

namespace frame::drawings {

// What a program's Form13 draws, each sheet built at the click for its target: the load
// sketch and the moment, shear and axial-force diagrams.
struct Form13Sheets {
  shell::SheetBuilder sketch;
  std::function<draw::Sheet(Force, draw::Target)> diagram;
};

// The frame's sheets of the project.
Form13Sheets FrameSheets(const Project& project);

// The window's rows and placement; every command asks `ready` again (the window is modeless,
// the project may have been opened again or changed under it).
shell::SheetWindowProfile Form13Profile(Form13Sheets sheets, std::function<bool()> ready);

// The results item "浏览或打印成果图": shows Form13 with the sheets in front of the main window,
// ready while the project is computed (the main window's own guard decides whether it opens).
void ShowForm13(shell::MainWindow& main, const Project& project, Form13Sheets sheets,
                QPointer<shell::SheetWindow>& window);

}  // namespace frame::drawings
