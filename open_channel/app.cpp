// The open-channel program's commands: New, Open, Save, Save As, the scheme loop and the
// windows, written against the modal services so that a test can script them.
#include "open_channel/app.h"

#include <QFileInfo>
#include <QLabel>
#include <cfloat>
#include <cmath>

#include "common/messages.h"
#include "common/numtext.h"
#include "common/textfile.h"
#include "open_channel/hydraulics.h"
#include "open_channel/pictures.h"
#include "open_channel/project_file.h"
#include "open_channel/report.h"
#include "open_channel/windows.h"
#include "platform/canvas.h"
#include "platform/program.h"
#include "platform/twips.h"
#include "platform/ui.h"
#include "shell/dialogcancel.h"
#include "shell/mainwindow.h"

namespace open_channel {

namespace {

using platform::ShowError;
using platform::TheUi;

const QString kInfo = common::kInfoTitle;
const QString kInput = common::kInputTitle;
const QString kNoProject = common::kNotOpened;
constexpr double kPromptAt = 4200;  // twips from the screen's top-left corner

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }
std::string S(const QString& text) { return text.toStdString(); }

// The prompts of each kind, in order.
struct Prompt {
  SchemeArray<Real> Project::*field;
  const char* text;
};
const char* const kM = "输入渠道边坡系数[(1：M(高：底)]               M= ";
const char* const kQ = "输入流量(单位:秒立米)                         Q= ";
const char* const kJ = "输入渠道比降                                  J= ";
const char* const kN = "输入粗率                                      n= ";
const char* const kB = "输入底宽(单位:米)                             B= ";
const char* const kH = "输入水深(单位:米)                             H= ";

std::vector<Prompt> PromptsOf(int kind) {
  using P = Project;
  switch (kind) {
    case kBestSection:
      return {{&P::M, kM}, {&P::Q, kQ}, {&P::J, kJ}, {&P::n, kN}};
    case kDepthsForWidths:
      return {{&P::M, kM}, {&P::Q, kQ}, {&P::J, kJ}, {&P::n, kN},
              {&P::B1, "输入起点底宽(单位:米)                        B1= "},
              {&P::B2, "输入终点底宽(单位:米)                        B2= "},
              {&P::F, "输入每级底宽步长(可精度到小数后两位; 单位:米)   F= "}};
    case kWidthsForDepths:
      return {{&P::M, kM}, {&P::Q, kQ}, {&P::J, kJ}, {&P::n, kN},
              {&P::H1, "输入起点水深(单位:米)                        H1= "},
              {&P::H2, "输入终点水深(单位:米)                        H2= "},
              {&P::F, "输入每级水深步长 (可精度到小数后两位; 单位:米)   F= "}};
    case kDischarge:
      return {{&P::M, kM}, {&P::J, kJ}, {&P::n, kN}, {&P::B, kB}, {&P::H, kH}};
    case kSlope:
      return {{&P::M, kM}, {&P::Q, kQ}, {&P::n, kN}, {&P::B, kB}, {&P::H, kH}};
    case kRoughness:
      return {{&P::M, kM}, {&P::Q, kQ}, {&P::J, kJ}, {&P::B, kB}, {&P::H, kH}};
  }
  return {};
}

// The main window's user scale: one unit is this many twips across and down.
constexpr double kUnitX = 0.6749997;
constexpr double kUnitY = 0.5083337;
constexpr double kFirstLineY = 1100;  // below the toolbar, in units from the window's top

// The title window: placed at 1500, 3000 twips at its design size, the program's name in
// blue on light cyan; unloaded once the main window is up.
shell::TitleWindow TitleWindow() {
  return {.objectName = "Form4",
          .caption = "标题窗口",
          .width = 8220,
          .height = 4170,
          .back = Qt::white,
          .controls = {{"Label1", platform::Kind::Label, "Tamsery", 1100, 1350, 6000, 900, "宋体",
                        24, false, QColor(0, 0, 255), QColor(0, 0, 255)}},
          .left = 1500,
          .top = 3000,
          .size = shell::TitleSize::Designed,
          .load = [](platform::Form& form) {
            if (auto* label = qobject_cast<QLabel*>(form.Control("Label1"))) {
              label->setStyleSheet("background-color: rgb(192, 255, 255); color: rgb(0, 0, 255);");
              label->setAlignment(Qt::AlignCenter);
            }
          }};
}

}  // namespace

