// The culvert's header dialog: its controls, its Load, and an OK that stores only a whole,
// computable header.
#include "culvert/header_form.h"

#include <QLineEdit>
#include <QPushButton>
#include <limits>
#include <optional>

#include "common/messages.h"
#include "common/numtext.h"
#include "frame/loadtables.h"
#include "platform/fonts.h"
#include "platform/ui.h"
#include "shell/dialogcancel.h"

namespace culvert {
namespace {

using platform::Kind;

const QString kSong = QStringLiteral("宋体");
const QString kAgain = QStringLiteral("补输框");
constexpr double kPromptAt = 4200;

std::vector<platform::Control> Controls() {
  return {
      {"Label1", Kind::Label, "输入(或校对)数据表一", 1320, 120, 3255, 495, kSong, 15.75, false,
       QColor(255, 255, 0)},
      {"Line1", Kind::Line, "", 1320, 480, 3240, 0},
      {"Label2(0)", Kind::Label, "工程名称:", 600, 960, 1335, 300},
      {"Text1", Kind::TextBox, "", 2040, 840, 1935, 495},
      {"Label3(0)", Kind::Label, "最好不超过五个汉字", 4080, 960, 1935, 240, kSong, 9},
      {"Label2(12)", Kind::Label, "箱涵孔数:", 600, 1680, 1335, 300},
      {"Text2", Kind::TextBox, "", 2040, 1560, 1935, 495},
      {"Label3(8)", Kind::Label, "由一孔计起", 4080, 1560, 1335, 240, kSong, 9},
      {"Label4(2)", Kind::Label, "", 4080, 1800, 1935, 240, kSong, 9},
      {"Label2(1)", Kind::Label, "箱涵孔轴线高:", 600, 2280, 1440, 300},
      {"Text3", Kind::TextBox, "", 2040, 2160, 1935, 495},
      {"Label3(1)", Kind::Label, "单位：米:", 4080, 2280, 1335, 240, kSong, 9},
      {"Label2(3)", Kind::Label, "箱涵顶板厚:", 600, 2880, 1440, 300},
      {"Text4", Kind::TextBox, "", 2040, 2760, 1935, 495},
      {"Label3(3)", Kind::Label, "单位：米:", 4080, 2880, 1335, 240, kSong, 9},
      {"Label2(2)", Kind::Label, "箱涵底板厚:", 600, 3480, 1440, 300},
      {"Text5", Kind::TextBox, "", 2040, 3360, 1935, 495},
      {"Label3(2)", Kind::Label, "单位：米:", 4080, 3480, 1335, 240, kSong, 9},
      {"Command1", Kind::Button, "确  定", 1080, 4080, 1215, 495},
      {"Command2", Kind::Button, "取  消", 2880, 4080, 1215, 495},
  };
}

// One value of the header: its box, what the messages call it, the re-entry prompt.
struct Field {
  const char* box;
  const char* missing;  // the message for an empty box
  const char* prompt;   // the re-entry input box's prompt
  const char* bad;      // the message for a value that cannot be used
  const char* huge;     // the message for a number beyond a real
};

const Field kFields[5] = {
    {"Text1", "工程名称未输入", "请补输入工程名称          AA$=",
     "工程名称不能为空，也不能有双引号或换行，请改正。", ""},
    {"Text2", "箱涵孔数未输入", "请补输箱涵孔数(由一计起)          P3=",
     "箱涵孔数应为1至16382之间的整数，请改正。", "箱涵孔数应为1至16382之间的整数，请改正。"},
    {"Text3", "箱涵孔轴线高未输入", "请补输箱涵孔轴线高(单位:米)          HHH1=",
     "箱涵孔轴线高应为大于0的数，请改正。", "箱涵孔轴线高超出实数范围，请改正。"},
    {"Text4", "箱涵顶板厚未输入", "请补输箱涵顶板厚(单位:米)          HHH2=",
     "箱涵顶板厚应为大于0的数（两孔及以上的箱涵可为0，即无顶板），请改正。",
     "箱涵顶板厚超出实数范围，请改正。"},
    {"Text5", "箱涵底板厚未输入", "请补输箱涵底板厚(单位:米)          HHH3=",
     "箱涵底板厚应为大于0的数，请改正。", "箱涵底板厚超出实数范围，请改正。"},
};

QString NumberText(double v) {
  return v == 0 ? QStringLiteral("0") : QString::fromStdString(frame::BoxText(static_cast<Real>(v)));
}

// The header as it is being confirmed: the values read so far, each checked.
struct Header {
  QString name;
  std::optional<Int> cells;
  double lengths[3] = {0, 0, 0};  // HHH1, HHH2, HHH3, as read

