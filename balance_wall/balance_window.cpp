// Ostrake's main-window handlers. A cancelled file dialog changes nothing; Open replaces the
// project only after a clean read; every write replaces the file safely.
#include "balance_wall/balance_window.h"

#include <QAction>
#include <QMenu>

#include "balance_wall/balance_app.h"
#include "balance_wall/balance_core.h"
#include "balance_wall/balance_form.h"
#include "balance_wall/balance_geometry.h"
#include "platform/program.h"
#include "platform/ui.h"
#include "shell/viewer.h"

namespace wall {

namespace {

// One filter string, in description|pattern form, serves New, Open, Save and Save As.
const QString kFilter = QStringLiteral("Text File (*.Dat)|*.dat");
const QString kNotComputed = QStringLiteral("文件未运行或其它错误，退出后纠正");
const QString kNotOpened = QStringLiteral("文件未打开或其它错误，退出后纠正");
const QString kNotNamed = QStringLiteral("文件未建立或打开，或其它错误，退出后纠正");

}  // namespace

BalanceMain::BalanceMain() {
  main_ = new shell::MainWindow(OstrakeProfile());
  main_->setAttribute(Qt::WA_DeleteOnClose);
  text1_ = new MainTextBox(main_);
  // The Text menu stays off until Out succeeds.
  EnableText(false);

  shell::MainWindow& m = *main_;
  m.SetHandler("mnuNew", [this] { New(); });
  m.SetHandler("mnuOpen", [this] { Open(); });
  m.SetHandler("mnuSave", [this] { Save(); });
  m.SetHandler("mnuSaveAs", [this] { SaveAs(); });
  m.SetHandler("Input1", [this] { Input(); });
  m.SetHandler("Data2", [this] { Check(); });
  m.SetHandler("Out", [this] { Out(); });
  m.SetHandler("Link", [this] { Link(); });
  m.SetHandler("Pic", [this] { Pic(); });
  m.SetHandler("Help", [this] { ShowWallHelp(*main_, WallProgram::Balance); });
}

// Both members are QPointers to windows that delete themselves on close, so a window already
// closed reads as null here and is not deleted again.
BalanceMain::~BalanceMain() {
  if (drawing_) delete drawing_;
  if (main_) delete main_;
}

void BalanceMain::EnableText(bool on) {
  if (QMenu* text = TopMenu(main_, "Text")) text->menuAction()->setEnabled(on);
}

void BalanceMain::New() {
  // The engineer names a new file: the save dialog lets a name that does not exist be typed.
  std::optional<QString> path = platform::TheUi().SaveFile(kFilter, QStringLiteral("新建"));
  // A cancelled dialog or an empty name leaves the project and the menus as they were.
  if (!path || path->isEmpty()) return;
  data_.FilePath = path->toStdString();
  platform::TheUi().Message(QStringLiteral("工程项目已建立，可进行基本资料输入"));
  // Only the path and the flags are set here and nothing is written. Only Input1 is enabled, so
  // the first step after New is the input walk.
  data_.FileOK = 1;
  data_.RunOK = 0;
  main_->Enable({"Input1"}, true);
}

void BalanceMain::Open() {
  if (!OpenProject(WallProgram::Balance, kFilter, data_)) return;
  main_->Enable({"mnuSave", "mnuSaveAs", "Data2", "Out"}, true);
  // Text is turned off again, so it comes back only when Out succeeds for this project.
  EnableText(false);
}

void BalanceMain::Save() {
  if (data_.FileOK != 1 || data_.FilePath.empty()) {
    SayError(kNotNamed);
    return;
  }
  // The project is written under the name chosen in the dialog, which becomes its file.
  SaveProjectAs(WallProgram::Balance, kFilter, data_);
}

void BalanceMain::SaveAs() { SaveProjectAs(WallProgram::Balance, kFilter, data_); }

void BalanceMain::Walk() {
  // The name form is shown again as long as it leaves Retry at 1. WalkProject sets Retry to 0
  // first, so a stale 1 from an earlier walk cannot repeat it.
  do {
    BalanceNameForm name(data_, main_);
    platform::TheUi().ShowModal(&name);
  } while (data_.Retry == 1);
  BalanceValuesForm values(data_, main_);
  platform::TheUi().ShowModal(&values);
}

bool BalanceMain::WalkProject(int mode, const QString& refusal) {
  if (data_.FileOK != 1) {
    SayError(refusal);
    return false;
  }
  // Mode 0 is the input walk and mode 1 the check walk.
  data_.Mode = mode;
  data_.Retry = 0;
  Walk();
  // The project file is rewritten after every walk, whatever the forms changed.
  WriteProject(WallProgram::Balance, data_.FilePath, data_);
  return true;
}

void BalanceMain::Input() {
  if (!WalkProject(0, kNotNamed)) return;
  data_.FileOK = 1;
  data_.RunOK = 0;
  main_->Enable({"mnuSave", "mnuSaveAs", "Data2", "Out"}, true);
}

void BalanceMain::Check() {
  if (!WalkProject(1, kNotOpened)) return;
  // With RunOK at 0, Link's guard refuses the results until RunOK is 1 again.
  data_.RunOK = 0;
}

void BalanceMain::Out() {
  const std::filesystem::path folder(platform::ProgramFolder().toStdString());
  const WallOutcome out = RunBalance(data_, folder);
  if (!out.ok) {
    SayOutcome(out);
    return;
  }
  EnableText(true);
  platform::TheUi().Message(QString::fromStdString(out.message));
}

void BalanceMain::Link() {
  if (!main_->Guard("Link", data_.RunOK == 1)) return;
  main_->ShowViewer();
}

void BalanceMain::Pic() {
  // The maker reads data_ at each call, so every browse or print draws the data as it is then, not
  // as it was when Pic ran.
  ShowWallDrawing(main_, data_, drawing_, QStringLiteral("Form3"),
                  [this](draw::Target s) { return BalanceSectionDrawing(data_, s); });
}

}  // namespace wall