shell::Profile TamseryApp::MakeProfile() {
  shell::Profile p;
  p.name = "Tamsery";
  p.caption = "Tamsery";
  p.startup.title = TitleWindow();
  p.startup.delay = 2;
  p.startup.after = shell::TitleAfter::UnloadAfterMain;
  p.menus = shell::FileMenuRows();
  p.menus.insert(p.menus.end(), {
      {"文件(&F)", "退出", "Quit", "mFile"},
      {"显示工程草图", "", "Pict"},
      {"选方案和运算", "", "Data2"},
      {"浏览或打印成果", "浏览和打印成果", "Link", "Run"},
      {"帮助", "使用说明", "mnuHelp", "Help"},
  });
  p.toolbar = shell::FileToolRows();
  p.toolbar.insert(p.toolbar.end(), {
      {"Pict", "显示计算草图", "Pict", "Section"}, {"Data2", "选方案和运算", "Data2"},
      {"Link", "浏览和打印成果", "Link", "lt"},    {"Print", "浏览或打印成果", "Link"},
      {"mnuHelp", "显示帮助", "mnuHelp"},
  });
  // The background stands in the bottom-right corner, clear of the scheme tables drawn from
  // the top-left corner.
  p.background = Background;
  p.backgroundCorner = Qt::AlignRight | Qt::AlignBottom;
  p.guards = {{"Link", kNoProject}};
  p.scaleWidth = 8130 / kUnitX;
  p.scaleHeight = 6165 / kUnitY;
  p.helpCommand = "mnuHelp";
  // The program's own help and results windows: captions, printer font "宋体" 12 pt, and the
  // results window's printer set-up answer.
  p.help.objectName = "Form3";
  p.help.caption = "Tamsery帮助";
  p.help.printFont = "宋体";
  p.help.printSize = 12;
  p.viewer.objectName = "Form6";
  p.viewer.caption = "Tamsery浏览打印";
  p.viewer.printFont = "宋体";
  p.viewer.printSize = 12;
  p.viewer.setup.done = "已设置,可指定打印页,进行打印。本文件在打印前可以编辑。.";
  return p;
}

TamseryApp::TamseryApp(shell::MainWindow& main) : QObject(&main), main_(&main) {
  // The file dialogs open in the folder of the project's file.
  platform::SetProjectFile(this, [this] { return QString::fromStdString(p_.FilePath); });
  main_->SetHandler("mnuNew", [this] { New(); });
  main_->SetHandler("mnuOpen", [this] { Open(); });
  main_->SetHandler("mnuSave", [this] { Save(); });
  main_->SetHandler("mnuSaveAs", [this] { SaveAs(); });
  main_->SetHandler("Data2", [this] { SchemeLoop(); });
  main_->SetHandler("Pict", [this] { ShowSketch(); });
  main_->SetHandler("mnuHelp", [this] { ShowHelp(); });
  main_->SetGuarded("Link", [this] { return p_.FileOK == 1; }, [this] { ShowResults(); });
}

std::filesystem::path TamseryApp::Folder() const {
  return std::filesystem::path(S(platform::ProgramFolder()));
}

bool TamseryApp::RequireProject() {
  if (p_.FileOK == 1) return true;
  ShowError(kNoProject);
  return false;
}

// ---- File commands ----

