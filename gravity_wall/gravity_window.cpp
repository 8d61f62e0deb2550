// Vintrel's main-window handlers. A cancelled file dialog changes nothing; Open replaces the
// project only after a clean read; every write replaces the file safely; changing the data
// through the sketch form makes earlier results no longer current.
#include "gravity_wall/gravity_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "gravity_wall/gravity_app.h"
#include "gravity_wall/gravity_core.h"
#include "gravity_wall/gravity_geometry.h"
#include "platform/program.h"
#include "platform/twips.h"
#include "platform/ui.h"
#include "shell/viewer.h"

namespace wall {

namespace {

// New offers the lowercase ".tl" pattern; Open and Save As use ".Tl". Both are written as
// "description|pattern".
const QString kNewFilter = QStringLiteral("Text File (*.tl)|*.tl");
const QString kFilter = QStringLiteral("Text File (*.Tl)|*.Tl");
const QString kNotOpened = QStringLiteral("文件未打开或其它错误，退出后纠正");
const QString kTipTitle = QStringLiteral("提示框");

}  // namespace

// The main window deletes itself on close. Because main_ is a QPointer, it then reads null and the
// destructor skips it.
GravityMain::GravityMain() {
  main_ = new shell::MainWindow(VintrelProfile());
  main_->setAttribute(Qt::WA_DeleteOnClose);
  text1_ = new MainTextBox(main_);

  shell::MainWindow& m = *main_;
  m.SetHandler("mnuNew", [this] { New(); });
  m.SetHandler("mnuOpen", [this] { Open(); });
  m.SetHandler("mnuSave", [this] { Save(); });
  m.SetHandler("mnuSaveAs", [this] { SaveAs(); });
  m.SetHandler("Data2", [this] { Check(); });
  m.SetHandler("Link", [this] { Link(); });
  m.SetHandler("Print", [this] { Print(); });
  m.SetHandler("Pic", [this] { Pic(); });
  m.SetHandler("ShowPict", [this] { ShowPict(); });
  m.SetHandler("Help", [this] { ShowWallHelp(*main_, WallProgram::Gravity); });
}

// Each QPointer is null once its window has deleted itself on close, so only live windows are
// deleted. The sketch and the drawing go before the main window that parents them.
GravityMain::~GravityMain() {
  if (sketch_) delete sketch_;
  if (drawing_) delete drawing_;
  if (main_) delete main_;
}

void GravityMain::CloseSketch() {
  if (sketch_) {
    delete sketch_;
    sketch_ = nullptr;
  }
}

// Returns only after the modal form closes. The modeless sketch is deleted first so that the two
// forms are never editing the block at once.
void GravityMain::ShowForm2() {
  CloseSketch();  // the walks need the form modal
  GravityForm form(data_, main_);
  platform::TheUi().ShowModal(&form);
}

// Mode 0 makes the form open with empty boxes. The project is written and FileOK set whether the
// form ended with OK or exit. The confirmation appears only when the write succeeded.
void GravityMain::New() {
  // The engineer names a new file: the save dialog lets a name that does not exist be typed.
  std::optional<QString> path = platform::TheUi().SaveFile(kNewFilter, QStringLiteral("新建"));
  if (!path || path->isEmpty()) return;
  data_.FilePath = path->toStdString();
  data_.Mode = 0;
  ShowForm2();
  const bool written = WriteProject(WallProgram::Gravity, data_.FilePath, data_);
  data_.FileOK = 1;
  data_.RunOK = 0;
  if (written)
    platform::TheUi().Message(QStringLiteral("文件已新建完毕，可进入校对或运行"), platform::OkOnly,
                              platform::NoIcon, kTipTitle);
}

void GravityMain::Open() {
  if (!OpenProject(WallProgram::Gravity, kFilter, data_)) return;
  platform::TheUi().Message(QStringLiteral("文件已打开，可进入校对或运算"), platform::OkOnly,
                            platform::NoIcon, kTipTitle);
}

// A save needs both an opened or new project (FileOK 1) and a path.
void GravityMain::Save() {
  if (data_.FileOK != 1 || data_.FilePath.empty()) {
    SayError(kNotOpened);
    return;
  }
  if (WriteProject(WallProgram::Gravity, data_.FilePath, data_))
    platform::TheUi().Message(QStringLiteral("文件已存盘"), platform::OkOnly, platform::NoIcon,
                              kTipTitle);
}

void GravityMain::SaveAs() { SaveProjectAs(WallProgram::Gravity, kFilter, data_); }

// Mode 1 loads the stored values into the boxes. Afterwards the file is rewritten and RunOK is
// cleared, so Print is refused until the data is computed again.
void GravityMain::Check() {
  if (data_.FileOK != 1) {
    SayError(kNotOpened);
    return;
  }
  data_.Mode = 1;
  ShowForm2();
  WriteProject(WallProgram::Gravity, data_.FilePath, data_);
  data_.RunOK = 0;
  platform::TheUi().Message(QStringLiteral("已校对完毕,注意要先进行运算，才能进入浏览或打印"));
}

// RunGravity writes "TL-1.out" into the program folder. Its failure is reported through
// SayOutcome, and on success its own message is shown.
void GravityMain::Link() {
  const std::filesystem::path folder(platform::ProgramFolder().toStdString());
  const WallOutcome out = RunGravity(data_, folder);
  if (!out.ok) {
    SayOutcome(out);
    return;
  }
  platform::TheUi().Message(QString::fromStdString(out.message));
}

// Refused unless a computation has succeeded since the data last changed. The menu is rearranged
// only when this call created the viewer, so an existing viewer is not rearranged twice.
void GravityMain::Print() {
  if (!main_->Guard("Print", data_.RunOK == 1)) return;
  const bool fresh = main_->Viewer() == nullptr;
  main_->ShowViewer();
  shell::ReportViewer* viewer = main_->Viewer();
  if (!viewer) return;
  if (fresh) {
    // "打印计算成果" belongs under "打 印", after the printer set-up.
    QAction* print = viewer->MenuItem("Comm2");
    QAction* setup = viewer->MenuItem("Comman1C");
    QMenuBar* bar = viewer->findChild<QMenuBar*>();
    if (print && setup && bar) {
      bar->removeAction(print);
      // Moves the print action into whichever top-level menu holds the printer set-up action.
      for (QAction* top : bar->actions()) {
        if (top->menu() && top->menu()->actions().contains(setup)) top->menu()->addAction(print);
      }
      print->setText(QStringLiteral("打印计算成果"));
    }
  }
  platform::MoveTwips(viewer, 0, 0);
}

// The lambda rebuilds the drawing from the current data for whichever target, window or printer,
// asks for it.
void GravityMain::Pic() {
  ShowWallDrawing(main_, data_, drawing_, QStringLiteral("成果图框"),
                  [this](draw::Target s) { return GravitySectionDrawing(data_, s); });
}

// One sketch is reused while open. When it is closed it deletes itself, the QPointer turns null,
// and the next call builds a new one.
void GravityMain::ShowPict() {
  if (!sketch_) {
    sketch_ = new GravityForm(data_, main_);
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
