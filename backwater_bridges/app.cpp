// Pellisk's own commands and hooks: its walk, the computation with its warnings, and the
// results, help, schematic and structure-picture windows, written against the modal services
// so that a test can script them (its add-a-level pass is in add_level_tool.cpp).
#include "backwater_bridges/app.h"

#include <QAction>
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

// The title that the warning messages carry.
const QString kInfo = QString::fromUtf8(common::kInfoTitle);
const QString kNotComputed = QString::fromUtf8(common::kNotRun);
// The font of the title and schematic labels and of the main-window lines.
const QString kSong = QStringLiteral("宋体");

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(const char* s) { return QString::fromUtf8(s); }

// Names the results and drawing commands and supplies the messages shown after New and after
// opening a file.
backwater::RiverSetup Setup() {
  backwater::RiverSetup s;
  s.resultsCommand = "Print";
  s.drawingCommand = "Pic";
  s.newDone = Q(text::kNewDone);
  s.newDoneTitle = kInfo;
  s.opened = Q(text::kOpened);
  // The profile drawing window Form9 "水面线图".
  s.drawing = {"Form9", "水面线图", "浏 览", "Comm2", "Comm3"};
  return s;
}

// The title window and its three labels, placed and sized in twips at (1500, 3000).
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
  // The help window shows text only.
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
  // The picture ignores the name it is given and is drawn at the pixel size asked for.
  s.picture = [](const QString&, QSize px) { return ExampleTwoPicture(px); };
  return s;
}

}  // namespace

// The rows are appended after the shell's file-menu rows and file-toolbar rows.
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
  // The same divisors that MainLine and the add-a-level screen apply to the canvas scale.
  p.scaleWidth = 8130 / 0.6749997;
  p.scaleHeight = 6165 / 0.5083337;
  // Print and Pic each carry the not-run message.
  p.guards = {{"Print", kNotComputed}, {"Pic", kNotComputed}};
  p.viewer.objectName = "Form6";
  p.viewer.caption = "浏览打印";
  p.viewer.browseTop = "游 览";
  p.viewer.setupCaption = "设置打印属性";
  // ShowResults and ExtendViewer use these item names. The order gives the page indices: Ltwo/Ptwo
  // is 1, and Lthree/Pthree is 2.
  p.viewer.pages = {{"Lone", "Pone", "基本资料", "HD-2A.OUT"},
                    {"Ltwo", "Ptwo", "回水位成果", "HD-2B.OUT"},
                    {"Lthree", "Pthree", "桥或陂壅水成果", "HD-2C.OUT"}};
  p.viewer.printSize = 12;
  p.help = Help();
  p.schematicCommand = "Pict";
  p.schematicAt = QPointF(1500, 3000);
  return p;
}

PelliskApp::PelliskApp(shell::MainWindow& main)
    : RiverApp(main, Setup(), backwater_bridges::LoadProjectFile,
               backwater_bridges::SaveProjectFile) {
  main_.SetHandler("Pict", [this] { ShowSchematic(); });
  main_.SetHandler("Pict2", [this] { ShowStructures(); });
}

// Before the schematic has first been shown, there is nothing to close.
void PelliskApp::CloseSchematic() {
  if (schematic_) schematic_->close();
}

void PelliskApp::Walk(Project& work) {
  RunWalk(work, [this] { CloseSchematic(); }, &main_);
}

// ---- the computation

// One line of text in the main window at its line position (8100 units from the top), the
// window's earlier text cleared first when asked.
void PelliskApp::MainLine(const QString& line, bool clear) {
  // The scale is set again on every call, because the add-a-level tool also rescales this canvas.
  platform::Canvas& c = main_.Page();
  if (clear) c.Cls();
  c.ScaleTwips();
  c.SetScale(0, 0, c.ScaleWidth() / 0.6749997, c.ScaleHeight() / 0.5083337);
  c.FontName = kSong;
  c.FontSize = 10;
  c.CurrentX = 0;
  // The line position is measured below the toolbar. With a toolbar height of 0 the line stands at
  // 8100; a taller toolbar moves the position up by its height in scaled units.
  c.CurrentY = 8100 - main_.profile().toolbarHeight / 0.5083337;
  c.Print(line);
}

// Each trial level outside a table: its line in the main window, then its message.
void PelliskApp::ShowWarnings(const Computation& c) {
  // Each warning clears the window first. Only the current warning's line is left while its
  // message waits for OK.
  for (const RangeWarning& w : c.warnings) {
    MainLine(Q(WarningWindowLine(w)), true);
    TheUi().Message(Q(WarningMessage(w)), platform::OkOnly, platform::Information, kInfo);
  }
}

void PelliskApp::Compute() {
  if (!RequireProject()) return;
  // A refused, failed or unwritten run therefore leaves RunOK at 0, while results_ still holds the
  // last completed results.
  p_.RunOK = 0;  // set again only at a completed end
  const Computation c = backwater_bridges::Compute(p_);
  ShowWarnings(c);
  if (!c.ok) {
    // A refused run adds the request to correct the data before computing again.
    platform::ShowError(Q(c.message) +
                        (c.refused ? QStringLiteral("，须改正后再运算。") : QString()));
    return;
  }
  std::string why;
  const std::filesystem::path folder(platform::ProgramFolder().toStdString());
  // The pages are written to the program folder before anything is kept. A write failure leaves
  // results_ as it was.
  if (!WritePages(folder, MakePages(p_, c.results), &why)) {
    platform::ShowError(QStringLiteral("成果文件无法写入：") + Q(why));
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
  // A missing viewer, or a page-1 caption already ending in a backquote, means there is nothing to
  // add. The second case keeps the items from being rewired on every showing.
  if (v == nullptr || v->MenuItem("Pone")->text().endsWith('`')) return;
  v->Box()->setReadOnly(false);  // the page may be edited; a print loads it afresh
  v->MenuItem("Pone")->setText(QStringLiteral("基本资料`"));
  v->MenuItem("Ptwo")->setText(QStringLiteral("计算成果"));
  // The page-2 rule reads results_ at the moment of the command, so a later computation changes
  // the answer without rewiring.
  backwater::GuardPage(
      *v, 1, "Ltwo", "Ptwo",
      [this] { return backwater::HasSecondPage(results_.N, results_.MN); },
      Q(text::kPage2Short), Q(text::kPage2ShortPrint));
  // Page index 2 exists only when the last completed results hold structures.
  backwater::GuardPage(
      *v, 2, "Lthree", "Pthree", [this] { return results_.structures; }, Q(text::kPage3Empty),
      Q(text::kPage3EmptyPrint));
}

void PelliskApp::ShowSchematic() {
  // Made on first use and kept afterwards. Its callback brings the main window back.
  if (!schematic_) schematic_ = new backwater::SchematicWindow(ExampleSchematic(), [this] { main_.ShowMain(); });
  platform::MoveTwips(schematic_, 1500, 3000);
  schematic_->show();
  schematic_->raise();
}

void PelliskApp::ShowStructures() {
  if (!structures_) {
    // The form is 10185 by 3240 twips, and its picture is drawn at that size in pixels.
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
  // Placed at the same twip position as the schematic and title windows.
  platform::MoveTwips(structures_, 1500, 3000);
  structures_->show();
  structures_->raise();
}

draw::Sheet PelliskApp::ProfileSheet(draw::Target target) const {
  // Drawn from the last completed results, not from the project being edited.
  return backwater_bridges::BuildProfile(results_, target);
}

}  // namespace backwater_bridges