void TamseryApp::New() {
  // A new project file is named in the save dialog, titled "新建": the open dialog takes
  // existing files only.
  const auto path = TheUi().SaveFile(QStringLiteral("Text File (*.Dat)|*.dat"), QStringLiteral("新建"));
  if (!path || path->isEmpty()) return;
  QString name;
  for (;;) {
    const auto answer = TheUi().Input(QStringLiteral("输入工程名称(可采用汉字)     Mane="), kInput,
                                      Q(p_.Mane), kPromptAt, kPromptAt);
    if (!answer) {
      shell::SayWalkCancelled();
      return;
    }
    if (const auto problem = ProjectNameProblem(S(*answer))) {
      ShowError(Q(*problem) + QStringLiteral("，请重新输入。"));
      continue;
    }
    name = *answer;
    break;
  }
  QString why;
  if (!platform::ProgramFolderWritable(&why)) {
    ShowError(why);
    return;
  }
  Project fresh = p_;  // the arrays stay as they are; only the count starts again
  fresh.Mane = S(name);
  fresh.NS = 0;
  std::string error;
  if (!SaveProjectFile(std::filesystem::path(S(*path)), fresh, &error)) {
    ShowError(QStringLiteral("工程文件无法建立：") + Q(error));
    return;
  }
  fresh.FilePath = S(*path);
  fresh.FileOK = 1;
  fresh.RunOK = 0;
  p_ = fresh;
  if (!WriteReport(Folder(), ReportHeader(p_.Mane), &error)) {
    ShowError(QStringLiteral("成果文件无法写入：") + Q(error));
    return;
  }
  TheUi().Message(QStringLiteral("文件已建立,请进行各种方案的选择与运算."));
}

void TamseryApp::Open() {
  const auto path = TheUi().OpenFile(QStringLiteral("Text File (*.Dat)|*.Dat"));
  if (!path || path->isEmpty()) return;
  std::string error;
  auto fresh = LoadProjectFile(std::filesystem::path(S(*path)), &error);
  if (!fresh) {
    ShowError(QStringLiteral("文件 %1 无法打开：").arg(QFileInfo(*path).fileName()) + Q(error));
    return;
  }
  const RebuiltReport report = RebuildReport(*fresh);
  if (!WriteReport(Folder(), report.text, &error)) {
    ShowError(QStringLiteral("成果文件无法写入：") + Q(error));
    return;
  }
  fresh->FilePath = S(*path);
  fresh->FileOK = 1;
  fresh->RunOK = 0;
  p_ = std::move(*fresh);
  if (!report.failures.empty()) {
    QString text = QStringLiteral("以下方案无法计算，成果文件中没有它们的成果表：");
    for (const SchemeFailure& f : report.failures)
      text += QStringLiteral("\n第 %1 方案：").arg(f.scheme) + Q(SolveErrorText(f.error));
    ShowError(text);
  }
  TheUi().Message(QStringLiteral("文件已打开，可以浏览和打印该文件或坛选方案"), platform::OkOnly,
                  platform::NoIcon, kInfo);
}

void TamseryApp::Save() {
  if (!RequireProject()) return;
  std::string error;
  if (!SaveProjectFile(std::filesystem::path(p_.FilePath), p_, &error)) {
    ShowError(QStringLiteral("文件未能存盘：") + Q(error));
    return;
  }
  TheUi().Message(QStringLiteral("文件已存盘"), platform::OkOnly, platform::NoIcon, kInfo);
}

void TamseryApp::SaveAs() {
  if (!RequireProject()) return;
  const auto path = TheUi().SaveFile(QStringLiteral("Text File (*.Dat)|*.Dat"));
  if (!path || path->isEmpty()) return;
  std::string error;
  if (!SaveProjectFile(std::filesystem::path(S(*path)), p_, &error)) {
    ShowError(QStringLiteral("文件未能存盘：") + Q(error));
    return;
  }
  p_.FilePath = S(*path);
}

// ---- The scheme loop ----

std::optional<Real> TamseryApp::AskNumber(const QString& prompt, Real current) {
  const QString def = Q(common::TextNum(current));
  for (;;) {
    const auto answer = TheUi().Input(prompt, kInput, def, kPromptAt, kPromptAt);
    if (!answer) return std::nullopt;
    const auto v = common::ParseNumber(S(*answer));
    if (v && std::fabs(*v) <= FLT_MAX) return static_cast<Real>(*v);
    ShowError(QStringLiteral("输入的不是数值，请重新输入。"));
  }
}

void TamseryApp::ClearPage() {
  shown_.clear();
  platform::Canvas& c = main_->Page();
  c.FontSize = 12;
  c.Cls();
}

