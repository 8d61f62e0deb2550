// Ostrake's profile and main-window handlers. A cancelled file dialog changes nothing; Open
// replaces the project only after a clean read; every write replaces the file safely.
#include "balance_wall/balance_app.h"

#include <QDialog>
#include <QMenu>

#include "balance_wall/balance_core.h"
#include "balance_wall/balance_form.h"
#include "balance_wall/balance_geometry.h"
#include "common/messages.h"
#include "platform/ui.h"

namespace wall {

namespace {

// The filter is handed to WallApp as filter_ and used by New, Open and Save's file dialogs.
const QString kFilter = QStringLiteral("Text File (*.Dat)|*.dat");
// Both guarded commands, Link and Pic, refuse with this message until a computation has run.
const QString kNotComputed = QString::fromUtf8(common::kNotRun);
const QString kNotNamed = QStringLiteral("文件未建立或打开，或其它错误，退出后纠正");

}  // namespace

shell::Profile BalanceApp::MakeProfile() {
  shell::Profile p = WallProfile(WallProgram::Balance, QStringLiteral("Ostrake"),
                                 QStringLiteral("衡重档土墙主菜单"), QStringLiteral("Form8"));
  const QString text = QStringLiteral("成果");
  const QString help = QStringLiteral("邦助");
  // Two items share the "成果" caption and the fourth field "Text". That field is the top menu that
  // EnableText switches as a whole.
  p.menus.insert(p.menus.end(), {
      {QStringLiteral("输入资料"), QString(), "Input1"},
      {QStringLiteral("校对"), QString(), "Data2"},
      {QStringLiteral("运算"), QString(), "Out"},
      {text, QStringLiteral("浏览或打印成果"), "Link", "Text"},
      {text, QStringLiteral("显示或打印成果图"), "Pic", "Text"},
      {help, QStringLiteral("说 明"), "Help", "Mle"},
      {QStringLiteral("退出"), QString(), "Quit"},
  });
  // The third field names the handler a button fires. The Data button runs Data2, the check walk,
  // and Link shares its handler with the menu item.
  p.toolbar = {
      {"Open", QStringLiteral("打开文件"), "mnuOpen"},
      {"Save", QStringLiteral("保存文件"), "mnuSave"},
      {"Data", QStringLiteral("校对文件"), "Data2"},
      {"Out", QStringLiteral("运算"), "Out"},
      // Here "Link" opens the results: it shows the results picture, not the computation's.
      {"Link", QStringLiteral("浏览或打印成果表"), "Link", "Print"},
      {"Pic", QStringLiteral("显示或打印成果图"), "Pic"},
      {"Quit", QStringLiteral("退出"), "Quit"},
  };
  // The top menu Text is switched by the program itself (the shell's list holds items only).
  p.disabledAtLoad = {"mnuSave", "mnuSaveAs", "Input1", "Data2", "Out"};
  // A guard refuses its handler with the paired message. The condition it tests isn't set here.
  p.guards = {{"Link", kNotComputed}, {"Pic", kNotComputed}};

  shell::ViewerProfile& v = p.viewer;
  v.objectName = QStringLiteral("Form7");
  v.caption = QStringLiteral("衡重式档墙游览打印窗口");
  v.browseTop = QStringLiteral("浏览成果");
  v.exitCaption = QStringLiteral("退  出");
  v.exitName = QStringLiteral("Exit");
  // Each page has a label name, a button name, its caption and the output file it shows.
  v.pages = {{"Lone", "Pone", QStringLiteral("第一页"), "Tt-1-1.OUT"},
             {"Ltwo", "Ptwo", QStringLiteral("第二页"), "Tt-1-2.OUT"}};
  // Its printer set-up advises the paper first.
  v.setup.advice = QStringLiteral("打印机纸张宜设为 A4 纵向打印");
  // The set-up texts come in two steps: the advice before the printer dialog, then the
  // confirmation after it.
  v.setup.done = QStringLiteral("已设置,可指定打印页,可进行打印.");
  return p;
}

// The results menu starts disabled and is only turned on by Computed after a run.
BalanceApp::BalanceApp(shell::MainWindow& main)
    : WallApp(main, WallProgram::Balance, kFilter, QStringLiteral("Form3")) {
  EnableText(false);
  main.SetHandler("Input1", [this] { Input(); });
  main.SetHandler("Out", [this] { Compute(); });
  main.SetHandler("Link", [this] { ShowResults("Link"); });
}

void BalanceApp::EnableText(bool on) {
  // When no top menu named Text exists, nothing is switched.
  if (QMenu* text = TopMenu(&main_, "Text")) text->menuAction()->setEnabled(on);
}

// A cancelled name dialog leaves everything as it was. Otherwise only Input1 is enabled, so Save,
// Check and Out wait until Input completes.
void BalanceApp::New() {
  if (!NameNewFile(filter_)) return;
  platform::TheUi().Message(QStringLiteral("工程项目已建立，可进行基本资料输入"));
  data_.FileOK = 1;
  data_.RunOK = 0;
  main_.Enable({"Input1"}, true);
}

void BalanceApp::Open() {
  if (!OpenProject(program_, filter_, data_)) return;
  main_.Enable({"mnuSave", "mnuSaveAs", "Data2", "Out"}, true);
  // A freshly opened project has no computation behind it, so the results menu goes off even if it
  // was on for the previous project.
  EnableText(false);
}

void BalanceApp::Save() {
  // Without a project the command stops with kNotNamed.
  if (!RequireProject(kNotNamed, true)) return;
  // The project is written under the name chosen in the dialog, which becomes its file.
  SaveProjectAs(program_, filter_, data_);
}

bool BalanceApp::Walk() {
  // Form6A repeats while its OK has left Retry at 1, meaning a box was empty or unusable.
  // Cancelling it ends the walk at once, and Form6 is shown only once.
  do {
    BalanceNameForm name(data_, &main_);
    if (platform::TheUi().ShowModal(&name) != QDialog::Accepted) return false;
  } while (data_.Retry == 1);
  BalanceValuesForm values(data_, &main_);
  return platform::TheUi().ShowModal(&values) == QDialog::Accepted;
}

bool BalanceApp::WalkProject(int mode, const QString& refusal) {
  if (!RequireProject(refusal)) return false;
  // The snapshot lets a cancelled walk restore everything, including Mode and Retry.
  const WallData before = data_;
  data_.Mode = mode;
  // Retry is cleared so that a value left over from an earlier walk can't hold Form6A on screen.
  data_.Retry = 0;
  if (!Walk()) {
    WalkCancelled(before);
    return false;
  }
  // After both OKs the data is written to its current file, with no file dialog.
  WriteProject(program_, data_.FilePath, data_);
  return true;
}

void BalanceApp::Input() {
  if (!WalkProject(0, kNotNamed)) return;
  // A completed input marks the file as usable and any earlier results as stale, and opens Save,
  // Check and Out.
  data_.FileOK = 1;
  data_.RunOK = 0;
  main_.Enable({"mnuSave", "mnuSaveAs", "Data2", "Out"}, true);
}

void BalanceApp::Check() {
  if (!WalkProject(1, common::kNotOpened)) return;
  // Edits made in the check walk invalidate the last computation.
  data_.RunOK = 0;
}

WallOutcome BalanceApp::Run(const std::filesystem::path& folder) {
  return RunBalance(data_, folder);
}

WallDrawing BalanceApp::SectionDrawing(draw::Target target) const {
  return BalanceSectionDrawing(data_, target);
}

// This is the only place that enables the results menu; New, Open and construction leave it
// disabled.
void BalanceApp::Computed() { EnableText(true); }

}  // namespace wall
