// The frame's data-entry windows: the header dialog and the four member load tables, built
// from their control tables; OK of a load table hands its boxes to the load-table core.
#include "frame/forms.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/numtext.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/ui.h"

namespace frame {
namespace {

using platform::Control;
using platform::Kind;

// Title band colours: kCyan fills the column table's and the right cantilever's title, kLightCyan
// the beam table's and the left cantilever's.
const QColor kCyan(0, 255, 255);
const QColor kLightCyan(192, 255, 255);
const QString kSong = QStringLiteral("宋体");

// Boxes are named from 1 (Text1, Text2, ...), while Texts vectors are indexed from 0, so box i
// always pairs with texts[i - 1].
QString Box(int i) { return QStringLiteral("Text%1").arg(i); }

// Copies any iterable of strings, such as a stored member's values, into the vector that
// LoadForm::Show takes.
template <class Array>
LoadForm::Texts ToTexts(const Array& a) {
  return LoadForm::Texts(a.begin(), a.end());
}

// Copies at most n texts into a fixed-size Boxes; extra texts are dropped and missing ones keep
// what Boxes<n> holds when constructed. For example, 11 texts into Boxes<19> leave entries 11 to
// 18 untouched.
template <size_t n>
Boxes<n> ToBoxes(const LoadForm::Texts& t) {
  Boxes<n> b;
  for (size_t i = 0; i < n && i < t.size(); ++i) b[i] = t[i];
  return b;
}

// The rows of a table laid out in a frame: symbol label and box, position label and box,
// and the row caption at the right. Row r sits at y0 + r·pitch inside the frame.
void AddRowsRight(std::vector<Control>& c, const std::vector<LoadRow>& rows, double y0,
                  double pitch, double fontSize) {
  // Control names carry the row index r, so each row's labels get distinct names within the form.
  for (size_t r = 0; r < rows.size(); ++r) {
    const LoadRow& row = rows[r];
    // For the beam table (y0 = 330, pitch = 600), row 10 sits at 330 + 6000 = 6330, inside
    // Frame1's height of 6780.
    const double y = y0 + pitch * r;
    const QString n = QString::number(r);
    c.push_back({"Label2(" + n + ")", Kind::Label, row.loadLabel, 60, y, 300, 270, kSong, fontSize,
                 false, {}, {}, false, "Frame1"});
    c.push_back({Box(row.loadBox), Kind::TextBox, "", 360, y, 660, 270, {}, 0, false, {}, {}, false,
                 "Frame1"});
    // A posBox of 0 means the row has no position, so the "A=" label and its box are skipped; the
    // caption keeps its fixed x of 2010 either way.
    if (row.posBox) {
      c.push_back({"Label3(" + n + ")", Kind::Label, "A=", 1060, y, 300, 270, kSong, fontSize, false,
                   {}, {}, false, "Frame1"});
      c.push_back({Box(row.posBox), Kind::TextBox, "", 1360, y, 600, 270, {}, 0, false, {}, {},
                   false, "Frame1"});
    }
    c.push_back({"Label1(" + n + ")", Kind::Label, row.caption, 2010, y, 860, 270, kSong, fontSize,
                 false, {}, {}, false, "Frame1"});
  }
}

// --- the tables' rows ---

const std::vector<LoadRow>& BeamRows() {
  // Built once and returned by reference, because LoadForm copies the rows and FaultText looks
  // boxes up in them. The eleven rows number boxes 1 to 19, which matches the 19 boxes
  // MakeBeamTable passes to LoadForm.
  static const std::vector<LoadRow> rows = {
      {"均布荷载", "q=", 1, 0},  {"局部均布", "q=", 2, 3},  {"局部均布", "q=", 4, 5},
      {"三角荷载", "q=", 6, 0},  {"三角荷载", "q=", 7, 0},  {"弯曲荷载", "M=", 8, 9},
      {"集中(一)", "p=", 10, 11}, {"集中(二)", "p=", 12, 13}, {"集中(三)", "p=", 14, 15},
      {"集中(四)", "p=", 16, 17}, {"集中(五)", "p=", 18, 19}};
  return rows;
}

// Seven rows over boxes 1 to 11; the count must match the seven y positions in MakeColumnTable's
// ys array, which is indexed by row.
const std::vector<LoadRow>& ColumnRows() {
  static const std::vector<LoadRow> rows = {
      {"均布荷载", "q=", 1, 0},         {"三角荷载(上)", "q=", 2, 0},
      {"三角荷载(下)", "q=", 3, 0},     {"弯曲荷载", "M=", 4, 5},
      {"集中荷载(一)", "P=", 6, 7},     {"集中荷载(二)", "P=", 8, 9},
      {"集中荷载(三)", "P=", 10, 11}};
  return rows;
}

// Four rows over boxes 1 to 6, the 6 that MakeCantileverForm passes as the box count.
const std::vector<LoadRow>& CantileverRows() {
  static const std::vector<LoadRow> rows = {
      {"均布荷载", "q=", 1, 0}, {"局部荷载", "q=", 2, 3}, {"三角荷载", "q=", 4, 0},
      {"集中荷载", "P=", 5, 6}};
  return rows;
}

// A title label across the top of a table: its text centred on the band's height.
void CentreTitle(platform::Form& f, const QString& name) {
  // A missing label is skipped. The text is left-aligned horizontally and centred only vertically.
  if (auto* l = f.Get<QLabel>(name)) l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void SetImage(platform::Form& f, const QString& name, const std::function<QImage(QSize)>& draw) {
  // The picture is drawn at the control's current size; if no such control exists, no picture is
  // set.
  if (QWidget* w = f.Control(name)) f.SetPicture(name, draw(w->size()));
}

}  // namespace

// ---------------------------------------------------------------- Form1A

HeaderForm::HeaderForm(Project& p, QWidget* parent)
    : platform::Form(
          "Form1A", "输入或校对窗口", 6120, 4800,
          {
              {"Label1", Kind::Label, "输入(或校对)数据表", 1320, 120, 2895, 495, kSong, 15.75},
              {"Line1", Kind::Line, "", 1320, 480, 2880, 0},
              {"Label2(0)", Kind::Label, "工程名称:", 840, 960, 1200, 300},
              {"Text1", Kind::TextBox, "", 2040, 840, 1935, 495},
              {"Label3(0)", Kind::Label, "最好不超过五个汉字", 4080, 960, 2000, 300, kSong, 9},
              {"Label2(13)", Kind::Label, "框架层数:", 840, 1800, 1200, 300},
              {"Text2", Kind::TextBox, "", 2040, 1680, 1935, 495},
              {"Label3(8)", Kind::Label, "由一层计起", 4080, 1680, 2000, 240, kSong, 9},
              {"Label4(2)", Kind::Label, "", 4080, 1920, 2000, 240, kSong, 9},
              {"Label2(12)", Kind::Label, "框架柱排数:", 840, 2640, 1200, 300},
              {"Text3", Kind::TextBox, "", 2040, 2520, 1935, 495},
              {"Label3(7)", Kind::Label, "由一计起", 4080, 2520, 2000, 240, kSong, 9},
              {"Label4(3)", Kind::Label, "", 4080, 2760, 2000, 240, kSong, 9},
              {"Label2(1)", Kind::Label, "悬臂梁条数:", 840, 3480, 1200, 300},
              {"Text4", Kind::TextBox, "", 2040, 3360, 1935, 495},
              {"Label3(1)", Kind::Label, "若无悬臂,可置空或填零", 4080, 3360, 2000, 240, kSong, 9},
              {"Label4(4)", Kind::Label, "", 4080, 3600, 2000, 240, kSong, 9},
              {"Command1", Kind::Button, "确  定", 720, 4200, 1215, 495},
              {"Command2", Kind::Button, "取  消", 2880, 4200, 1215, 495},
          },
          parent),
      p_(p) {
  // The font is set after the base constructor has built every control, so it applies to the whole
  // window.
  setFont(platform::MakeFont(kSong, 10.5));
  // Load: in check mode the counts, which sized the tables, cannot be changed.
  if (p_.Mode == 1) {
    // One index serves both the boxes Text2 to Text4 and the notes Label4(2) to Label4(4) beside
    // them.
    for (int i = 2; i <= 4; ++i) {
      Get<QLineEdit>(Box(i))->setReadOnly(true);
      SetText(QStringLiteral("Label4(%1)").arg(i), "校对时不能修改");
    }
  }
  // The boxes are filled from the project in both modes, so in check mode the locked counts still
  // show their current values.
  SetText("Text1", QString::fromStdString(p_.ProjectName));
  SetText("Text2", QString::number(p_.N));
  SetText("Text3", QString::number(p_.P));
  SetText("Text4", QString::number(p_.NC));
  connect(Get<QPushButton>("Command1"), &QPushButton::clicked, this, [this] { Ok(); });
  connect(Get<QPushButton>("Command2"), &QPushButton::clicked, this, [this] { Unload(false); });
}

void HeaderForm::Ok() {
  auto& ui = platform::TheUi();
  const QString name = Text("Text1");
  // The name is stored before any check, so it is kept even when the form is refused below.
  p_.ProjectName = name.toStdString();
  // A count is the leading number of its box rounded half to even. Storeys and column
  // rows must be at least 1 (an empty box has its own message), cantilevers at least 0;
  // a count beyond the tables' size is refused.
  bool countsFit = true;
  // A box counts only if its rounded value exists and is at least `least`; otherwise it yields 0.
  // With half-to-even rounding, "2.5" gives 2 and "3.5" gives 4. An empty box gives 0 without
  // clearing countsFit, so Text2 and Text3 are reported by the missing-box messages instead, and
  // an empty Text4 simply means no cantilevers.
  auto count = [&](const QString& box, int least) -> Int {
    const auto v = common::RoundHalfEven16(common::Val(Text(box).toStdString()));
    const bool fits = v && *v >= least;
    if (!fits && !Text(box).isEmpty()) countsFit = false;
    return fits ? *v : 0;
  };
  p_.N = count("Text2", 1);
  p_.P = count("Text3", 1);
  p_.NC = count("Text4", 0);
  // The product is widened to long before multiplying so it cannot overflow. For example, 200
  // storeys times 200 column rows gives 40000 nodes, which is refused.
  if (static_cast<long>(p_.N) * p_.P > 32767) countsFit = false;
  // Retry is cleared and then set by each failed check, so every applicable message is shown
  // rather than only the first.
  p_.Retry = 0;
  const std::pair<const char*, const char*> required[] = {
      {"Text1", "工程名称未输入"}, {"Text2", "框架层数未输入"}, {"Text3", "框架立柱数未输入"}};
  for (const auto& [box, missing] : required) {
    if (!Text(box).isEmpty()) continue;
    ui.Message(missing);
    p_.Retry = 1;
  }
  // The project file keeps the name between double quotes on one line.
  if (name.contains('"') || name.contains('\n') || name.contains('\r')) {
    platform::ShowError(QStringLiteral("工程名称中不能有双引号或换行"));
    p_.Retry = 1;
  }
  if (!countsFit) {
    platform::ShowError(
        QStringLiteral("框架层数和柱排数应为正整数，悬臂梁条数应为0或正整数，节点总数不能超过32767"));
    p_.Retry = 1;
  }
  // The form unloads even when a check failed; Retry = 1 is the only record that the input was
  // refused.
  Unload(true);
}

// ---------------------------------------------------------------- load tables

LoadForm::LoadForm(const QString& objectName, const QString& caption, double wTwips,
                   double hTwips, const std::vector<platform::Control>& controls, std::vector<LoadRow> rows,
                   int boxes, Check check, Confirm confirm, QWidget* parent)
    : platform::Form(objectName, caption, wTwips, hTwips, controls, parent),
      rows_(std::move(rows)),
      boxes_(boxes),
      check_(std::move(check)),
      confirm_(std::move(confirm)) {
  setFont(platform::MakeFont(kSong, 10.5));
  connect(Get<QPushButton>("Command1"), &QPushButton::clicked, this, [this] { Ok(); });
}

void LoadForm::Show(const Texts& texts) {
  // At most boxes_ boxes are filled. If fewer texts are given, the remaining boxes keep their
  // text; texts beyond boxes_ are ignored.
  for (int i = 1; i <= boxes_ && i <= static_cast<int>(texts.size()); ++i)
    SetText(Box(i), QString::fromStdString(texts[i - 1]));
}

LoadForm::Texts LoadForm::Read() const {
  Texts t;
  // Always returns exactly boxes_ entries, so ToBoxes<n> receives a full set.
  for (int i = 1; i <= boxes_; ++i) t.push_back(Text(Box(i)).toStdString());
  return t;
}

void LoadForm::Ok() {
  const Texts t = Read();
  if (check_) {
    // confirm_ runs only when there is no check, or when the check finds no fault.
    if (const auto fault = check_(t)) {
      platform::ShowError(FaultText(rows_, *fault));
      // The lookup may find no box when fault->box names none, so the focus call is guarded.
      if (auto* box = Get<QLineEdit>(Box(fault->box))) box->setFocus();
      return;  // the table stays open
    }
  }
  if (confirm_) confirm_(t);
  Unload(true);
}

QString FaultText(const std::vector<LoadRow>& rows, const BoxFault& f) {
  QString caption, label;
  // Every row is scanned and the last match wins. If no row matches, the caption and label stay
  // empty.
  for (const auto& r : rows) {
    if (r.loadBox == f.box) {
      caption = r.caption;
      label = r.loadLabel;
    } else if (r.posBox == f.box) {
      caption = r.caption;
      label = QStringLiteral("A=");
    }
  }
  // chopped(1) drops the trailing "=" of the label: a fault in box 1 of the beam table reads as
  // "均布荷载的q", and one in box 3 as "局部均布的A".
  const QString where = caption + QStringLiteral("的") + label.chopped(1);
  if (f.what == BoxFault::ZeroLength)
    return QStringLiteral("构件长度为0，不能输入%1，请改正。").arg(where);
  if (f.what == BoxFault::TooLarge)
    return QStringLiteral("%1的数值超出实数范围，请改正。").arg(where);
  // Every other fault kind is reported as out of range, with f.length printed as the upper bound.
  return QStringLiteral("%1超出构件范围，应在0至%2米之间，请改正。")
      .arg(where, QString::fromStdString(common::TextNum(f.length)));
}

std::unique_ptr<LoadForm> MakeBeamTable(const LoadFormTexts& t, int node, const LoadForm::Texts& shown,
                                        LoadForm::Check check, LoadForm::Confirm confirm,
                                        QWidget* parent) {
  // A note longer than 30 characters gets 720 of height, otherwise 300. With a 40-character note,
  // buttonTop = 7440 + 720 + 60 = 8220 and the window is 8820 high.
  const double noteHeight = t.beamNote.size() > 30 ? 720 : 300;
  const double noteTop = 7440, buttonTop = noteTop + noteHeight + 60;
  std::vector<Control> c = {
      {"Label6", Kind::Label, t.beamTitle.arg(node), 0, 0, 4800, 495, kSong, 18, true, kLightCyan},
      {"Frame1", Kind::Frame, t.beamFrame, 0, 600, 2900, 6780, kSong, 9},
  };
  AddRowsRight(c, BeamRows(), 330, 600, 9);
  c.push_back({"Image1", Kind::Image, "", 2950, 700, 1800, 6600});
  c.push_back({"Label7", Kind::Label, t.beamNote, 60, noteTop, 4700, noteHeight});
  c.push_back({"Command1", Kind::Button, "确  定", 3500, buttonTop, 1215, 495});
  auto f = std::make_unique<LoadForm>("Form8", t.beamCaption, 4800, buttonTop + 600, c, BeamRows(),
                                      19, std::move(check), std::move(confirm), parent);
  CentreTitle(*f, "Label6");
  SetImage(*f, "Image1", BeamPicture);
  f->Show(shown);
  return f;
}

std::unique_ptr<LoadForm> MakeColumnTable(const LoadFormTexts& t, int node, const LoadForm::Texts& shown,
                                          LoadForm::Check check, LoadForm::Confirm confirm,
                                          QWidget* parent) {
  std::vector<Control> c = {
      {"Label3", Kind::Label, t.columnTitle.arg(node), 0, 0, 3615, 495, kSong, 18, true, kCyan},
      {"Frame1", Kind::Frame, t.columnFrame, 0, 600, 2655, 6000},
  };
  const auto& rows = ColumnRows();
  // Each row's caption label sits 330 above its boxes, so row 0's caption is at 510.
  const double ys[] = {840, 1680, 2520, 3360, 4200, 4920, 5640};
  for (size_t r = 0; r < rows.size(); ++r) {
    const double y = ys[r];
    const QString n = QString::number(r);
    c.push_back({"Label1(" + n + ")", Kind::Label, rows[r].caption, 120, y - 330, 2400, 300, kSong,
                 10.5, true, {}, {}, false, "Frame1"});
    c.push_back({"Label2(" + n + ")", Kind::Label, rows[r].loadLabel, 60, y, 420, 270, kSong, 10.5,
                 true, {}, {}, false, "Frame1"});
    c.push_back({Box(rows[r].loadBox), Kind::TextBox, "", 480, y, 735, 270, {}, 0, false, {}, {},
                 false, "Frame1"});
    if (rows[r].posBox) {
      c.push_back({"Label4(" + n + ")", Kind::Label, "A=", 1260, y, 300, 270, kSong, 10.5, true, {},
                   {}, false, "Frame1"});
      c.push_back({Box(rows[r].posBox), Kind::TextBox, "", 1560, y, 615, 270, {}, 0, false, {}, {},
                   false, "Frame1"});
    }
  }
  c.push_back({"Image1", Kind::Image, "", 2680, 720, 1000, 4515});
  c.push_back({"Command1", Kind::Button, "确 定", 2760, 5400, 855, 495});
  // The window is 6700 high, or 7720 when a note is added below.
  double height = 6700;
  if (!t.columnNote.isEmpty()) {
    c.push_back({"Label5", Kind::Label, t.columnNote, 60, 6700, 3615, 960});
    height += 1020;
  }
  auto f = std::make_unique<LoadForm>("Form7", t.columnCaption, 3735, height, c, rows, 11,
                                      std::move(check), std::move(confirm), parent);
  CentreTitle(*f, "Label3");
  SetImage(*f, "Image1", ColumnPicture);
  f->Show(shown);
  return f;
}

std::unique_ptr<LoadForm> MakeForm8(Project& p, const LoadFormTexts& t, QWidget* parent) {
  // J and K are copied when the table is made, so OK stores into the member that was current then,
  // even if the project's cursor has moved since. Only p is held by reference.
  const int J = p.J, K = p.K;
  // In check mode the boxes show the stored values; otherwise they show 19 empty strings.
  const auto shown = p.Mode == 1 ? ToTexts(StoredBeam(p, K)) : LoadForm::Texts(19);
  return MakeBeamTable(
      t, K, shown, [&p, J](const LoadForm::Texts& b) { return CheckBeam(p, J, ToBoxes<19>(b)); },
      [&p, J, K](const LoadForm::Texts& b) { ConfirmBeam(p, J, K, ToBoxes<19>(b)); }, parent);
}

std::unique_ptr<LoadForm> MakeForm7(Project& p, const LoadFormTexts& t, QWidget* parent) {
  const int I = p.I, J = p.J, K = p.K;
  const auto shown = p.Mode == 1 ? ToTexts(StoredColumn(p, K)) : LoadForm::Texts(11);
  return MakeColumnTable(
      t, K, shown,
      [&p, I, J, K](const LoadForm::Texts& b) { return CheckColumn(p, I, J, K, ToBoxes<11>(b)); },
      [&p, I, J, K](const LoadForm::Texts& b) { ConfirmColumn(p, I, J, K, ToBoxes<11>(b)); }, parent);
}

std::unique_ptr<LoadForm> MakeCantileverForm(Project& p, Side side, QWidget* parent) {
  const bool left = side == Side::Left;
  // The cantilever belongs to node I, and the lambdas copy it and the side for the same reason as
  // in MakeForm8.
  const int n = p.I;
  std::vector<Control> c = {
      {"Label1", Kind::Label,
       QString(left ? "第%1节点左悬臂梁荷载表" : "第%1节点右悬臂梁荷载表").arg(n), 0, 0,
       4800, 495, kSong, 18, !left, left ? kLightCyan : kCyan},
      {"Frame1", Kind::Frame, left ? "左悬臂选择框" : "右悬臂梁选择框", 0, 600, 2900, 3180, kSong, 9},
  };
  AddRowsRight(c, CantileverRows(), 420, 720, 9);
  c.push_back({"Image1", Kind::Image, "", 2950, 700, 1800, 3080});
  c.push_back({"Label7", Kind::Label, "单位：q=T/M2或T/M,P=T/M,A=M", 60, 3900, 4700, 300});
  // The two captions differ only by a leading space.
  c.push_back({"Command1", Kind::Button, left ? " 确  定" : "确  定", 3500, 4320, 1215, 495});
  auto f = std::make_unique<LoadForm>(
      left ? "Form6" : "Form9", left ? "左悬臂梁荷载选择窗口" : "右悬臂梁荷载选择窗口", 4800, 4920,
      c, CantileverRows(), 6,
      [&p, side, n](const LoadForm::Texts& b) { return CheckCantilever(p, side, n, ToBoxes<6>(b)); },
      [&p, side, n](const LoadForm::Texts& b) { ConfirmCantilever(p, side, n, ToBoxes<6>(b)); },
      parent);
  CentreTitle(*f, "Label1");
  SetImage(*f, "Image1", [side](QSize s) { return CantileverPicture(s, side); });
  // Outside check mode nothing is shown, so the boxes stay empty as they were built.
  if (p.Mode == 1) f->Show(ToTexts(StoredCantilever(p, side, n)));
  return f;
}

}  // namespace frame
