// Form13, the frame's result-drawing window: its menu rows on the shell's sheet window.
#include "frame/drawings/drawing_window.h"

#include "frame/drawings/load_sketch.h"
#include "shell/mainwindow.h"

namespace frame::drawings {

shell::SheetWindowProfile Form13Profile(const Project& project, std::function<bool()> ready) {
  shell::SheetWindowProfile p;
  p.objectName = QStringLiteral("Form13");
  p.caption = QStringLiteral("成果图");
  p.width = 9030;
  p.height = 6675;
  p.widthFactor = 1.0;
  p.heightFactor = 1 / 1.1;
  const shell::SheetBuilder sketch = [&project](draw::Target t) { return LoadSketch(project, t); };
  const QString browse = QStringLiteral("浏 览"), print = QStringLiteral("打 印");
  // The moment, shear and axial-force diagrams join the two menus after the load sketch.
  p.rows = {
      shell::SheetItem(browse, "Comm3", QStringLiteral("浏览荷载草图"), "Comman3d", sketch,
                       draw::Target::Window, true),
      shell::SetupItem(print, "Comm1", QStringLiteral("设置打印机"), "Comman1C"),
      shell::SheetItem(print, "Comm1", QStringLiteral("打印荷载草图"), "Comman1d", sketch,
                       draw::Target::Printer, false),
      shell::ExitItem(QStringLiteral("退 出"), {}, {}, "Comman2"),
  };
  p.ready = std::move(ready);
  p.notReady = shell::kNotComputed;
  return p;
}

void ShowForm13(shell::MainWindow& main, const Project& project,
                QPointer<shell::SheetWindow>& window) {
  shell::ShowSheetWindow(main, window, [&project] {
    return Form13Profile(project, [&project] { return project.Rounds != 0; });
  });
}

}  // namespace frame::drawings