  // The value of field f read from a box's text (a leading number, text without one 0).
  void Read(int f, const QString& text) {
    if (f == 0) name = text;
    else if (f == 1) cells = common::RoundHalfEven16(common::Val(text.toStdString()));
    else lengths[f - 2] = common::Val(text.toStdString());
  }
  bool Good(int f) const {
    if (f == 0)
      return !name.isEmpty() && !name.contains('"') && !name.contains('\n') && !name.contains('\r');
    if (f == 1) return cells && *cells >= 1 && *cells <= kMostCells;
    if (f == 3) return lengths[1] >= 0 && !Huge(f);  // 0: no top slab, see OpenTopAlone
    return lengths[f - 2] > 0 && !Huge(f);
  }
  // A box of one cell without its top slab would have no wall that carries.
  bool OpenTopAlone() const { return cells == 1 && lengths[1] == 0; }
  bool Huge(int f) const { return f >= 2 && lengths[f - 2] > std::numeric_limits<Real>::max(); }
  // Why field f cannot be used.
  QString Why(int f) const { return Huge(f) ? kFields[f].huge : kFields[f].bad; }
  QString Shown(int f) const {
    if (f == 0) return name;
    if (f == 1) return QString::number(cells.value_or(0));
    return NumberText(lengths[f - 2]);
  }
};

// Asks for a missing value in the re-entry box until it can be used: a number where one is
// wanted, then a usable value. False when the engineer cancels.
bool AskAgain(Header& h, int f) {
  auto& ui = platform::TheUi();
  QString shown = h.Shown(f);
  for (;;) {
    const auto answer = ui.Input(kFields[f].prompt, kAgain, shown, kPromptAt, kPromptAt);
    if (!answer) return false;
    shown = *answer;
    if (f > 0 && !common::ParseNumber(answer->toStdString())) {
      platform::ShowError(QString::fromUtf8(common::kNotANumber));
      continue;
    }
    h.Read(f, *answer);
    if (h.Good(f)) return true;
    platform::ShowError(h.Why(f));
  }
}

}  // namespace

HeaderForm::HeaderForm(Project& p, QWidget* parent)
    : platform::Form("Form1A", "输入或校对窗口", 6120, 4980, Controls(), parent), p_(p) {
  setFont(platform::MakeFont(kSong, 10.5));
  if (p_.Mode == 1) {
    Get<QLineEdit>("Text2")->setReadOnly(true);
    SetText("Label4(2)", "校对时不能修改");
  }
  SetText("Text1", QString::fromStdString(p_.ProjectName));
  SetText("Text2", QString::number(p_.P3));
  SetText("Text3", NumberText(p_.HHH1));
  SetText("Text4", NumberText(p_.HHH2));
  SetText("Text5", NumberText(p_.HHH3));
  connect(Get<QPushButton>("Command1"), &QPushButton::clicked, this, [this] { Ok(); });
  shell::ConnectCancel(this, "Command2");
}

void HeaderForm::Ok() {
  auto& ui = platform::TheUi();
  Header h;
  // A filled box whose value cannot be used keeps the dialog open at that box.
  for (int f = 0; f < 5; ++f) {
    const QString text = Text(kFields[f].box);
    if (text.isEmpty()) continue;
    h.Read(f, text);
    if (h.Good(f)) continue;
    platform::ShowError(h.Why(f));
    if (auto* box = Get<QLineEdit>(kFields[f].box)) box->setFocus();
    return;
  }
  // An empty box is asked for at once; a cancelled re-entry leaves the dialog open.
  for (int f = 0; f < 5; ++f) {
    if (!Text(kFields[f].box).isEmpty()) continue;
    ui.Message(kFields[f].missing);
    if (!AskAgain(h, f)) return;
    SetText(kFields[f].box, h.Shown(f));
  }
  if (h.OpenTopAlone()) {
    platform::ShowError(kFields[3].bad);
    if (auto* box = Get<QLineEdit>(kFields[3].box)) box->setFocus();
    return;
  }
  p_.ProjectName = h.name.toStdString();
  p_.P3 = *h.cells;
  p_.HHH1 = static_cast<Real>(h.lengths[0]);
  p_.HHH2 = static_cast<Real>(h.lengths[1]);
  p_.HHH3 = static_cast<Real>(h.lengths[2]);
  SetShape(p_);
  Unload(true);
}

}  // namespace culvert
