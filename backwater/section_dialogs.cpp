// The section data dialogs (see section_dialogs.h), each built from its table of controls.
#include "backwater/section_dialogs.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <limits>

#include "common/numtext.h"
#include "platform/fonts.h"
#include "platform/ui.h"

namespace backwater {

namespace {

using platform::Control;
using platform::Kind;

const QString kSong = QStringLiteral("宋体");
// Shown under the hints of the N and MN boxes when the header dialog runs in check mode (Mode 1).
const QString kLocked = QStringLiteral("校对时不能修改");
// Background of the coloured labels that stand in row 0's reach columns of Form1C.
const QColor kRowZero(255, 255, 192);

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Num(double v) { return Q(common::TextNum(v)); }
// Cell("Text1", 3) gives "Text1(3)", the object name of row 3's box in column Text1.
QString Cell(const QString& box, int k) { return QStringLiteral("%1(%2)").arg(box).arg(k); }

void Say(const QString& text) { platform::TheUi().Message(text); }

// A number typed into a box: the whole text must be one number within the single range.
std::optional<double> BoxNumber(const BoxField& f, const QString& text) {
  // The whole box text must parse as one number; any text left over makes it no number.
  const auto v = common::ParseNumber(text.toStdString());
  if (!v) {
    Say(f.what + QStringLiteral("「%1」不是数字，请改正！").arg(text.trimmed()));
    return std::nullopt;
  }
  // Written as a negated <= so that a NaN, for which every comparison is false, is refused along
  // with anything beyond the largest float, e.g. 1e39.
  if (!(std::fabs(*v) <= std::numeric_limits<float>::max())) {
    Say(f.what + QStringLiteral(" %1 超出单精度实数的范围，请改正！").arg(text.trimmed()));
    return std::nullopt;
  }
  return v;
}

// The data check's refusal of the number, said; true when refused.
bool Refused(const BoxField& f, double v) {
  // A field with no refuse function accepts every number that parsed.
  const QString problem = f.refuse ? f.refuse(v) : QString();
  if (problem.isEmpty()) return false;
  Say(problem + QStringLiteral("，请改正！"));
  return true;
}

bool StoreCount(const BoxField& f, double v) {
  // When the rounding yields no value, the count is out of the integer range and is said as such;
  // otherwise the field's range check sees the rounded whole number.
  const auto whole = common::RoundHalfEven16(v);
  QString problem = whole ? (f.range ? f.range(*whole) : QString())
                          : QStringLiteral("超出整数范围");
  if (!problem.isEmpty()) {
    Say(f.what + " " + Num(v) + " " + problem + QStringLiteral("，请改正！"));
    return false;
  }
  // The data check sees the typed value when the count is stored into a Real, and the rounded
  // whole number otherwise; both targets are written when both are set.
  if (Refused(f, f.real ? v : *whole)) return false;
  if (f.integer) *f.integer = *whole;
  if (f.real) *f.real = static_cast<Real>(v);
  return true;
}

}  // namespace

BoxField BoxField::OfText(const QString& what, std::string* text) {
  BoxField f;
  f.kind = Text;
  f.what = what;
  f.text = text;
  return f;
}

// kind is left at its default, so StoreBox treats this field as a plain real number.
BoxField BoxField::OfReal(const QString& what, backwater::Real* real, const QString& trailing) {
  BoxField f;
  f.what = what;
  f.trailing = trailing;
  f.real = real;
  return f;
}

BoxField BoxField::OfCount(const QString& what, Int* integer, std::function<QString(long)> range) {
  BoxField f;
  f.kind = Count;
  f.what = what;
  f.integer = integer;
  f.range = std::move(range);
  return f;
}

BoxField BoxField::OfCount(const QString& what, backwater::Real* real,
                           std::function<QString(long)> range) {
  // Built on the Int overload with no integer target, so only the Real is written and its refusal
  // sees the unrounded value.
  BoxField f = OfCount(what, static_cast<Int*>(nullptr), std::move(range));
  f.real = real;
  return f;
}

bool StoreBox(const BoxField& f, const QString& boxText) {
  // An empty box zeroes whatever the field points at, says the missing message and fails, so the
  // dialog's Retry flag is set.
  if (boxText.trimmed().isEmpty()) {
    if (f.text) f.text->clear();
    if (f.real) *f.real = 0;
    if (f.integer) *f.integer = 0;
    Say(f.what + f.missing + f.trailing);
    return false;
  }
  // Checks run in order: text problem, number parse, count rounding and range, refusal; a refused
  // value leaves the target untouched.
  if (f.kind == BoxField::Text) {
    const std::string problem = TextProblem(boxText.toStdString());
    if (!problem.empty()) {
      Say(f.what + Q(problem) + QStringLiteral("，请改正！"));
      return false;
    }
    *f.text = boxText.toStdString();
    return true;
  }
  const auto v = BoxNumber(f, boxText);
  if (!v) return false;
  if (f.kind == BoxField::Count) return StoreCount(f, *v);
  if (Refused(f, *v)) return false;
  *f.real = static_cast<Real>(*v);
  return true;
}

// ---------------------------------------------------------------- the data check's refusals

namespace {

QString Sec(int k) { return QStringLiteral("第 %1 ").arg(k); }
QString Level(int i, int j) { return Sec(i) + QStringLiteral("断面第 %1 级").arg(j); }

}  // namespace

// M must round to 1..MN, and every section after 0 needs at least style.minTop; with MN = 3 and
// minTop = 2, section 2 typed as M = 1 is refused while section 0 may keep M = 1.
QString LevelCountRefusal(const Project& p, int i, double m, const DialogStyle& style) {
  const QString said = Sec(i) + "断面的级数 M=" + Num(static_cast<Real>(m));
  const auto top = common::RoundHalfEven16(m);
  if (!top || *top < 1 || *top > p.MN)
    return said + QStringLiteral("，须在 1 至 MN=%1 之间（每个断面至少 2 级）").arg(p.MN);
  if (i >= 1 && *top < style.minTop)
    return said + QStringLiteral("，除第 0 断面外各断面至少要有 %1 级（M 至少为 %2）")
                      .arg(style.minTop + 1)
                      .arg(style.minTop);
  return {};
}

QString ReachLengthRefusal(int k, double v) {
  return Q(ReachLengthProblem(k, static_cast<Real>(v)));
}

QString MainRoughnessRefusal(int k, double v) {
  return v > 0 ? QString() : Sec(k) + "河段的主槽糙率 " + Num(v) + " 须大于 0";
}

QString SideRoughnessRefusal(int k, double v) {
  return v > 0 ? QString() : Sec(k) + "河段的边槽糙率 " + Num(v) + " 须大于 0（分开主边槽）";
}

QString ElevationRefusal(const Project& p, int i, int j, double z) {
  // Level 0 is always accepted; level j is compared with Z(i, j−1) as stored, which
  // TableDialog::Ok has already overwritten with this pass's accepted value because it stores rows
  // in ascending order. With Z(i,0) = 30, a level 1 of 29.5 is refused.
  if (j == 0 || z > p.Z(i, j - 1)) return {};
  return Level(i, j) + "的高程 " + Num(z) + " 不高于下一级的 " + Num(p.Z(i, j - 1)) +
         "，各级高程须逐级升高";
}

// Pellisk's levels above level 0 need a width: checked with the row's last box (the side
// width when split, else the main width beside the stored side width).
QString NoWidth(int i, int j, double main, double side, const DialogStyle& style) {
  // Only when the style asks for it and above level 0; main 0 with side 0 at level 1 is refused,
  // main 0 with side 1.5 passes.
  if (!style.levelWidthNeeded || j == 0 || main + side != 0) return {};
  return Level(i, j) + "的主槽宽与边槽宽都为 0";
}

QString MainWidthRefusal(const Project& p, int i, int j, double w, const DialogStyle& style) {
  if (w < 0) return Level(i, j) + "的主槽宽 " + Num(w) + " 是负数";
  // When split, the width check is left to the side column, the row's last box; when not split the
  // side column is not in use, so the check happens here against the side width already stored.
  return p.IsSplit() ? QString() : NoWidth(i, j, w, p.BL(i, j), style);
}

QString SideWidthRefusal(const Project& p, int i, int j, double w, const DialogStyle& style) {
  if (w < 0) return Level(i, j) + "的边槽宽 " + Num(w) + " 是负数";
  // BY(i, j) was stored earlier in the same row, since Ok stores the columns in their listed
  // order.
  return NoWidth(i, j, p.BY(i, j), w, style);
}

QString AreaRefusal(int i, double v) {
  return v < 0 ? Sec(i) + "断面起点水位以下的面积 " + Num(v) + " 不能为负数" : QString();
}

// Text wins over integer and integer over real, so a count stored into a Real is shown through the
// Real.
QString BoxText(const BoxField& f) {
  if (f.text) return Q(*f.text);
  if (f.integer) return QString::number(*f.integer);
  return f.real ? Num(*f.real) : QString();
}

// ---------------------------------------------------------------- Form1A

namespace {

// Seven rows at a 600-twip pitch from y = 720, with Text1..Text7 in the same order as Fields(),
// which both the constructor and Ok index as Text(k+1).
std::vector<Control> HeaderControls() {
  std::vector<Control> c = {
      {"Label1", Kind::Label, "输入(或校对)总表一", 1800, 120, 2900, 420, kSong, 15.75}};
  const char* labels[] = {"工  程  名  称：", "河 道 断 面 数 ：", "所有断面最多级数：",
                          "动 能 修 正 系 数:", "局 部 损 失 系 数:", "河 口 起 推 水 位:",
                          "河口与 0+000 距离："};
  const char* hints[] = {"最好不超过八个汉字", "整数,由0起计", "整数,由0级起计", "A=1--1.2",
                         "逐渐扩展C1=-0.33至-0.5,急剧扩展C1=-0.5至-1.0", "高程：米", "米"};
  for (int k = 1; k <= 7; ++k) {
    const double y = 720 + 600.0 * (k - 1);
    const QString n = QString::number(k);
    c.push_back({"Label2(" + n + ")", Kind::Label, labels[k - 1], 120, y + 60, 2100, 300});
    c.push_back({"Text" + n, Kind::TextBox, "", 2280, y, 1695, 375});
    // The fifth hint, the long one on expansion losses, gets a double height so that it can wrap
    // onto two lines.
    c.push_back({"Label3(" + n + ")", Kind::Label, hints[k - 1], 4080, y, 2160, k == 5 ? 480.0 : 240.0,
                 kSong, 9});
  }
  // Empty until check mode writes kLocked under the N and MN hints.
  c.push_back({"Label4(2)", Kind::Label, "", 4080, 720 + 600 + 240, 2160, 240, kSong, 9});
  c.push_back({"Label4(3)", Kind::Label, "", 4080, 720 + 1200 + 240, 2160, 240, kSong, 9});
  c.push_back({"Command1", Kind::Button, "确  定", 1200, 4980, 1215, 420});
  c.push_back({"Command2", Kind::Button, "取  消", 3600, 4980, 1215, 420});
  return c;
}

// Only negative counts are refused here; the lower and upper limits come from the refusals and
// from CountsProblem.
QString CountRange(long v) {
  return v < 0 ? QStringLiteral("不能为负数") : QString();
}

}  // namespace

HeaderDialog::HeaderDialog(Project& p, const DialogStyle& style, QWidget* parent)
    : platform::Form("Form1A", "输入或校对窗口", 6345, 5805, HeaderControls(), parent),
      p_(p),
      style_(style) {
  setFont(platform::MakeFont(kSong, 10.5));
  // Check mode makes the N and MN boxes read-only, since every later table is sized by them.
  if (p_.Mode == 1) {
    for (const char* box : {"Text2", "Text3"}) Get<QLineEdit>(box)->setReadOnly(true);
    SetText("Label4(2)", kLocked);
    SetText("Label4(3)", kLocked);
  }
  // Boxes are filled from the project in check mode, or after a failed pass when the style asks
  // for it.
  if (p_.Mode == 1 || (style_.fillOnRetry && p_.Retry == 1)) {
    const std::vector<BoxField> fields = Fields();
    for (size_t k = 0; k < fields.size(); ++k)
      SetText(QStringLiteral("Text%1").arg(k + 1), BoxText(fields[k]));
  }
  connect(Get<QPushButton>("Command1"), &QPushButton::clicked, this, [this] { Ok(); });
  connect(Get<QPushButton>("Command2"), &QPushButton::clicked, this, [this] { Unload(false); });
}

// The fields point into p_, so storing a box writes straight into the project.
std::vector<BoxField> HeaderDialog::Fields() {
  using K = BoxField;
  std::vector<BoxField> fields = {K::OfText("工程名称", &p_.ProjectName),
          K::OfCount("河道断面数", &p_.N, CountRange),
          K::OfCount("所有断面中最多级数", &p_.MN, CountRange),
          K::OfReal("动能修正系数", &p_.A, " "),
          K::OfReal("局部损失系数", &p_.C1),
          K::OfReal("河口起推水位", &p_.Z0, " "),
          K::OfReal("河口与 0+000 的距离", &p_.L0)};
  for (BoxField& f : fields) f.missing = style_.missing;
  // The checks on N and MN that need at least one reach and enough levels apply only in input
  // mode.
  if (p_.Mode == 0) {  // the check walk locks the counts
    // This count has no Real target, so n here is already the rounded whole number.
    fields[1].refuse = [](double n) {
      return n < 1 ? QStringLiteral("河道断面数 N=%1，至少要有一个河段（N 由 1 起）").arg(n) : QString();
    };
    const int least = style_.minTop;
    fields[2].refuse = [least](double mn) {
      if (mn < 1) return QStringLiteral("所有断面中最多级数 MN=%1，每个断面至少 2 级（MN 至少为 1）").arg(mn);
      if (mn < least)
        return QStringLiteral("所有断面中最多级数 MN=%1，除第 0 断面外各断面至少要有 %2 级（MN 至少为 %3）")
            .arg(mn).arg(least + 1).arg(least);
      return QString();
    };
  }
  return fields;
}

void HeaderDialog::Ok() {
  const std::vector<BoxField> fields = Fields();
  // Retry is cleared first and set again by any box that fails; every box is still stored, so each
  // problem is said in turn.
  p_.Retry = 0;
  for (size_t k = 0; k < fields.size(); ++k)
    if (!StoreBox(fields[k], Text(QStringLiteral("Text%1").arg(k + 1)))) p_.Retry = 1;
  // N and MN are checked together after both boxes are stored.
  const std::string problem = CountsProblem(p_.N, p_.MN);
  if (!problem.empty()) {
    Say(Q(problem) + QStringLiteral("，请改正！"));
    p_.Retry = 1;
  }
  // The dialog closes with true even on failure; p_.Retry carries the outcome.
  Unload(true);
}

// ---------------------------------------------------------------- table dialogs

namespace {

// Where row k's boxes start and stand.
struct RowPlace {
  double x, y;
};
// Rows fill the left half first, then the right; with first = 0 and perHalf = 20, row 23 stands in
// the right half, three pitches below the top.
RowPlace PlaceOf(const TableSpec& s, int k) {
  const int half = (k - s.first) / s.perHalf;
  return {120 + half * s.halfWidth, s.top + ((k - s.first) % s.perHalf) * s.pitch};
}

// Controls are built for the full capacity of 2·perHalf rows whatever the project needs; the
// constructor labels and uses only rows below spec.rows.
std::vector<Control> TableControls(const TableSpec& s) {
  const int capacity = 2 * s.perHalf;
  std::vector<Control> c = {
      {s.headingName, Kind::Label, s.heading, 240, 120, s.width - 480, 420, kSong, s.headingSize,
       s.headingBold}};
  for (int half = 0; half < 2; ++half) {
    double x = 120 + half * s.halfWidth;
    // The number heading (" 编  号") in a smaller type, a little to the left: it fits its column.
    const bool right = half == 1;
    const QString number = right && !s.numberHeadRight.isEmpty() ? s.numberHeadRight : s.numberHead;
    // The left half's headings are Label3(0), Label3(1), …; the right half's start at Label3(20).
    c.push_back({QStringLiteral("Label3(%1)").arg(half * 20), Kind::Label, number, x - 60,
                 s.top - 480, s.numberWidth + 60, 480, kSong, 8});
    x += s.numberWidth;
    for (size_t col = 0; col < s.columns.size(); ++col) {
      const TableColumn& t = s.columns[col];
      const bool own = right && col < s.head2Right.size() && !s.head2Right[col].isEmpty();
      const QString head2 = own ? s.head2Right[col] : t.head2;
      // A side column of an unsplit project gets an empty heading but still takes its width, so
      // the columns after it keep their places.
      const QString head = t.side && !s.split ? QString() : t.head1 + "\n" + head2;
      c.push_back({QStringLiteral("Label3(%1)").arg(half * 20 + 1 + col), Kind::Label, head, x,
                   s.top - 480, t.width + 40, 480, kSong, 9});
      x += t.width + 60;
    }
  }
  for (int k = s.first; k < s.first + capacity; ++k) {
    const RowPlace at = PlaceOf(s, k);
    c.push_back({Cell("Label1", k), Kind::Label, "", at.x, at.y, s.numberWidth - 20, s.pitch, kSong, 9});
    double x = at.x + s.numberWidth;
    for (const TableColumn& t : s.columns) {
      // A column whose firstRow is 1 has no box in row 0, so Form1C's row 0 carries only its place
      // name box.
      if (k >= t.firstRow) {
        c.push_back({Cell(t.box, k), Kind::TextBox, "", x, at.y, t.width, s.pitch, kSong, 9,
                     false, {}, {}, true});
      }
      x += t.width + 60;
    }
  }
  if (!s.note.isEmpty())
    c.push_back({"Label4", Kind::Label, s.note, 240,
                 s.top + s.perHalf * s.pitch + (s.buttonsBelow ? 600 : 180), s.width - 480, 300,
                 kSong, 9});
  // Buttons either sit centred below the rows or stand to the right of both halves.
  const double bx = s.buttonsBelow ? s.width / 2 - 1700 : 2 * s.halfWidth + 240;
  const double by = s.buttonsBelow ? s.top + s.perHalf * s.pitch + 120 : s.top + 600;
  c.push_back({"Command1", Kind::Button, "确  定", bx, by, 1215, 420});
  c.push_back({"Command2", Kind::Button, "取  消", s.buttonsBelow ? bx + 2200 : bx,
               s.buttonsBelow ? by : by + 900, 1215, 420});
  return c;
}

}  // namespace

TableDialog::TableDialog(const TableSpec& spec, Int& retry, QWidget* parent)
    : platform::Form(spec.name, spec.caption, spec.width, spec.height, TableControls(spec), parent),
      spec_(spec),
      retry_(retry) {
  setFont(platform::MakeFont(kSong, 10.5));
  for (int k = spec_.first; k < spec_.rows; ++k) {
    SetText(Cell("Label1", k), QStringLiteral(" %1").arg(k));
    for (const TableColumn& c : spec_.columns) {
      if (!InUse(c, k)) continue;
      // lockAll makes every box read-only, as Form1B does outside input mode.
      Get<QLineEdit>(Cell(c.box, k))->setReadOnly(spec_.lockAll);
      if (spec_.fill) SetText(Cell(c.box, k), BoxText(Field(c, k)));
    }
  }
  connect(Get<QPushButton>("Command1"), &QPushButton::clicked, this, [this] { Ok(); });
  connect(Get<QPushButton>("Command2"), &QPushButton::clicked, this, [this] { Unload(false); });
}

bool TableDialog::InUse(const TableColumn& c, int k) const {
  // Rows past spec.rows, rows before the column's firstRow, and side columns of an unsplit project
  // are all skipped.
  return k < spec_.rows && k >= c.firstRow && (!c.side || spec_.split);
}

BoxField TableDialog::Field(const TableColumn& c, int k) const {
  BoxField f = c.field(k);
  // A table-wide missing message overrides the one each field was built with.
  if (!spec_.missing.isEmpty()) f.missing = spec_.missing;
  return f;
}

void TableDialog::Ok() {
  retry_ = 0;
  // Rows are stored in ascending order and each row's columns in spec order; the elevation and
  // side-width refusals rely on this.
  for (int k = spec_.first; k < spec_.rows; ++k)
    for (const TableColumn& c : spec_.columns)
      if (InUse(c, k) && !StoreBox(Field(c, k), Text(Cell(c.box, k)))) retry_ = 1;
  Unload(true);
}

bool TableDialog::eventFilter(QObject* watched, QEvent* event) {
  // The Label2(c) labels are the row-0 reach cells that MakeReaches installs this filter on; a
  // click is answered and consumed.
  if (event->type() == QEvent::MouseButtonRelease && watched->objectName().startsWith("Label2(")) {
    Say(QStringLiteral("第一河段的资料应填在下栏"));
    return true;
  }
  return platform::Form::eventFilter(watched, event);
}

// ---------------------------------------------------------------- the four tables

namespace {


// Where the rows of a table dialog stand (twips) and what heads its row numbers.
struct Grid {
  int perHalf;
  double top, pitch, halfWidth;
  bool buttonsBelow;
  QString numberHead;
};
// Twenty rows per half at a 240-twip pitch, so up to 40 sections (0..39) fit.
const Grid kSections = {20, 960, 240, 2500, false, " 断面号\n   I"};  // Form1B, Form1E

TableSpec Table(const Project& p, const QString& name, const QString& caption,
                const QString& heading, double w, double h, int rows, const Grid& g,
                const DialogStyle& style) {
  TableSpec s;
  s.name = name;
  s.caption = caption;
  s.heading = heading;
  s.width = w;
  s.height = h;
  // The row count is clamped to what the grid holds; N = 45 would ask for 46 rows but gets 40.
  s.rows = std::min(rows, 2 * g.perHalf);
  s.perHalf = g.perHalf;
  s.top = g.top;
  s.pitch = g.pitch;
  s.halfWidth = g.halfWidth;
  s.buttonsBelow = g.buttonsBelow;
  s.numberHead = g.numberHead;
  s.split = p.IsSplit();
  s.fill = p.Mode == 1 || (style.fillOnRetry && p.Retry == 1);
  s.missing = style.missing;
  s.headingSize = style.headingSize;
  s.headingBold = style.headingBold;
  return s;
}

}  // namespace

std::unique_ptr<TableDialog> MakeLevelCounts(Project& p, const DialogStyle& style, QWidget* parent) {
  TableSpec s = Table(p, "Form1B", "输入或校对", "输入(或校对)各断面级数", 6945, 6480, p.N + 1,
                      kSections, style);
  s.note = " 本表在校对时,各断面的级数不能修改。";
  // Outside input mode the counts are read-only and always shown.
  s.lockAll = p.Mode != 0;
  s.fill = s.fill || p.Mode != 0;
  s.columns = {{"Text0", "水位级数", "(由 0 起计,整数)", 1400, false, 0, [&p, style](int k) {
                  BoxField f = BoxField::OfCount(Sec(k) + "断面的级数", &p.M[k], {});
                  // The level-count refusal applies only in input mode.
                  if (p.Mode == 0)  // the check walk locks the counts
                    f.refuse = [&p, k, style](double m) { return LevelCountRefusal(p, k, m, style); };
                  return f;
                }}};
  return std::make_unique<TableDialog>(s, p.Retry, parent);
}

std::unique_ptr<TableDialog> MakeReaches(Project& p, const DialogStyle& style, QWidget* parent) {
  TableSpec s = Table(p, "Form1C", "输入或校对", "输入(或校对)各断面(河段)基本数据", 11790, 7095,
                      p.N + 1, {20, 960, 240, 5800, true, "断面      号 I"}, style);
  s.numberHeadRight = style.reachNumberHeadRight;
  s.numberWidth = 1200;  // its number heading stands on one line
  s.note = "0 断面与1断面之间是第1河段，其河段有关资料在1断面栏，其余照此类推。";
  using Refusal = QString (*)(int, double);
  // Returns a per-row field factory that points at element k of the given member vector and hands
  // the row number to the refusal.
  auto real = [&p](const char* what, std::vector<Real> Project::*v, Refusal refuse = nullptr) {
    return [&p, what, v, refuse](int k) {
      BoxField f = BoxField::OfReal(Sec(k) + what, &(p.*v)[k]);
      if (refuse) f.refuse = [refuse, k](double x) { return refuse(k, x); };
      return f;
    };
  };
  s.columns = {
      {"Text0", " 断面地点 ", "(不超过六个汉字)", 1500, false, 0,
       [&p](int k) { return BoxField::OfText(Sec(k) + "断面的地点", &p.AA2[k]); }},
      {"Text1", "河段长", "  米", 780, false, 1, real("河段的长度", &Project::L, ReachLengthRefusal)},
      {"Text2", " 流  量", " (秒立米)", 780, false, 1, real("河段的流量", &Project::Q)},
      {"Text3", "主槽率", "", 620, false, 1, real("河段的主粗率", &Project::N0, MainRoughnessRefusal)},
      {"Text4", "边槽率", "", 620, true, 1, real("河段的边粗率", &Project::NL, SideRoughnessRefusal)}};
  auto dialog = std::make_unique<TableDialog>(s, p.Retry, parent);
  // Row 0 has no reach: its reach columns are coloured labels that say where reach 1 goes.
  dialog->SetText(Cell("Text0", 0), Q(p.AA2[0]));
  // One label for each of the four reach columns; its x is found from row 20's box, the first row
  // of the right half, which always exists, relative to row 20's Text0, then moved onto row 0.
  for (int c = 0; c < 4; ++c) {
    auto* label = new QLabel(dialog->Body());
    label->setObjectName(Cell("Label2", c));
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, kRowZero);
    label->setPalette(pal);
    const QWidget* under = dialog->Control(Cell(QStringLiteral("Text%1").arg(c + 1), 20));
    const QWidget* row0 = dialog->Control(Cell("Text0", 0));
    label->setGeometry(under->x() - dialog->Control(Cell("Text0", 20))->x() + row0->x(), row0->y(),
                       under->width(), row0->height());
    label->installEventFilter(dialog.get());
  }
  return dialog;
}

