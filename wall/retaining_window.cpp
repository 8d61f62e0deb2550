// Shared pieces of the wall programs' main windows: profile start, text box, toolbar pictures,
// help, top-menu lookup, the project-file steps with their messages and the drawing window.
#include "wall/retaining_window.h"

#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>

#include "platform/ui.h"
#include "shell/helpwindow.h"
#include "wall/wall_help.h"

namespace wall {

shell::HelpProfile WallHelpProfile(WallProgram program, const QString& objectName) {
  shell::HelpProfile h;
  h.objectName = objectName;
  h.caption = QStringLiteral("Form8");
  h.fileName = QString::fromUtf8(kHelpFileName);
  h.readName = QStringLiteral("Tt-1.txt");
  QString text = QString::fromStdString(WallHelpText(program));
  QStringList lines = text.split(QStringLiteral("\r\n"));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // the last line's end
  h.text = lines;
  h.locked = false;  // the engineer may edit the text before printing it
  h.textWidthFactor = 1.0;
  h.heightFactor = 1.0;
  h.images.clear();  // no picture beside the text
  h.printCaption = QStringLiteral("打印");
  h.printName = QStringLiteral("Comm1");
  h.exitCaption = QStringLiteral("退 出");
  h.exitName = QStringLiteral("Comm2");
  h.printFont = QStringLiteral("宋体");
  h.printSize = 12;
  return h;
}

shell::Profile WallProfile(WallProgram program, const QString& name, const QString& caption,
                           const QString& helpObject) {
  shell::Profile p;
  p.name = name;
  p.caption = caption;
  p.minMaxButtons = false;
  p.menus = shell::FileMenuRows();
  shell::ViewerProfile& v = p.viewer;
  v.printTop = QStringLiteral("打 印");
  v.setupCaption = QStringLiteral("设置打印属性");
  v.setupName = QStringLiteral("Comman1C");
  v.printFont = QStringLiteral("宋体");
  v.printSize = 12;
  p.help = WallHelpProfile(program, helpObject);
  p.helpCommand = QStringLiteral("Help");
  p.helpAt = {0, 0};
  return p;
}

void ShowWallHelp(shell::MainWindow& main, WallProgram program) {
  const bool opening = main.Help() == nullptr;
  main.ShowHelp();
  shell::HelpWindow* help = main.Help();
  if (!help || !help->Box()) return;
  QPlainTextEdit* box = help->Box();
  // A help file that could not be rewritten may be missing, or still hold an older text (the
  // other wall program's, which uses the same name): the window opens on its own text. Once
  // open, the box keeps what the engineer made of it.
  const QString own = QString::fromStdString(WallHelpText(program)).replace("\r\n", "\n");
  if (opening && box->toPlainText() != own) box->setPlainText(own);
  const int h = static_cast<int>(0.9 * help->Body()->height());
  if (h > 0) box->resize(help->Body()->width(), h);
}

MainTextBox::MainTextBox(shell::MainWindow* main) : QObject(main), area_(main->PageBox()) {
  box_ = new QPlainTextEdit(main->PageBox());
  box_->setObjectName("Text1");
  box_->setLineWrapMode(QPlainTextEdit::NoWrap);
  box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette pal = box_->palette();
  pal.setColor(QPalette::Base, Qt::white);
  box_->setPalette(pal);
  connect(box_, &QPlainTextEdit::textChanged, this, [this] { changed_ = true; });
  main->PageBox()->installEventFilter(this);
  Place();
}

// Compares with the page box kept at construction: the filter still sees events while the
// main window is being destroyed, when it is no longer a MainWindow.
bool MainTextBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == area_ && event->type() == QEvent::Resize) Place();
  return QObject::eventFilter(watched, event);
}

// Left 0, top at the toolbar (the client area starts there), the whole width; the height only
// when there is room.
void MainTextBox::Place() {
  const int h = area_->height();
  box_->setGeometry(0, 0, area_->width(), h > 0 ? h : box_->height());
}

QMenu* TopMenu(shell::MainWindow* main, const QString& name) {
  for (QMenu* m : main->menuBar()->findChildren<QMenu*>()) {
    if (m->objectName() == name) return m;
  }
  return nullptr;
}

void SayOutcome(const WallOutcome& outcome) {
  if (!outcome.ok) platform::ShowError(QString::fromStdString(outcome.message));
}

bool WriteProject(WallProgram program, const std::string& path, const WallData& data) {
  const WallOutcome out = WriteWallProject(program, std::filesystem::path(path), data);
  SayOutcome(out);
  return out.ok;
}

bool ReadProject(WallProgram program, const std::string& path, WallData& data) {
  const WallOutcome out = ReadWallProject(program, std::filesystem::path(path), data);
  SayOutcome(out);
  return out.ok;
}

bool OpenProject(WallProgram program, const QString& filter, WallData& data) {
  std::optional<QString> path = platform::TheUi().OpenFile(filter);
  if (!path || path->isEmpty()) return false;
  if (!ReadProject(program, path->toStdString(), data)) return false;
  data.FilePath = path->toStdString();
  data.FileOK = 1;
  data.RunOK = 0;
  return true;
}

void SaveProjectAs(WallProgram program, const QString& filter, WallData& data) {
  std::optional<QString> path = platform::TheUi().SaveFile(filter);
  if (!path || path->isEmpty()) return;
  if (WriteProject(program, path->toStdString(), data)) data.FilePath = path->toStdString();
}

namespace {

shell::SheetWindowProfile WallSheets(const QString& caption, DrawingMaker maker,
                                     std::function<bool()> ready, const QString& notReady) {
  shell::SheetWindowProfile p;
  p.objectName = QStringLiteral("Form3");
  p.caption = caption;
  p.width = 9000;
  p.height = 6000;
  p.widthFactor = 0.5;
  p.heightFactor = 0.9;
  const shell::SheetBuilder sheet = [maker = std::move(maker)](draw::Target t) -> draw::Sheet {
    return maker(t);
  };
  const QString print = QStringLiteral("打 印");
  p.rows = {
      shell::SheetItem(QStringLiteral("浏 览"), {}, {}, "Comm1", sheet, draw::Target::Window),
      shell::SetupItem(print, "Prin", QStringLiteral("设置打印属性"), "Comman1C"),
      shell::SheetItem(print, "Prin", QStringLiteral("打印成果图"), "Comm2", sheet,
                       draw::Target::Printer),
      shell::ExitItem(QStringLiteral("退 出"), {}, {}, "Comm3"),
  };
  p.ready = std::move(ready);
  p.notReady = notReady;
  return p;
}

}  // namespace

void ShowWallDrawing(shell::MainWindow* main, const WallData& data,
                     QPointer<shell::SheetWindow>& drawing, const QString& caption,
                     DrawingMaker maker) {
  if (!main->Guard("Pic", data.RunOK == 1)) return;
  shell::ShowSheetWindow(*main, drawing, [&] {
    return WallSheets(caption, std::move(maker), [&data] { return data.RunOK == 1; },
                      main->GuardMessage("Pic"));
  });
}

}  // namespace wall
