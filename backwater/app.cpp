// Quarnel's own commands and hooks: its walk, the computation, one pass of the add-a-level
// tool and the results, help and schematic windows, written against the modal services so
// that a test can script them.
#include "backwater/app.h"

#include <filesystem>

#include "backwater/add_level.h"
#include "backwater/help_text.h"
#include "backwater/profile_drawing.h"
#include "backwater/project_file.h"
#include "backwater/prompts.h"
#include "backwater/report.h"
#include "backwater/schematic.h"
#include "backwater/step.h"
#include "backwater/viewer_pages.h"
#include "backwater/walk.h"
#include "common/messages.h"
#include "platform/program.h"
#include "platform/twips.h"
#include "platform/ui.h"

namespace backwater {

namespace {

using platform::TheUi;

// Shown by the Prin and Clink guards in MakeProfile.
const QString kNotComputed = QString::fromUtf8(common::kNotRun);
// Switched on together once a project exists, in ProjectLoaded.
const QStringList kProjectMenus = {"mEdit", "Link", "mnuSave", "mnuSaveAs"};

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Handed to the RiverApp constructor: the command names for the results and drawing, the messages
// shown after New and Open, and the control names of the drawing window.
RiverSetup Setup() {
  RiverSetup s;
  s.resultsCommand = "Prin";
  s.drawingCommand = "Clink";
  s.newDone = QStringLiteral("文件已新建完毕");
  s.opened = QStringLiteral("文件已打开。");
  s.drawing = {"Form7", "Form7", "游 览", "comm2", "comm3"};
  return s;
}

shell::TitleWindow Title() {
  shell::TitleWindow t;
  t.caption = "程序窗";
  t.width = 9600;
  t.height = 5400;
  t.back = QColor(255, 192, 192);
  t.controls = {{"Label1", platform::Kind::Label, " 天然河道水面线计算", 1200, 1200, 7200, 900,
                 "隶书", 36, false, QColor(255, 192, 128), QColor(0, 0, 192)},
                {"Label2", platform::Kind::Label, "可分或不分主，边槽", 3000, 2700, 3600, 480,
                 "楷体_GB2312", 15.75, false, QColor(0, 255, 255)}};
  // Load: the screen's top-left corner, the screen's width and 0.95 of its height, the two
  // labels one under the other near the middle.
  t.load = [](platform::Form& f) {
    const QSize screen = platform::ScreenTwips();
    const double w = screen.width(), h = screen.height() * 0.95;
    platform::MoveTwips(&f, 0, 0);
    platform::ResizeTwips(&f, w, h);
    // Centred horizontally. On a screen 19200 twips wide, the 7200-wide label starts at (19200 −
    // 7200)/2 = 6000.
    platform::PlaceTwips(f.Control("Label1"), (w - 7200) / 2, h * 0.3, 7200, 900);
    // Its top is 1500 twips below Label1's top, which leaves 600 twips under the 900-tall title.
    platform::PlaceTwips(f.Control("Label2"), (w - 3600) / 2, h * 0.3 + 1500, 3600, 480);
  };
  return t;
}

shell::HelpProfile Help() {
  shell::HelpProfile h;
  h.fileName = kHelpFile;
  h.readName = kHelpReadName;
  // The help text is rebuilt from UsageText each time the profile is made.
  for (const std::string& line : UsageText()) h.text << Q(line);
  h.textWidthFactor = 1;
  h.textHeightFactor = 0.9;
  h.heightFactor = 1;
  h.images.clear();
  h.printCaption = "打 印";
  h.printName = "comm2";
  h.exitCaption = "退 出";
  h.exitName = "comm3";
  h.printSize = 12;
  return h;
}

}  // namespace

shell::Profile QuarnelApp::MakeProfile() {
  shell::Profile p;
  p.name = "Quarnel";
  p.caption = "河道Quarnel";
  p.startup.title = Title();
  p.startup.delay = 1;
  p.startup.after = shell::TitleAfter::UnloadBeforeMain;
  p.menus = shell::FileMenuRows();
  // Rows follow the shell's file rows. The fourth field (mEdit, Text, Help) is a name that
  // disabledAtLoad and Enable use alongside plain command names such as Link.
  p.menus.insert(p.menus.end(), {
      {"文件(&F)", "退出", "Quit", "mFile"},
      {"校对或加高(&E)", "校对", "Data2", "mEdit"},
      {"校对或加高(&E)", "最高级加一级", "Data4", "mEdit"},
      {"运算", "", "Link"},
      {"成果", "浏览或打印计算成果", "Prin", "Text"},
      {"成果", "浏览或打印水面线图", "Clink", "Text"},
      {"帮助", "使用说明", "mnuHelp", "Help"},
      {"帮助", "显示例一示意图", "pict", "Help"},
  });
  p.toolbar = shell::FileToolRows();
  p.toolbar.insert(p.toolbar.end(), {
      {"Pict", "显示例一计算草图", "pict", "Section"},
      {"Data2", "校对输入数据", "Data2"},
      {"Link", "运算", "Link"},
      {"Print", "游览或打印", "Prin"},
      {"mnuHelp", "显示帮助说明书", "mnuHelp"},
  });
  p.disabledAtLoad = {"mEdit", "Link", "Text", "mnuSave", "mnuSaveAs"};
  p.text1Left = 7000;
  // Prin and Clink are paired with the not-computed text.
  p.guards = {{"Prin", kNotComputed}, {"Clink", kNotComputed}};
  p.viewer.objectName = "Form6";
  p.viewer.caption = "浏览打印";
  p.viewer.browseTop = "游 览";
  p.viewer.setupCaption = "设置打印属性";
  // Two pages, basic data and results, each tied to its output file.
  p.viewer.pages = {{"Lone", "Pone", "基本资料", "HD-2A.OUT"}, {"Ltwo", "Ptwo", "计算成果", "HD-2B.OUT"}};
  p.viewer.printSize = 0;  // the page prints set the font name only
  p.help = Help();
  return p;
}

QuarnelApp::QuarnelApp(shell::MainWindow& main)
    : RiverApp(main, Setup(), LoadProjectFile, SaveProjectFile) {
  // Only the schematic command is registered here.
  main_.SetHandler("pict", [this] { ShowSchematic(); });
}

// The commands that need a project are switched on; an opened project has no results yet.
void QuarnelApp::ProjectLoaded(bool opened) {
  main_.Enable(kProjectMenus, true);
  // A freshly opened project has no results_, so its results menu is switched off. After New
  // (opened false) that menu is left as it was.
  if (opened) main_.Enable({"Text"}, false);
}

void QuarnelApp::Walk(Project& work) {
  WalkOptions o;
  o.parent = &main_;
  RunSectionWalk(work, o);
}

// ---- computation

void QuarnelApp::Compute() {
  if (!RequireProject()) return;
  // Cleared first, so every early return below (refusal, stop, failed write) leaves the project
  // marked as not computed.
  p_.RunOK = 0;  // set again only at a completed end
  const Computation c = backwater::Compute(p_);
  if (!c.refusal.empty()) {
    platform::ShowError(Q(c.refusal) + QStringLiteral("，须改正后再运算。"));
    return;
  }
  // Notices are shown even when the computation then stops short.
  for (const std::string& notice : c.notices) TheUi().Message(Q(notice));
  if (!c.completed) {
    TheUi().Message(Q(c.stop));
    return;
  }
  std::string why;
  // Pages go to the program's folder. If the write fails, results_ and the Text menu are left
  // untouched.
  if (!SavePages(std::filesystem::path(platform::ProgramFolder().toStdString()), c.pages, &why)) {
    platform::ShowError(QStringLiteral("成果文件无法写入：") + Q(why));
    return;
  }
  // Results are taken only after the pages are written. The Text menu and RunOK follow, then the
  // closing message.
  results_ = c.results;
  main_.Enable({"Text"}, true);
  p_.RunOK = 1;
  TheUi().Message(Q(c.Closing()));
}

// ---- add-a-level tool

void QuarnelApp::AddOneLevel(Project& work, int* section, Real* height) {
  const QString input = QString::fromUtf8(common::kInputTitle);
  *section = AskWhole(QStringLiteral("输入要加高的断面号数  No="), input, *section, [&work](double v) {
    return Q(SectionProblem(work, static_cast<int>(v)));
  });
  const int s = *section;
  LevelProposal r;
  *height = AskReal(QStringLiteral("输入要加高的高度(单位：米。最好不超过一米)    height="), input,
                    *height, [&work, s, &r](double h) {
                      std::string why;
                      return ProposeLevel(work, s, h, &r, &why) ? QString() : Q(why);
                    });
  const QString at = QStringLiteral("校对第%1断面第%2").arg(s).arg(r.level);
  const QString check = QString::fromUtf8(common::kCheckTitle);
  const Real top = work.Z(s, r.top);
  const Real z = AskReal(at + "级加高后最高级的水位高程(单位:米),=", check, r.z, [top](double v) {
    // The same rule NewLevelProblem applies: strictly above the present top elevation.
    return v > top ? QString() : QStringLiteral("加高后的高程须高于现最高级的 %1").arg(top);
  });
  // Negative widths are refused, and the negated form refuses NaN as well.
  auto width = [](double v) { return v >= 0 ? QString() : QStringLiteral("槽宽不能为负数"); };
  const Real by = AskReal(at + "级提高后最高级的主槽宽度,(框中数值为按下断面比例的默认值,这里可以修改,单位:米)=",
                          check, r.by, width);
  // A single-channel project keeps the proposed side width without asking.
  Real bl = r.bl;
  if (work.IsSplit())
    bl = AskReal(at + "级提高后的边槽宽度:(框中数值为按下断面比例的默认值,这里可以修改.单位:米)=",
                 check, r.bl, width);
  // Changes only the working copy passed in.
  AppendLevel(work, s, z, by, bl);
}

// ---- windows

void QuarnelApp::ShowResults() {
  main_.ShowViewer();
  // The lambda reads results_ when the viewer asks for it, so a later computation's results are
  // the ones shown.
  if (shell::ReportViewer* v = main_.Viewer()) ExtendViewer(*v, [this] { return results_; });
}

draw::Sheet QuarnelApp::ProfileSheet(draw::Target target) const {
  return BuildProfile(results_, target);
}

void QuarnelApp::ShowSchematic() {
  // QPointer becomes null when the window is destroyed, so the window is built again on the next
  // request.
  if (!schematic_) schematic_ = MakeSchematic([this] { main_.ShowMain(); });
  platform::MoveTwips(schematic_, 2500, 500);
  schematic_->show();
  schematic_->raise();
}

}  // namespace backwater
