// The structure dialogs (see structure_dialogs.h), each built from its table of controls.
#include "backwater_bridges/structure_dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "backwater_bridges/window_texts.h"
#include "platform/fonts.h"
#include "platform/ui.h"

namespace backwater_bridges {

namespace {

using backwater::BoxField;
using platform::Control;
using platform::Kind;

// Font family used for the dialog fonts and for the small note labels.
const QString kSong = QStringLiteral("宋体");
const QString kMissing = QStringLiteral("未输入");

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// The name of a box in its empty-box message: the message without "未输入" and what follows.
QString What(const char* message) { return Q(message).left(Q(message).indexOf(kMissing)); }
// The tail of an empty-box message after the marker. The message is expected to contain kMissing:
// for a message of the form name + marker + tail, What gives the name and After gives the tail.
QString After(const char* message) {
  const QString m = Q(message);
  return m.mid(m.indexOf(kMissing) + kMissing.size());
}

// A whole-number box named from the message. The range function returns an empty string when the
// value stands. The tail and the marker are set on the field afterwards.
BoxField Count(const char* message, Int* value, std::function<QString(long)> range) {
  BoxField f = BoxField::OfCount(What(message), value, std::move(range));
  f.trailing = After(message);
  f.missing = kMissing;
  return f;
}

BoxField RealBox(const char* message, Real* value) {
  BoxField f = BoxField::OfReal(What(message), value, After(message));
  f.missing = kMissing;
  return f;
}

// Bounds are inclusive and an empty result means the value stands: v=5 with 0..3 is refused, v=3
// stands.
QString Between(long v, long low, long high) {
  return v < low || v > high ? QStringLiteral("不在 %1 至 %2 之间").arg(low).arg(high) : QString();
}

QString StructureAt(int ii) { return QStringLiteral("第 %1 座栏河建筑物").arg(ii); }

// Command1 runs `ok` and Command2 unloads with false. The form is the connection context, so both
// connections end with the form.
void ConnectButtons(platform::Form* form, std::function<void()> ok) {
  QObject::connect(form->Get<QPushButton>("Command1"), &QPushButton::clicked, form, std::move(ok));
  QObject::connect(form->Get<QPushButton>("Command2"), &QPushButton::clicked, form,
                   [form] { form->Unload(false); });
}

// The box becomes read-only and its note label shows the locked note. Note labels built with empty
// text are filled only here.
void Lock(platform::Form* form, const QString& box, const QString& note) {
  form->Get<QLineEdit>(box)->setReadOnly(true);
  form->SetText(note, Q(text::kLockedNote));
}

// ---------------------------------------------------------------- Form1F

std::vector<Control> CountsControls() {
  return {{"Label1", Kind::Label, Q(text::kCountsTitle), 960, 120, 4600, 420, kSong, 15.75},
          {"Label2(1)", Kind::Label, Q(text::kK4Label), 240, 840, 2500, 300},
          {"Text1", Kind::TextBox, "", 2820, 780, 1215, 375},
          {"Label4(1)", Kind::Label, "", 4140, 840, 2000, 300, kSong, 9},
          {"Label2(2)", Kind::Label, Q(text::kMCCLabel), 240, 1500, 2500, 300},
          {"Text2", Kind::TextBox, "", 2820, 1440, 1215, 375},
          {"Label3(2)", Kind::Label, Q(text::kMCCNote), 4140, 1380, 2000, 240, kSong, 9},
          {"Label4(2)", Kind::Label, "", 4140, 1620, 2000, 240, kSong, 9},
          {"Command1", Kind::Button, "确  定", 1200, 2220, 1215, 420},
          {"Command2", Kind::Button, "取  消", 3600, 2220, 1215, 420}};
}

// ---------------------------------------------------------------- Form1G

// Rows of the structure table: label, box and note, the notes of the coefficients on
// several lines.
struct GRow {
  const char* label;
  const char* box;
  double y, noteHeight;
  const char* note;
};

// Rows are numbered k+1 in the control names Label2(n) and Label3(n), and only the second row (k
// == 1) is a combo box. Label4(3) sits 420 below the span-count row, under Text4, which is the box
// Lock pairs it with.
std::vector<Control> StructureControls(int ii) {
  std::vector<Control> c = {
      {"Label1", Kind::Label, Q(text::kStructureTitle1) + QString::number(ii) + Q(text::kStructureTitle2),
       1500, 120, 6600, 480, kSong, 18, true}};
  const GRow rows[] = {{text::kN4Label, "Text1", 840, 300, ""},
                       {text::kKindLabel, "Combo1", 1440, 300, text::kKindNote},
                       {text::kMMLabel, "Text2", 2040, 780, text::kMMNote},
                       {text::kEE1Label, "Text3", 2940, 960, text::kEE1Note},
                       {text::kCCLabel, "Text4", 4020, 480, text::kCCNote}};
  for (int k = 0; k < 5; ++k) {
    const GRow& r = rows[k];
    const QString n = QString::number(k + 1);
    c.push_back({"Label2(" + n + ")", Kind::Label, Q(r.label), 240, r.y + 60, 3100, 300});
    c.push_back({r.box, k == 1 ? Kind::ComboBox : Kind::TextBox, "", 3360, r.y, 1335, 375});
    c.push_back({"Label3(" + n + ")", Kind::Label, Q(r.note), 4860, r.y, 4080, r.noteHeight, kSong, 9});
  }
  c.push_back({"Label4(3)", Kind::Label, "", 3360, 4020 + 420, 1500, 240, kSong, 9});
  c.push_back({"Command1", Kind::Button, "确  定", 2400, 4620, 1215, 420});
  c.push_back({"Command2", Kind::Button, "取  消", 5400, 4620, 1215, 420});
  return c;
}

}  // namespace

// The same SpanWidthProblem the file reader uses, so the dialog and the file refuse the same
// widths. The value is first narrowed to Real.
QString SpanWidthRefusal(int ii, int c, double v) {
  return QString::fromStdString(SpanWidthProblem(ii, c, static_cast<Real>(v)));
}

backwater::DialogStyle PelliskStyle() {
  backwater::DialogStyle s;
  s.missing = kMissing;
  s.fillOnRetry = false;
  s.reachNumberHeadRight = QStringLiteral("断面      号I");
  s.levelHeadRight = QStringLiteral("Z(J)  米");
  s.minTop = 2;
  s.levelWidthNeeded = true;
  s.headingSize = 14.25;
  return s;
}

// In mode 1 both count boxes are locked and prefilled from the project's current values through
// the same fields Ok stores into.
StructureCountsDialog::StructureCountsDialog(Project& p, QWidget* parent)
    : platform::Form("Form1F", Q(text::kDialogCaption), 6345, 2850, CountsControls(), parent),
      p_(p) {
  setFont(platform::MakeFont(kSong, 10.5));
  if (p_.Mode == 1) {
    Lock(this, "Text1", "Label4(1)");
    Lock(this, "Text2", "Label4(2)");
    const auto fields = Fields();
    SetText("Text1", backwater::BoxText(fields[0]));
    SetText("Text2", backwater::BoxText(fields[1]));
  }
  ConnectButtons(this, [this] { Ok(); });
}

// The fields are rebuilt on each call and point into p_, so storing a box writes the project
// directly. Each count only has to be 0 or more; the pair is checked later in Ok.
std::vector<BoxField> StructureCountsDialog::Fields() {
  auto notNegative = [](long v) { return v < 0 ? QStringLiteral("不能为负数") : QString(); };
  return {Count(text::kK4Missing, &p_.K4, notNegative),
          Count(text::kMCCMissing, &p_.MCC, notNegative)};
}

// Retry ends as 1 when either box fails or the pair is refused. The pair is checked only when both
// boxes were stored, so a single bad box gives one message. The form unloads in every case.
void StructureCountsDialog::Ok() {
  const auto fields = Fields();
  p_.Retry = 0;
  if (!backwater::StoreBox(fields[0], Text("Text1"))) p_.Retry = 1;
  if (!backwater::StoreBox(fields[1], Text("Text2"))) p_.Retry = 1;
  const std::string problem = StructureCountsProblem(p_.K4, p_.MCC);
  if (p_.Retry == 0 && !problem.empty()) {
    platform::TheUi().Message(QString::fromStdString(problem) + QStringLiteral("，请改正！"));
    p_.Retry = 1;
  }
  Unload(true);
}

// The list holds only the bridge and weir types and starts with no selection, so Ok can detect
// that no type was picked.
StructureDialog::StructureDialog(Project& p, int ii, QWidget* parent)
    : platform::Form("Form1G", Q(text::kDialogCaption), 9165, 5145, StructureControls(ii), parent),
      p_(p),
      ii_(ii) {
  setFont(platform::MakeFont(kSong, 10.5));
  auto* combo = Get<QComboBox>("Combo1");
  combo->setEditable(false);  // the type is picked from the list, never typed
  combo->addItems({QString::fromStdString(kBridgeKind), QString::fromStdString(kWeirKind)});
  combo->setCurrentIndex(-1);
  if (p_.Mode == 1) {
    Lock(this, "Text4", "Label4(3)");
    const auto fields = Fields();
    SetText("Text1", backwater::BoxText(fields[0]));
    SetText("Text2", backwater::BoxText(fields[1]));
    SetText("Text3", backwater::BoxText(fields[2]));
    SetText("Text4", backwater::BoxText(fields[3]));
    const QString kind = QString::fromStdString(p_.Kind[ii_]);
    // Adding the type read from the file lets findText select it. An empty type leaves findText at
    // -1 and the combo without a selection.
    if (!kind.isEmpty() && combo->findText(kind) < 0) combo->addItem(kind);  // a type read from a file
    combo->setCurrentIndex(combo->findText(kind));
  }
  ConnectButtons(this, [this] { Ok(); });
}

std::vector<BoxField> StructureDialog::Fields() {
  const long n = p_.N, mcc = p_.MCC;
  const QString at = StructureAt(ii_);
  std::vector<BoxField> f = {
      Count(text::kN4Missing, &p_.N4[ii_], {}), RealBox(text::kMMMissing, &p_.MM[ii_]),
      RealBox(text::kEE1Missing, &p_.EE1[ii_]),
      Count(text::kCCMissing, &p_.CC[ii_], [mcc](long v) { return Between(v, 0, mcc); })};
  // The section number may run from 0 to N: with N=10, a value of 12 is refused with the structure
  // named.
  f[0].refuse = [at, n](double v) {
    return v < 0 || v > n ? at + QStringLiteral("所在的断面号 %1 不在 0 至 N=%2 之间").arg(v).arg(n)
                          : QString();
  };
  // Each coefficient checked on its own: the other one passed as 0, which always stands.
  const int ii = ii_;
  f[1].refuse = [ii](double v) {
    return QString::fromStdString(CoefficientsProblem(ii, static_cast<Real>(v), 0));
  };
  f[2].refuse = [ii](double v) {
    return QString::fromStdString(CoefficientsProblem(ii, 0, static_cast<Real>(v)));
  };
  // In mode 0 the span count must be at least 1, tighter than the 0..MCC range given to Count
  // above. Both checks apply.
  if (p_.Mode == 0)  // the check walk locks the span count
    f[3].refuse = [at, mcc](double v) {
      return v < 1 || v > mcc ? at + QStringLiteral("的跨数 %1 须在 1 至 MCC=%2 之间").arg(v).arg(mcc)
                              : QString();
    };
  return f;
}

// Every box is tried even after an earlier failure, so each valid value is stored. A missing type
// sets Retry but still lets the coefficient and span boxes be read.
void StructureDialog::Ok() {
  const auto fields = Fields();
  p_.Retry = 0;
  if (!backwater::StoreBox(fields[0], Text("Text1"))) p_.Retry = 1;
  const auto* combo = Get<QComboBox>("Combo1");
  if (combo->currentIndex() < 0) {
    platform::TheUi().Message(Q(text::kKindMissing));
    p_.Retry = 1;
  } else {
    p_.Kind[ii_] = combo->currentText().toStdString();
  }
  const char* boxes[] = {"Text2", "Text3", "Text4"};
  for (int k = 0; k < 3; ++k)
    if (!backwater::StoreBox(fields[k + 1], Text(boxes[k]))) p_.Retry = 1;
  Unload(true);
}

std::unique_ptr<backwater::TableDialog> MakeSpans(Project& p, int ii, QWidget* parent) {
  backwater::TableSpec s;
  s.name = "Form1H";
  s.caption = Q(text::kDialogCaption);
  s.heading = Q(text::kSpansTitle1) + QString::number(ii) + Q(text::kSpansTitle2);
  s.headingName = "Label4";
  s.width = 9630;
  s.height = 7455;
  s.first = 1;
  // One row per span up to kDialogSpans, plus one: CC=4 gives 5 rows. Spans beyond kDialogSpans
  // get no row.
  s.rows = std::min<int>(p.CC[ii], kDialogSpans) + 1;
  s.perHalf = 15;
  s.top = 1080;
  s.pitch = 360;
  s.halfWidth = 4700;
  s.buttonsBelow = true;
  s.numberHead = Q(text::kSpanHead1) + "\n" + Q(text::kSpanHead2);
  s.fill = p.Mode == 1;
  s.missing = kMissing;
  s.headingSize = 15.75;
  s.headingBold = true;
  // Makes a field factory for span number c, bound to (p.*t)(ii, c). The project is captured by
  // reference, so it must outlive the dialog. Only the width column gets a refusal.
  auto span = [&p, ii](const char* message, backwater::LevelTable Project::*t, bool width) {
    return [&p, ii, message, t, width](int c) {
      BoxField f = BoxField::OfReal(Q(text::kSpanMissing1) + QString::number(c) + What(message),
                                    &(p.*t)(ii, c));
      if (width) f.refuse = [ii, c](double v) { return SpanWidthRefusal(ii, c, v); };
      return f;
    };
  };
  s.columns = {{"Text0", Q(text::kWidthHead1), Q(text::kWidthHead2), 1100, false, 1,
                span(text::kWidthMissing, &Project::B, true)},
               {"Text1", Q(text::kBottomHead1), Q(text::kBottomHead2), 2300, false, 1,
                span(text::kBottomMissing, &Project::D, false)}};
  return std::make_unique<backwater::TableDialog>(s, p.Retry, parent);
}

}  // namespace backwater_bridges
