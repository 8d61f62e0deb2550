// The culvert's result-drawing window Form13 ("成果图"): the frame's window rows with the
// culvert's sheets.
#pragma once
#include <QPointer>

#include "culvert/model.h"
#include "frame/drawings/drawing_window.h"

namespace culvert::drawings {

// The culvert's load sketch and diagrams of the project, built at each click.
frame::drawings::Form13Sheets Sheets(const Project& project);

// The results item "浏览或打印成果图": shows Form13 in front of the main window (the main
// window's guard decides whether it may open); each sheet command asks again whether the
// project is computed.
void ShowForm13(shell::MainWindow& main, const Project& project,
                QPointer<shell::SheetWindow>& window);

}  // namespace culvert::drawings