// The table of the scheme just computed, each character at its half-width column, so the
// rows stand under the separators of the header lines whatever the font's widths.
void TamseryApp::DrawTable() {
  platform::Canvas& c = main_->Page();
  c.FontName = QStringLiteral("宋体");
  c.FontSize = 12;
  c.Cls();
  c.ScaleTwips();
  c.SetScale(0, 0, c.ScaleWidth() / kUnitX, c.ScaleHeight() / kUnitY);
  const double cell = c.TextWidth(QStringLiteral("0"));
  const double lineHeight = c.TextHeight();
  // The page lies below the toolbar; the first line stands where 1100 units from the
  // window's top put it.
  double y = kFirstLineY - main_->profile().toolbarHeight / kUnitY;
  const double bottom = c.ScaleTop() + c.ScaleHeight();
  for (const WindowLine& line : shown_) {
    if (y > bottom) break;  // the page shows no more: a table of thousands of rows stops here
    for (const WindowPiece& piece : line) {
      int col = piece.column;
      const QString text = Q(piece.text);
      for (const QChar ch : text) {
        const QString s(ch);
        c.CurrentX = (col - 1) * cell;
        c.CurrentY = y;
        c.Print(s, false);
        col += common::DisplayWidth(S(s));
      }
    }
    y += lineHeight;
  }
}

void TamseryApp::SchemeLoop() {
  if (!RequireProject()) return;
  if (!form7_) form7_ = new SchemeChoice(main_);
  int computed = 0;
  for (;;) {
    if (p_.NS >= kMaxSchemes) {
      ShowError(QStringLiteral("本工程已有 100 个方案，不能再增加方案。"));
      break;
    }
    Project entry = p_;
    const int s = ++entry.NS;
    // A cancel (the choice closed, a prompt) keeps nothing of this scheme; the schemes
    // computed before it stay.
    const int kind = form7_->Choose();
    if (kind < 1 || kind > 6) {
      shell::SayWalkCancelled();
      break;
    }
    entry.E[s] = static_cast<Int>(kind);
    ClearPage();
    bool answered = true;
    for (const Prompt& prompt : PromptsOf(kind)) {
      const auto v = AskNumber(QString::fromUtf8(prompt.text), (entry.*prompt.field)[s - 1]);
      if (!v) {
        answered = false;
        break;
      }
      (entry.*prompt.field)[s] = *v;
    }
    if (!answered) {
      shell::SayWalkCancelled();
      break;
    }
    const AddedScheme added = AddScheme(p_, entry, Folder());
    if (added.error != SolveError::None) {
      ShowError(QStringLiteral("第 %1 方案无法计算：").arg(s) + Q(SolveErrorText(added.error)) +
            QStringLiteral("。本方案未计入，成果文件未改动。"));
      break;
    }
    if (!added.fileError.empty()) {
      ShowError(QStringLiteral("成果文件无法写入，本方案未计入：") + Q(added.fileError));
      break;
    }
    ++computed;
    shown_ = added.window;
    DrawTable();
    if (TheUi().Message(QStringLiteral("本方案已运算完毕，是否再选择方案"), platform::YesNo,
                        platform::Question, common::kChoiceTitle) != platform::Yes)
      break;
  }
  if (computed == 0) return;
  p_.RunOK = 1;
  TheUi().Message(QStringLiteral("本次已运算完毕，注意存盘后.可进行浏览或打印"), platform::OkOnly,
                  platform::NoIcon, kInfo);
}

// ---- Windows ----

void TamseryApp::ShowResults() {
  if (!form6_) form6_ = new ResultsWindow(main_->profile().viewer, [this] { main_->ShowMain(); }, main_);
  platform::MoveTwips(form6_, 0, 300);
  form6_->show();
  form6_->raise();
}

void TamseryApp::ShowSketch() {
  if (!form2_) form2_ = MakeSketchWindow(main_);
  form2_->show();
  form2_->raise();
}

void TamseryApp::ShowHelp() {
  if (!form3_) form3_ = new HelpWindow(main_->profile().help, main_);
  platform::MoveTwips(form3_, 0, 300);
  form3_->show();
  form3_->raise();
}

}  // namespace open_channel
