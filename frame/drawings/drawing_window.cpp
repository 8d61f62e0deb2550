// Form13, the result-drawing window of the frame and the culvert: its menu rows on the shell's
// sheet window.
#include "frame/drawings/drawing_window.h"

#include "frame/drawings/diagram_sheets.h"
#include "frame/drawings/load_sketch.h"
#include "shell/mainwindow.h"

namespace frame::drawings {

namespace {

// The menu rows: every sheet browsed on the window (clearing it first), the printer set-up,
// every sheet printed (the shear and axial-force sheets clear the window once printed), exit.
std::vector<shell::SheetRow> Form13Rows(const Form13Sheets& sheets) {
  const shell::SheetBuilder sketch = sheets.sketch;
  // The returned builder copies the diagram function and the force into itself, so it does not
  // depend on `sheets`. `sheets` is captured by reference only while the rows are built.
  auto diagram = [&sheets](Force force) -> shell::SheetBuilder {
    return [build = sheets.diagram, force](draw::Target t) { return build(force, t); };
  };
  const QString browse = QStringLiteral("浏 览"), print = QStringLiteral("打 印");
  const auto window = draw::Target::Window, printer = draw::Target::Printer;
  // The last argument clears the window first. It is true for every browse row and for the shear
  // and axial print rows, and false for the sketch and moment print rows.
  return {
      shell::SheetItem(browse, "Comm3", QStringLiteral("浏览荷载草图"), "Comman3d", sketch,
                       window, true),
      shell::SheetItem(browse, "Comm3", QStringLiteral("浏览弯矩(M)图"), "Comman3",
                       diagram(Force::Moment), window, true),
      shell::SheetItem(browse, "Comm3", QStringLiteral("浏览前力(Q)图"), "Comman3a",
                       diagram(Force::Shear), window, true),
      shell::SheetItem(browse, "Comm3", QStringLiteral("浏览轴向力(N)图"), "Comman3b",
                       diagram(Force::Axial), window, true),
      shell::SetupItem(print, "Comm1", QStringLiteral("设置打印机"), "Comman1C"),
      shell::SheetItem(print, "Comm1", QStringLiteral("打印荷载草图"), "Comman1d", sketch,
                       printer, false),
      shell::SheetItem(print, "Comm1", QStringLiteral("打印弯矩(M)图"), "Comman1",
                       diagram(Force::Moment), printer, false),
      shell::SheetItem(print, "Comm1", QStringLiteral("打印剪力(Q)图"), "Comman1a",
                       diagram(Force::Shear), printer, true),
      shell::SheetItem(print, "Comm1", QStringLiteral("打印轴向力(N)图"), "Comman1b",
                       diagram(Force::Axial), printer, true),
      shell::ExitItem(QStringLiteral("退 出"), {}, {}, "Comman2"),
  };
}

}  // namespace

// Both builders capture the project by reference, so the project must outlive the returned sheets
// and any window that holds them.
Form13Sheets FrameSheets(const Project& project) {
  return {[&project](draw::Target t) { return LoadSketch(project, t); },
          [&project](Force force, draw::Target t) { return DiagramSheet(project, force, t); }};
}

// The window's size, scaling factors and rows are fixed here. `ready` is stored as given, and
// `notReady` is the text the shell uses when it fails.
shell::SheetWindowProfile Form13Profile(Form13Sheets sheets, std::function<bool()> ready) {
  shell::SheetWindowProfile p;
  p.objectName = QStringLiteral("Form13");
  p.caption = QStringLiteral("成果图");
  p.width = 9030;
  p.height = 6675;
  p.widthFactor = 1.0;
  p.heightFactor = 1 / 1.1;
  p.rows = Form13Rows(sheets);
  p.ready = std::move(ready);
  p.notReady = shell::kNotComputed;
  return p;
}

void ShowForm13(shell::MainWindow& main, const Project& project, Form13Sheets sheets,
                QPointer<shell::SheetWindow>& window) {
  // The profile factory copies the sheets but refers to the project. Its ready test is `Rounds !=
  // 0`, checked again at every command.
  shell::ShowSheetWindow(main, window, [&project, sheets] {
    return Form13Profile(sheets, [&project] { return project.Rounds != 0; });
  });
}

}  // namespace frame::drawings
