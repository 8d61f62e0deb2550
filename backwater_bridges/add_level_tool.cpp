// One pass of Pellisk's add-a-level tool: a new level above the top of a chosen section, the
// extended and old values shown on the dark-blue main window while the engineer answers (the
// backwater programs' shared tool then writes the whole project, structure records included,
// and reads it back).
#include "backwater/add_level.h"
#include "backwater/prompts.h"
#include "backwater_bridges/app.h"
#include "backwater_bridges/window_texts.h"
#include "common/messages.h"
#include "common/numtext.h"
#include "platform/ui.h"

namespace backwater_bridges {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(const char* s) { return QString::fromUtf8(s); }
// A number in the print form: a blank for the sign, the short form, a blank.
QString N(double v) { return Q(common::PrintNum(v)); }

const QString kInput = QString::fromUtf8(common::kInputTitle);
const QString kCheck = QString::fromUtf8(common::kCheckTitle);

QString NotNegative(double v) { return v >= 0 ? QString() : QStringLiteral("槽宽不能为负数"); }

}  // namespace

// The main window as the tool leaves it: dark blue, white text of size 10, and the lines it
// shows from 10000 units down.
class AddLevelScreen {
 public:
  explicit AddLevelScreen(platform::Canvas& c) : c_(c) {
    c_.BackColor = QColor(0, 0, 128);
    c_.ForeColor = Qt::white;
    c_.FontSize = 10;
  }
  void Clear(double toolbarUnits) {
    c_.Cls();
    c_.ScaleTwips();
    c_.SetScale(0, 0, c_.ScaleWidth() / 0.6749997, c_.ScaleHeight() / 0.5083337);
    c_.ForeColor = Qt::white;
    c_.CurrentX = 0;
    c_.CurrentY = 10000 - toolbarUnits;
  }
  void Line(const QString& text) { c_.Print(text); }

 private:
  platform::Canvas& c_;
};

// One pass: the section and height, the actual widths, then the elevation and widths checked
// against the old top level; the new level joins the working copy.
void PelliskApp::AddOneLevel(Project& work, int* section, Real* height) {
  AddLevelScreen screen(main_.Page());
  const double toolbar = main_.profile().toolbarHeight / 0.5083337;
  screen.Clear(toolbar);
  *section = backwater::AskWhole(QStringLiteral("输入要加高的断面号数  No="), kInput, *section,
                                 [&work](double v) {
                                   return Q(backwater::SectionProblem(work, static_cast<int>(v)));
                                 });
  const int s = *section;
  backwater::LevelProposal r;
  *height = backwater::AskReal(QStringLiteral("输入要加高的高度(单位：米。最好不超过一米)    height="),
                               kInput, *height, [&work, s, &r](double h) {
                                 std::string why;
                                 return backwater::ProposeLevel(work, s, h, &r, &why) ? QString() : Q(why);
                               });
  Real by = r.by, bl = r.bl, z = r.z;
  screen.Clear(toolbar);
  screen.Line(Q(text::kMainWidthLine) + N(by) + Q(text::kMetre));
  by = backwater::AskReal(Q(text::kMainWidthPrompt), kInput, by, NotNegative);
  if (work.IsSplit()) {
    screen.Clear(toolbar);
    screen.Line(Q(text::kSideWidthLine) + N(bl) + Q(text::kMetre));
    bl = backwater::AskReal(Q(text::kSideWidthPrompt), kInput, bl, NotNegative);
  }
  const QString at = Q(text::kAt1) + N(s) + Q(text::kAt2);
  const Real top = work.Z(s, r.top);
  screen.Clear(toolbar);
  screen.Line(Q(text::kCheckHeightHead1) + N(s) + Q(text::kCheckHeightHead2));
  screen.Line(at + N(work.M[s]) + Q(text::kOldHeight) + N(top));
  screen.Line(at + N(r.level) + Q(text::kNewHeight) + N(z));
  z = backwater::AskReal(Q(text::kCheckHeightPrompt), kCheck, z, [top](double v) {
    return v > top ? QString() : QStringLiteral("加高后的高程须高于现最高级的 %1").arg(top);
  });
  screen.Clear(toolbar);
  screen.Line(Q(text::kCheckHeightHead1) + N(s) + Q(text::kCheckMainHead2));
  screen.Line(at + N(work.M[s]) + Q(text::kOldMainWidth) + N(work.BY(s, r.top)));
  screen.Line(at + N(r.level) + Q(text::kNewMainWidth) + N(by));
  by = backwater::AskReal(Q(text::kCheckMainPrompt), kCheck, by, NotNegative);
  if (work.IsSplit()) {
    screen.Clear(toolbar);
    screen.Line(Q(text::kCheckHeightHead1) + N(s) + Q(text::kCheckSideHead2));
    bl = backwater::AskReal(Q(text::kCheckSidePrompt), kCheck, bl, NotNegative);
  }
  backwater::AppendLevel(work, s, z, by, bl);
}

// Reading the project back, or leaving the tool, erases the lines the tool showed.
void PelliskApp::ClearToolLines() { main_.Page().Cls(); }

}  // namespace backwater_bridges
