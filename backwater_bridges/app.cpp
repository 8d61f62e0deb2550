// Pellisk's commands: the file commands, the input and check walks, the computation with its
// warnings, and the results, help, schematic and structure-picture windows, written against
// the modal services so that a test can script them.
#include "backwater_bridges/app.h"

#include <QAction>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>

#include "backwater/project_file.h"
#include "backwater/schematic.h"
#include "backwater/viewer_pages.h"
#include "backwater/walk.h"
#include "backwater_bridges/help_text.h"
#include "backwater_bridges/pictures.h"
#include "backwater_bridges/profile.h"
#include "backwater_bridges/project_file.h"
#include "backwater_bridges/report.h"
#include "backwater_bridges/texts.h"
#include "backwater_bridges/walk.h"
#include "backwater_bridges/window_texts.h"
#include "common/messages.h"
#include "platform/program.h"
#include "platform/twips.h"
#include "platform/ui.h"
#include "shell/viewer.h"

namespace backwater_bridges {

namespace {

using platform::Kind;
using platform::TheUi;

const QString kError = QString::fromUtf8(common::kErrorTitle);
const QString kInfo = QString::fromUtf8(common::kInfoTitle);
const QString kNotComputed = QString::fromUtf8(common::kNotRun);
const QString kFilter = QString::fromUtf8(backwater::kFileFilter);
const QString kSong = QStringLiteral("宋体");

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(const char* s) { return QString::fromUtf8(s); }
void Error(const QString& text) {
  TheUi().Message(text, platform::OkOnly, platform::Exclamation, kError);
}

shell::TitleWindow Title() {
  shell::TitleWindow t;
  t.caption = Q(text::kTitleCaption);
  t.width = 9315;
  t.height = 4155;
  t.controls = {{"Label1", Kind::Label, Q(text::kTitleLabel1), 600, 600, 8100, 720, kSong, 26.25,
                 false, QColor(255, 192, 192)},
                {"Label3", Kind::Label, Q(text::kTitleLabel3), 2400, 1680, 4500, 480, kSong, 15.75,
                 false, QColor(255, 192, 128), Qt::black},
                {"Label2", Kind::Label, QStringLiteral("水利工程设计计算程序"), 2100, 2640, 5100,
                 540, kSong, 18, false, QColor(192, 255, 255), QColor(0, 0, 192)}};
  t.left = 1500;
  t.top = 3000;
  t.size = shell::TitleSize::Designed;
  return t;
}

shell::HelpProfile Help() {
  shell::HelpProfile h;
  h.fileName = kHelpFile;
  h.readName = kHelpReadName;
  for (const std::string& line : UsageText()) h.text << Q(line);
  h.textWidthFactor = 1;
  h.heightFactor = 1;
  h.images.clear();
  h.printCaption = "打 印";
  h.printName = "Comm2";
  h.exitCaption = "退 出";
  h.exitName = "Comm3";
  h.printSize = 0;  // the help print sets the font name only
  return h;
}

backwater::SchematicSpec ExampleSchematic() {
  backwater::SchematicSpec s;
  s.controls = {{"Image1", Kind::Image, "", 0, 0, 7335, 2895},
                {"Label2", Kind::Label, Q(text::kSchematicHeading), 120, 0, 2295, 375, kSong, 14.25},
                {"Line1", Kind::Line, "", 120, 360, 1680, 0},
                {"Label1", Kind::Label, Q(text::kSchematicData), 7320, 240, 1935, 1455, kSong, 8,
                 false, QColor(255, 192, 192)},
                {"Command1", Kind::Button, "打印", 0, 1920, 735, 375},
                {"Command2", Kind::Button, "退出", 0, 2400, 735, 375}};
  s.picture = [](const QString&, QSize px) { return ExampleTwoPicture(px); };
  return s;
}

}  // namespace

shell::Profile PelliskApp::MakeProfile() {
  shell::Profile p;
  p.name = "Pellisk";
  p.caption = "河道Quarnel";
  p.startup.title = Title();
  p.startup.delay = 2;
  p.startup.after = shell::TitleAfter::Stays;
  p.menus = shell::FileMenuRows();
  p.menus.insert(p.menus.end(), {
      {"文件(&F)", "退出", "Quit", "mFile"},
      {"校对或加高", "校对", "Data2", "mEdit"},
      {"校对或加高", "最高级加一级", "Data4", "mEdit"},
      {"运算", "", "Link"},
      {"成果", "游览或打印计算成果", "Print", "Text"},
      {"成果", "游览或打印水面线", "Pic", "Text"},
      {"帮助", "使用说明", "mnuHelp", "Help"},
      {"帮助", "工程基本数据输入图", "Pict", "Help"},
      {"帮助", "桥或陂输入数据图", "Pict2", "Help"},
  });
  p.toolbar = shell::FileToolRows();
  p.toolbar.insert(p.toolbar.end(), {
      {"Pict", "显示计算草图", "Pict", "Section"},
      {"Data2", "校对输入数据", "Data2"},
      {"Link", "运   算", "Link"},
      {"Print", "游览或打印", "Print"},
      {"mnuHelp", "显示帮助", "mnuHelp"},
  });
  // The small background picture stands in the bottom-right corner, clear of the lines the
  // computation and the add-a-level tool write from the left edge.
  p.background = [] { return backwater::RiverBackground(); };
  p.backgroundCorner = Qt::AlignRight | Qt::AlignBottom;
  p.text1Left = 7000;
  p.scaleWidth = 8130 / 0.6749997;
  p.scaleHeight = 6165 / 0.5083337;
  p.guards = {{"Print", kNotComputed}, {"Pic", kNotComputed}};
  p.viewer.objectName = "Form6";
  p.viewer.caption = "浏览打印";
  p.viewer.browseTop = "游 览";
  p.viewer.setupCaption = "设置打印属性";
  p.viewer.pages = {{"Lone", "Pone", "基本资料", "HD-2A.OUT"},
                    {"Ltwo", "Ptwo", "回水位成果", "HD-2B.OUT"},
                    {"Lthree", "Pthree", "桥或陂壅水成果", "HD-2C.OUT"}};
  p.viewer.printSize = 12;
  p.help = Help();
  p.schematicCommand = "Pict";
  p.schematicAt = QPointF(1500, 3000);
  return p;
}

PelliskApp::PelliskApp(shell::MainWindow& main) : QObject(&main), main_(main) {
  // The file dialogs open in the folder of the project's file.
  platform::SetProjectFile(this, [this] { return QString::fromStdString(p_.FilePath); });
  main_.SetHandler("mnuNew", [this] { New(); });
  main_.SetHandler("mnuOpen", [this] { Open(); });
  main_.SetHandler("mnuSave", [this] { Save(); });
  main_.SetHandler("mnuSaveAs", [this] { SaveAs(); });
  main_.SetHandler("Data2", [this] { Check(); });
  main_.SetHandler("Data4", [this] { AddLevel(); });
  main_.SetHandler("Link", [this] { Compute(); });
  main_.SetHandler("Pict", [this] { ShowSchematic(); });
  main_.SetHandler("Pict2", [this] { ShowStructures(); });
  main_.SetGuarded("Print", [this] { return p_.RunOK == 1; }, [this] { ShowResults(); });
  main_.SetGuarded("Pic", [this] { return p_.RunOK == 1; }, [this] { ShowDrawing(); });
}

bool PelliskApp::RequireProject() {
  if (p_.FileOK == 1) return true;
  Error(Q(text::kNoProject));
  return false;
}

bool PelliskApp::SaveTo(const std::string& path, const Project& p) {
  std::string why;
  if (SaveProjectFile(std::filesystem::path(path), p, &why)) return true;
  Error(QStringLiteral("工程文件无法保存：") + Q(why) +
        "\n" + QString::fromUtf8(common::kStillInMemory));
  return false;
}

// A project is in memory now, not computed.
void PelliskApp::Loaded() {
  p_.FileOK = 1;
  p_.RunOK = 0;
  section_ = p_.N + 1;
}

void PelliskApp::CloseSchematic() {
  if (schematic_) schematic_->close();
}

// ---- file commands

void PelliskApp::New() {
  const auto path = TheUi().SaveFile(kFilter, QStringLiteral("新建"));
  if (!path || path->isEmpty()) return;
  Project work;
  work.Mode = 0;
  if (!backwater::Walked([&] { RunWalk(work, [this] { CloseSchematic(); }); })) return;
  work.FilePath = path->toStdString();
  const bool saved = SaveTo(work.FilePath, work);
  p_ = work;
  Loaded();
  if (saved) TheUi().Message(Q(text::kNewDone), platform::OkOnly, platform::NoIcon, kInfo);
}

void PelliskApp::Open() {
  const auto path = TheUi().OpenFile(kFilter);
  if (!path || path->isEmpty()) return;
  std::string why;
  auto fresh = LoadProjectFile(std::filesystem::path(path->toStdString()), &why);
  if (!fresh) {
    Error(QStringLiteral("文件 %1 无法打开：").arg(QFileInfo(*path).fileName()) + Q(why));
    return;
  }
  fresh->FilePath = path->toStdString();
  p_ = std::move(*fresh);
  Loaded();
  TheUi().Message(Q(text::kOpened), platform::OkOnly, platform::NoIcon, kInfo);
}

void PelliskApp::Save() {
  if (!RequireProject()) return;
  if (SaveTo(p_.FilePath, p_))
    TheUi().Message(QStringLiteral("文件已存盘"), platform::OkOnly, platform::NoIcon, kInfo);
}

void PelliskApp::SaveAs() {
  if (!RequireProject()) return;
  const auto path = TheUi().SaveFile(kFilter);
  if (!path || path->isEmpty()) return;
  if (SaveTo(path->toStdString(), p_)) p_.FilePath = path->toStdString();
}

// ---- the check walk

void PelliskApp::Check() {
  if (!RequireProject()) return;
  Project work = p_;
  work.Mode = 1;
  if (!backwater::Walked([&] { RunWalk(work, [this] { CloseSchematic(); }); })) return;
  const bool saved = SaveTo(work.FilePath, work);
  p_ = work;
  p_.RunOK = 0;
  section_ = p_.N + 1;
  if (saved) TheUi().Message(Q(text::kChecked));
}

// ---- the computation

// One line of text in the main window at its line position (8100 units from the top), the
// window's earlier text cleared first when asked.
void PelliskApp::MainLine(const QString& line, bool clear) {
  platform::Canvas& c = main_.Page();
  if (clear) c.Cls();
  c.ScaleTwips();
  c.SetScale(0, 0, c.ScaleWidth() / 0.6749997, c.ScaleHeight() / 0.5083337);
  c.FontName = kSong;
  c.FontSize = 10;
  c.CurrentX = 0;
  c.CurrentY = 8100 - main_.profile().toolbarHeight / 0.5083337;
  c.Print(line);
}

// Each trial level outside a table: its line in the main window, then its message.
void PelliskApp::ShowWarnings(const Computation& c) {
  for (const RangeWarning& w : c.warnings) {
    MainLine(Q(WarningWindowLine(w)), true);
    TheUi().Message(Q(WarningMessage(w)), platform::OkOnly, platform::Information, kInfo);
  }
}

void PelliskApp::Compute() {
  if (!RequireProject()) return;
  p_.RunOK = 0;  // set again only at a completed end
  const Computation c = backwater_bridges::Compute(p_);
  ShowWarnings(c);
  if (!c.ok) {
    Error(Q(c.message) + (c.refused ? QStringLiteral("，须改正后再运算。") : QString()));
    return;
  }
  std::string why;
  const std::filesystem::path folder(platform::ProgramFolder().toStdString());
  if (!WritePages(folder, MakePages(p_, c.results), &why)) {
    Error(QStringLiteral("成果文件无法写入：") + Q(why));
    return;
  }
  results_ = c.results;
  p_.RunOK = 1;
  TheUi().Message(Q(text::kComputed));
}

// ---- windows

void PelliskApp::ShowResults() {
  main_.ShowViewer();
  shell::ReportViewer* v = main_.Viewer();
  if (v == nullptr || v->MenuItem("Pone")->text().endsWith('`')) return;
  v->Box()->setReadOnly(false);  // the page may be edited; a print loads it afresh
  v->MenuItem("Pone")->setText(QStringLiteral("基本资料`"));
  v->MenuItem("Ptwo")->setText(QStringLiteral("计算成果"));
  backwater::GuardPage(
      *v, 1, "Ltwo", "Ptwo",
      [this] { return backwater::HasSecondPage(results_.N, results_.MN); },
      Q(text::kPage2Short), Q(text::kPage2ShortPrint));
  backwater::GuardPage(
      *v, 2, "Lthree", "Pthree", [this] { return results_.structures; }, Q(text::kPage3Empty),
      Q(text::kPage3EmptyPrint));
}

void PelliskApp::ShowSchematic() {
  if (!schematic_) schematic_ = new backwater::SchematicWindow(ExampleSchematic(), [this] { main_.ShowMain(); });
  platform::MoveTwips(schematic_, 1500, 3000);
  schematic_->show();
  schematic_->raise();
}

void PelliskApp::ShowStructures() {
  if (!structures_) {
    structures_ = new platform::Form(
        "Form8", "Form8", 10185, 3240,
        {{"Command2", Kind::Button, QStringLiteral("退  出"), 6360, 2520, 855, 375}});
    structures_->setAttribute(Qt::WA_DeleteOnClose);
    structures_->SetPicture({}, StructurePicture(QSize(platform::Px(10185), platform::Px(3240))));
    QObject::connect(structures_->Get<QPushButton>("Command2"), &QPushButton::clicked, structures_,
                     [this] {
                       structures_->Unload();
                       main_.ShowMain();
                     });
  }
  platform::MoveTwips(structures_, 1500, 3000);
  structures_->show();
  structures_->raise();
}

shell::SheetWindowProfile PelliskApp::DrawingWindow(std::function<bool()> ready,
                                                    std::function<const Results&()> results) {
  shell::SheetWindowProfile s;
  s.objectName = "Form9";
  s.caption = "水面线图";
  s.widthFactor = 1 / 1.5;
  s.heightFactor = 0.9;
  const shell::SheetBuilder build = [results](draw::Target t) { return BuildProfile(results(), t); };
  // Every page clears the window first, on the printer too.
  s.rows = {shell::SheetItem("浏 览", "comm1", "", "comm1", build, draw::Target::Window, true),
            shell::SetupItem("打 印", "Prin", "设置打印属性", "Comman1C"),
            shell::SheetItem("打 印", "Prin", "打印水面线", "Comm2", build, draw::Target::Printer, true),
            shell::ExitItem("退 出", "Comm3", "", "Comm3")};
  s.ready = std::move(ready);
  s.notReady = kNotComputed;
  return s;
}

void PelliskApp::ShowDrawing() {
  shell::ShowSheetWindow(main_, drawing_, [this] {
    return DrawingWindow([this] { return p_.RunOK == 1; },
                         [this]() -> const Results& { return results_; });
  });
}

}  // namespace backwater_bridges
