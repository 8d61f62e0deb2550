// The toolbar pictures every program's main window shows, drawn in code (17 × 17 pixels).
#pragma once
#include <QImage>
#include <QString>

namespace shell {

// The picture of that name: "New", "Open", "Save", "SaveAs", "Quit", "Pict" (a frame sketch),
// "Section" (a channel section), "Wall" (a wall section), "Data2" or "Data" (check the data),
// "Link" or "Out" (compute), "Print" (browse or print the results), "lt" (a list), "Pic" (the
// result drawings), "mnuHelp" (help). An unknown name gives a transparent picture.
QImage ToolPicture(const QString& name);

}  // namespace shell
