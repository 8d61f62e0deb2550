// Vintrel's profile and main-window handlers. A cancelled file dialog changes nothing; Open
// replaces the project only after a clean read; every write replaces the file safely;
// changing the data through the sketch form makes earlier results no longer current; leaving
// the form without its OK in New or check keeps nothing of that walk.
#include "gravity_wall/gravity_app.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>

#include "gravity_wall/gravity_core.h"
#include "gravity_wall/gravity_geometry.h"
#include "platform/twips.h"
#include "platform/ui.h"
#include "shell/viewer.h"

namespace wall {

namespace {

const QString kNewFilter = QStringLiteral("Text File (*.tl)|*.tl");
const QString kFilter = QStringLiteral("Text File (*.Tl)|*.Tl");
const QString kNotComputed = QStringLiteral("文件未运算或其它错误，退出后纠正");

// The results window's Load: "打印计算成果" belongs under "打 印", after the printer set-up.
void PrintUnderThePrintMenu(shell::ReportViewer& viewer) {
  QAction* print = viewer.MenuItem("Comm2");
  QAction* setup = viewer.MenuItem("Comman1C");
  QMenuBar* bar = viewer.findChild<QMenuBar*>();
  if (!print || !setup || !bar) return;
  bar->removeAction(print);
  for (QAction* top : bar->actions()) {
    if (top->menu() && top->menu()->actions().contains(setup)) top->menu()->addAction(print);
  }
  print->setText(QStringLiteral("打印计算成果"));
}

}  // namespace

shell::Profile GravityApp::MakeProfile() {
  shell::Profile p = WallProfile(WallProgram::Gravity, QStringLiteral("Vintrel"),
                                 QStringLiteral("Vintrel主窗口"), QStringLiteral("Form7"));
  const QString file = QStringLiteral("文件(&F)");
  const QString text = QStringLiteral("成果");
  const QString help = QStringLiteral("帮助");
  p.menus.insert(p.menus.end(), {
      {file, QStringLiteral("退出"), "Quit", "mFile"},
      {QStringLiteral("校对"), QString(), "Data2"},
      {QStringLiteral("运算"), QString(), "Link"},
      {text, QStringLiteral("游览或打印成果"), "Print", "Text"},
      {text, QStringLiteral("显示或打印成果图"), "Pic", "Text"},
      {help, QStringLiteral("使用说明"), "Help", "Hel"},
  });
  p.toolbar = shell::FileToolRows();
  p.toolbar.insert(p.toolbar.end(), {
      {"Pict", QStringLiteral("显示计算草图"), "ShowPict", "Wall"},
      {"Data2", QStringLiteral("校对输入数据"), "Data2"},
      {"Link", QStringLiteral("运算"), "Link"},
      {"Print", QStringLiteral("浏览或打印成果"), "Print"},
      {"Pic", QStringLiteral("显示或打印成果图"), "Pic"},
  });
  p.guards = {{"Print", kNotComputed}, {"Pic", kNotComputed}};

  // The results window Form6: "浏 览" is a command of its own; "打 印" holds the printer
  // set-up and "打印计算成果".
  shell::ViewerProfile& v = p.viewer;
  v.objectName = QStringLiteral("Form6");
  v.caption = QStringLiteral("Form6");
  v.browseTop = QStringLiteral("浏 览");
  v.exitCaption = QStringLiteral("退 出");
  v.exitName = QStringLiteral("Comm3");
  v.pages = {{"comm1", "Comm2", QString(), "TL-1.OUT"}};
  v.extend = PrintUnderThePrintMenu;
  return p;
}

GravityApp::GravityApp(shell::MainWindow& main)
    : WallApp(main, WallProgram::Gravity, kFilter, QStringLiteral("成果图框")) {
  main.SetHandler("Link", [this] { Compute(); });
  main.SetHandler("Print", [this] { Print(); });
  main.SetHandler("ShowPict", [this] { ShowPict(); });
}

void GravityApp::CloseSketch() {
  if (sketch_) {
    delete sketch_;
    sketch_ = nullptr;
  }
}

bool GravityApp::ShowForm2() {
  CloseSketch();  // the walks need the form modal
  GravityForm form(data_, &main_);
  return platform::TheUi().ShowModal(&form) == QDialog::Accepted;
}

void GravityApp::New() {
  const WallData before = data_;
  if (!NameNewFile(kNewFilter)) return;
  data_.Mode = 0;
  if (!ShowForm2()) {
    WalkCancelled(before);
    return;
  }
  const bool written = WriteProject(program_, data_.FilePath, data_);
  data_.FileOK = 1;
  data_.RunOK = 0;
  if (written)
    platform::TheUi().Message(QStringLiteral("文件已新建完毕，可进入校对或运行"), platform::OkOnly,
                              platform::NoIcon, kInfoTitle);
}

void GravityApp::Open() {
  if (!OpenProject(program_, filter_, data_)) return;
  platform::TheUi().Message(QStringLiteral("文件已打开，可进入校对或运算"), platform::OkOnly,
                            platform::NoIcon, kInfoTitle);
}

void GravityApp::Save() {
  if (!RequireProject(common::kNotOpened, true)) return;
  if (WriteProject(program_, data_.FilePath, data_))
    platform::TheUi().Message(QStringLiteral("文件已存盘"), platform::OkOnly, platform::NoIcon,
                              kInfoTitle);
}

void GravityApp::Check() {
  if (!RequireProject(common::kNotOpened)) return;
  const WallData before = data_;
  data_.Mode = 1;
  if (!ShowForm2()) {
    WalkCancelled(before);
    return;
  }
  WriteProject(program_, data_.FilePath, data_);
  data_.RunOK = 0;
  platform::TheUi().Message(QStringLiteral("已校对完毕,注意要先进行运算，才能进入浏览或打印"));
}

WallOutcome GravityApp::Run(const std::filesystem::path& folder) {
  return RunGravity(data_, folder);
}

WallDrawing GravityApp::SectionDrawing(draw::Target target) const {
  return GravitySectionDrawing(data_, target);
}

void GravityApp::Print() {
  if (ShowResults("Print")) platform::MoveTwips(main_.Viewer(), 0, 0);
}

void GravityApp::ShowPict() {
  if (!sketch_) {
    sketch_ = new GravityForm(data_, &main_);
    sketch_->setAttribute(Qt::WA_DeleteOnClose);
    sketch_->setModal(false);
    // OK on the sketch changes the block: results computed before no longer hold.
    connect(sketch_, &GravityForm::Stored, this, [this] { data_.RunOK = 0; });
  }
  platform::MoveTwips(sketch_, 4000, 0);
  sketch_->show();
  sketch_->raise();
}

}  // namespace wall