std::unique_ptr<TableDialog> MakeLevels(Project& p, int section, const DialogStyle& style, QWidget* parent) {
  // Rows are J = 0..Top(section), capped by kDialogLevels; a top level of 5 gives 6 rows.
  TableSpec s = Table(p, "Form1D", "输入或校对窗口",
                      QStringLiteral("输入(或校对)第 %1 断面各级槽宽表").arg(section), 9630, 7455,
                      std::min(p.Top(section), kDialogLevels - 1) + 1,
                      {15, 1080, 360, 4700, true, " 编  号\n   J"}, style);
  s.headingName = "Label4";
  using Refusal = std::function<QString(int k, double v)>;
  // Each row's field points at the table cell (section, k), and its refusal is given k as the
  // level number.
  auto level = [&p, section](const char* what, LevelTable Project::*t, Refusal refuse) {
    return [&p, section, what, t, refuse](int k) {
      BoxField f = BoxField::OfReal(Sec(section) + QStringLiteral("断面第 %1").arg(k) + what,
                                    &(p.*t)(section, k));
      f.refuse = [refuse, k](double v) { return refuse(k, v); };
      return f;
    };
  };
  const Refusal z = [&p, section](int k, double v) { return ElevationRefusal(p, section, k, v); };
  const Refusal by = [&p, section, style](int k, double v) {
    return MainWidthRefusal(p, section, k, v, style);
  };
  const Refusal bl = [&p, section, style](int k, double v) {
    return SideWidthRefusal(p, section, k, v, style);
  };
  s.columns = {{"Text0", " 高  程", "Z(J)   米", 1100, false, 0, level("级的高程", &Project::Z, z)},
               {"Text1", " 主槽宽", "BY(J)  米", 1100, false, 0, level("级的主槽宽", &Project::BY, by)},
               {"Text2", "边槽宽   米", "", 1100, true, 0, level("级的边槽宽", &Project::BL, bl)}};
  // Only the first column's second heading line differs in the right half.
  s.head2Right = {style.levelHeadRight};
  return std::make_unique<TableDialog>(s, p.Retry, parent);
}

std::unique_ptr<TableDialog> MakeAreas(Project& p, const DialogStyle& style, QWidget* parent) {
  TableSpec s = Table(p, "Form1E", "输入或校对", "输入(或校对)各断面起点下面积", 6945, 6480,
                      p.N + 1, kSections, style);
  s.columns = {{"Text0", "起点水位以下面积", " (平米)", 1400, false, 0, [&p](int k) {
                  // The value stored is Wy(k, 0), the area below the starting level of section k.
                  BoxField f = BoxField::OfReal(Sec(k) + "断面起点以下的面积", &p.Wy(k, 0));
                  f.refuse = [k](double v) { return AreaRefusal(k, v); };
                  return f;
                }}};
  return std::make_unique<TableDialog>(s, p.Retry, parent);
}

}  // namespace backwater
