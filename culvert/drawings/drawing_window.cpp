// The culvert's Form13 (see drawing_window.h).
#include "culvert/drawings/drawing_window.h"

#include "culvert/drawings/diagrams.h"
#include "culvert/drawings/load_sketch.h"

namespace culvert::drawings {

// The lambdas hold the project by reference and rebuild each sheet on every call, so the project
// must outlive the returned sheets.
frame::drawings::Form13Sheets Sheets(const Project& project) {
  return {[&project](draw::Target t) { return LoadSketch(project, t); },
          [&project](Force force, draw::Target t) { return DiagramSheet(project, force, t); }};
}

void ShowForm13(shell::MainWindow& main, const Project& project,
                QPointer<shell::SheetWindow>& window) {
  frame::drawings::ShowForm13(main, project, Sheets(project), window);
}

}  // namespace culvert::drawings
