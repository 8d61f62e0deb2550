// The sheet window: menus from the rows, the results re-check, the sheet's own refusal, the
// clear-or-overlay rule of each row, and the sheet replayed on the window or the printer.
#include "shell/sheetwindow.h"

#include <QAction>
#include <algorithm>
#include <QLayout>
#include <QMenu>

#include "platform/printing.h"
#include "platform/replay.h"
#include "platform/twips.h"
#include "platform/ui.h"
#include "shell/command.h"
#include "shell/mainwindow.h"
#include "shell/printsetup.h"

namespace shell {

namespace {

// A sheet whose steps hold a number that is not finite cannot be placed on any surface.
const QString kNotDrawable = QStringLiteral("成果图中有超出范围的数值，无法绘制。");

SheetRow Place(const QString& top, const QString& topName, const QString& item,
               const QString& name, SheetAction action) {
  SheetRow row;
  row.top = top;
  row.topName = topName;
  row.item = item;
  row.name = name;
  row.action = action;
  return row;
}

}  // namespace

SheetRow SheetItem(const QString& top, const QString& topName, const QString& item,
                   const QString& name, SheetBuilder build, draw::Target target,
                   bool clearFirst) {
  SheetRow row = Place(top, topName, item, name, SheetAction::Sheet);
  row.build = std::move(build);
  row.target = target;
  row.clearFirst = clearFirst;
  return row;
}

SheetRow SetupItem(const QString& top, const QString& topName, const QString& item,
                   const QString& name) {
  return Place(top, topName, item, name, SheetAction::PrinterSetup);
}

SheetRow ExitItem(const QString& top, const QString& topName, const QString& item,
                  const QString& name) {
  return Place(top, topName, item, name, SheetAction::Exit);
}

SheetWindow::SheetWindow(SheetWindowProfile profile, std::function<void()> showMain,
                         QWidget* parent)
    : platform::Form(profile.objectName, profile.caption, profile.width, profile.height, {},
                     parent),
      profile_(std::move(profile)),
      showMain_(std::move(showMain)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  Box()->SetBackColor(Qt::white);
  surface_ = std::make_unique<platform::WindowSurface>(Box());
  canvas_ = std::make_unique<platform::Canvas>(surface_.get());
  for (int i = 0; i < static_cast<int>(profile_.rows.size()); ++i) AddRow(i);
  connect(this, &QDialog::finished, this, [this] {
    if (showMain_) showMain_();
  });

  // Load: the screen's top-left corner, the profile's fractions of the screen.
  const QSize screen = platform::ScreenTwips();
  platform::MoveTwips(this, 0, 0);
  platform::ResizeTwips(this, screen.width() * profile_.widthFactor,
                        screen.height() * profile_.heightFactor);
}

SheetWindow::~SheetWindow() = default;

void SheetWindow::AddRow(int i) {
  const SheetRow& row = profile_.rows[i];
  QAction* action = AddMenuItem(row.top, row.item, row.name);
  if (!row.item.isEmpty() && !row.topName.isEmpty()) {
    if (auto* menu = qobject_cast<QMenu*>(action->parent())) {
      menu->setObjectName(row.topName);
      menu->menuAction()->setObjectName(row.topName);
    }
  }
  connect(action, &QAction::triggered, this, [this, i] { Run(i); });
}

void SheetWindow::Run(int i) {
  if (i < 0 || i >= static_cast<int>(profile_.rows.size())) return;
  const SheetRow& row = profile_.rows[i];
  RunCommand([this, &row] {
    switch (row.action) {
      case SheetAction::Sheet: DrawSheet(row); break;
      case SheetAction::PrinterSetup: PrinterSetup(); break;
      case SheetAction::Exit: Unload(true); break;
    }
  });
}

bool SheetWindow::Ready() const {
  if (!profile_.ready || profile_.ready()) return true;
  platform::ShowError(profile_.notReady);
  return false;
}

void SheetWindow::PrinterSetup() const {
  if (!profile_.paperAdvice.isEmpty())
    platform::TheUi().Message(profile_.paperAdvice, platform::OkOnly, platform::NoIcon);
  shell::PrinterSetup(profile_.setup);
}

// Nothing is cleared or drawn before the sheet is known to be drawable as a whole.
void SheetWindow::DrawSheet(const SheetRow& row) {
  if (!Ready() || !row.build) return;
  const draw::Sheet sheet = row.build(row.target);
  if (!sheet.ok) {
    platform::ShowError(QString::fromStdString(sheet.message));
    return;
  }
  if (!draw::AllFinite(sheet.steps)) {
    platform::ShowError(kNotDrawable);
    return;
  }
  if (layout() != nullptr) layout()->activate();  // the drawing area has the window's size now
  if (row.target == draw::Target::Printer) {
    // A printer that cannot print has said so; the command then leaves the window alone.
    if (!Print(sheet.steps)) return;
    if (row.clearFirst) canvas_->Cls();
    return;
  }
  if (row.clearFirst) canvas_->Cls();
  platform::Replay(sheet.steps, *canvas_);
}

// One document on the program's printer, ended where the sheet ends it (what follows the end,
// such as a closing message, comes after the document has gone) or after its last step; false
// when the printer could not start or reported an error (the printer surface has shown the
// reason under "出错窗口").
bool SheetWindow::Print(const std::vector<draw::Step>& steps) {
  auto end = std::find_if(steps.begin(), steps.end(),
                          [](const draw::Step& s) { return s.kind == draw::Step::EndDoc; });
  platform::PrinterSurface printer(&platform::ThePrinter());
  platform::Canvas page(&printer);
  platform::Replay(std::vector<draw::Step>(steps.begin(), end), page);
  const bool started = !printer.Failed();
  page.EndDoc();  // sends the page, whether or not the sheet ended its document itself
  if (!started || printer.Failed()) return false;
  if (end != steps.end()) platform::Replay(std::vector<draw::Step>(end + 1, steps.end()), page);
  return true;
}

SheetWindow* ShowSheetWindow(MainWindow& main, QPointer<SheetWindow>& window,
                             const std::function<SheetWindowProfile()>& make) {
  if (!window) {
    QPointer<MainWindow> m(&main);
    window = new SheetWindow(make(), [m] { if (m) m->ShowMain(); }, &main);
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace shell
