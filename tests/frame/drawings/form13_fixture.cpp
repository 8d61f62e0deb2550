// The Form13 tests' helpers (see form13_fixture.h).
#include "tests/frame/drawings/form13_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

namespace frametest {

// Returns the first visible top-level widget named "Form13"; a hidden one left after its exit is
// skipped, and the cast gives null if that widget is not a SheetWindow.
shell::SheetWindow* ShownForm13() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "Form13" && w->isVisible()) return qobject_cast<shell::SheetWindow*>(w);
  return nullptr;
}

QStringList MenuTree(QWidget* window) {
  QStringList tree;
  for (QAction* top : window->findChild<QMenuBar*>()->actions()) {
    QString entry = top->text() + "(" + top->objectName() + ")";
    // An action without a submenu, such as the exit item, leaves its entry as just
    // "caption(name)".
    if (top->menu())
      for (QAction* a : top->menu()->actions()) entry += " " + a->text() + "=" + a->objectName();
    tree << entry;
  }
  return tree;
}

const QStringList kForm13Menus{
    "浏 览(Comm3) 浏览荷载草图=Comman3d 浏览弯矩(M)图=Comman3 浏览前力(Q)图=Comman3a "
    "浏览轴向力(N)图=Comman3b",
    "打 印(Comm1) 设置打印机=Comman1C 打印荷载草图=Comman1d 打印弯矩(M)图=Comman1 "
    "打印剪力(Q)图=Comman1a 打印轴向力(N)图=Comman1b",
    "退 出(Comman2)"};

int Pixels(const shell::SheetWindow& form, QRgb rgb) {
  const QImage& img = form.Box()->Image();
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF);
  return n;
}

bool IsPdf(const QString& path) {
  QFile f(path);
  // A missing or unreadable file gives false; only the leading "%PDF" bytes are checked.
  return f.open(QIODevice::ReadOnly) && f.readAll().startsWith("%PDF");
}

}  // namespace frametest
