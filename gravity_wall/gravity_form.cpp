// The gravity wall's input form: seventeen labelled rows beside the section sketch; OK reads
// the boxes leniently and asks at once for every empty one.
#include "gravity_wall/gravity_form.h"

#include <QPainter>
#include <QLabel>
#include <QPushButton>
#include <cstring>

#include "platform/ui.h"
#include "shell/dialogcancel.h"
#include "shell/helpwindow.h"
#include "wall/reentry_form.h"
#include "wall/wall_boxes.h"

namespace wall {

using platform::Control;
using platform::Kind;

namespace {

// One input row: the box name, the WallData member it fills, its top in twips, the label, the
// symbol, the unit, the message for an empty box and the re-entry prompt. FormControls uses the
// rows to build the controls, and FillWallBoxes and ReadWallBoxes use them to load and read the
// boxes.
struct Row {
  const char* box;
  Real WallData::*field;  // nullptr: the project name C$
  double top;
  const char* label;
  const char* symbol;  // "B0=" right of the label, against the box; "" for none
  const char* unit;
  const char* message;
  const char* prompt;
};

// The order sets the tab order and the numbering of Label, Symbol and Unit, which is the row's
// index plus one. The rows with top 5040 and above (the first three) go in the left column under
// the picture. The rest, tops 120 to 4800, go in the right column. Only the first row has a null
// field; it is the project name and gets the wider box.
const Row kRows[] = {
    {"Text0", nullptr, 5040, "工程名称 ：", "", "最好不超过五个汉字：", "工程名称 C$ 未输入,补输！",
     "请补输工程名称(最好五个汉字)               C$="},
    {"Text1", &WallData::B0, 5400, "墙顶宽", "B0=", "单位：米", "墙顶宽 B0 未输入,补输！",
     "请补输墙顶宽     (单位:米)                  B0="},
    {"Text2", &WallData::B1, 5760, "前址宽", "B1=", "单位：米", "前址宽 B1 未输入,补输！",
     "请补输前址宽     (单位:米)                  B1="},
    {"Text3", &WallData::B2, 120, "前坡斜宽", "B2=", "单位：米", "前坡斜宽 B2 未输入,补输！",
     "请补输前坡斜宽   (单位:米)                  B2="},
    {"Text4", &WallData::B3, 480, "后坡上部宽", "B3=", "单位：米",
     "后坡上部宽 B3 未输入.补输！", "请补输后坡上部宽 (单位:米)                  B3="},
    {"Text5", &WallData::B4, 840, "后坡下部宽", "B4=", "单位：米",
     "后坡下部宽 B4 未输入.补输！", "请补输后坡下部宽 (单位:米)                  B4="},
    {"Text6", &WallData::B5, 1200, "后址宽", "B5=", "单位：米", "后址宽 B5 未输入.补输！",
     "请补输入后址宽     (单位:米)                  B5="},
    {"Text7", &WallData::H0, 1560, "档墙全高", "H0=", "单位：米",
     "挡墙全高 H0 未输入 ,补输！", "请补输入挡墙全高   (单位:米)                  H0="},
    {"Text8", &WallData::H1, 1920, "档墙底版厚", "H1=", "单位：米",
     "挡墙底板厚 H1 未输入, 补输！", "请补输入挡墙底板厚 (单位:米)                  H1="},
    {"Text9", &WallData::H3, 2280, "墙背斜坡下部高", "H3=", "单位：米",
     "墙背斜坡下部高 H3 未输入,补输！", "请补输入墙背斜坡下部高(单位:米)               H3="},
    {"Text10", &WallData::H4, 2640, "墙背斜坡上部高", "H4=", "单位：米",
     "墙背斜坡上部高 H4 未输入,补输！", "请补输入墙背斜坡上部高(单位:米)               H4="},
    {"Text11", &WallData::C0, 3000, "墙身圬工自重", "C0=", "单位：吨/立米",
     "墙身砌石体自重 C0 未输入,补输！", "请补输入墙身砌石体自重(单位:吨/立米)          C0="},
    {"Text12", &WallData::C1, 3360, "墙背填土湿重", "C1=", "单位：吨/立米",
     "墙背填土湿重 C1 未输入,补输！", "请补输入墙背填土湿重  (单位:吨/立米)          C1="},
    {"Text13", &WallData::C3, 3720, "墙底板圬工自重", "C3=", "单位：吨/立米",
     "墙底板砼自重 C3 未输入,补输！", "请补输入墙底板自重   (单位:吨/立米)           C3="},
    {"Text14", &WallData::f, 4080, "墙身与基础摩擦系数", "f=", "", "墙身与基础摩擦系数 f 未输入,补输！",
     "请补输入墙身与基础摩擦系数                      F="},
    {"Text15", &WallData::F1, 4440, "墙背填土磨擦角", "F1=", "单位：度",
     "墙背填土摩擦角 f1 未输入,补输！", "请补输入墙背填土摩擦角 (单位:度)              F1="},
    {"Text16", &WallData::B, 4800, "墙顶背填土角度", "B=", "单位：度",
     "墙顶背填土角 b 未输入,补输！", "请补输入输入墙背上部填土倾角 (单位:度)          B="},
};

// Height in twips of every box and label.
constexpr double kBoxHeight = 270;

// Adds the seventeen boxes first so that tab order follows kRows. Then come the two buttons, then
// for each row a label, an optional symbol and an optional unit, and last the heading.
std::vector<Control> FormControls() {
  std::vector<Control> c;
  // Boxes first, in tab order.
  for (const Row& r : kRows) {
    // For example, Text1 at top 5400 goes left at x 1320, and Text3 at top 120 goes right at x
    // 7320.
    const bool left = r.top >= 5040;  // the first three rows stand under the picture
    const double x = left ? 1320 : 7320;
    // The project name box is 1575 twips wide and each numeric box is 975.
    const double w = r.field == nullptr ? 1575 : 975;
    c.push_back({r.box, Kind::TextBox, "", x, r.top, w, kBoxHeight});
  }
  c.push_back({"Command1", Kind::Button, QStringLiteral("确   定"), 6000, 5520, 1095, 495});
  c.push_back({"Command2", Kind::Button, QStringLiteral("退  出"), 8160, 5520, 975, 495});
  int n = 0;
  for (const Row& r : kRows) {
    ++n;
    const bool left = r.top >= 5040;
    const double labelX = left ? 120 : 5400;
    const double boxX = left ? 1320 : 7320;
    // The symbol in a Latin font as large as the Chinese names read: the Song font's own
    // Latin letters are a third smaller than its ideographs.
    const double symbolW = std::strlen(r.symbol) > 2 ? 420 : 270;
    // The label runs from its column start up to the symbol, leaving a 30-twip gap, or up to the
    // box when there is no symbol. For "B3=" (three characters, so symbolW 420) in the right
    // column, the width is 7320 − 420 − 30 − 5400 = 1470. For "f=" (270), it is 1620.
    const double labelW = (*r.symbol ? boxX - symbolW - 30 : boxX) - labelX;
    c.push_back({QStringLiteral("Label%1").arg(n), Kind::Label, QString::fromUtf8(r.label), labelX,
                 r.top, labelW, kBoxHeight});
    // The symbol sits 15 twips left of the box, raised by 15 twips and 15 twips taller, so the
    // larger Arial text stays inside it.
    if (*r.symbol)
      c.push_back({QStringLiteral("Symbol%1").arg(n), Kind::Label, QString::fromUtf8(r.symbol),
                   boxX - symbolW - 15, r.top - 15, symbolW, kBoxHeight + 15, "Arial", 10.5});
    if (*r.unit) {
      const double w = r.field == nullptr ? 1575 : 975;
      // In the left column the unit follows the box's own width plus 60 twips, so for Text0 it is
      // at 1320 + 1575 + 60 = 2955. In the right column every unit starts at 8280. Rows with an
      // empty unit, such as f, get no unit label.
      const double ux = left ? 1320 + w + 60 : 8280;
      c.push_back({QStringLiteral("Unit%1").arg(n), Kind::Label, QString::fromUtf8(r.unit), ux,
                   r.top, 1900, kBoxHeight});
    }
  }
  // Heading of the table, at 4560, just above the first left-column row at 5040.
  c.push_back({"Label0", Kind::Label, QStringLiteral(" 重力式档土墙输入或校对表："), 120, 4560, 4000,
               300, "宋体", 10.5, true});
  return c;
}

}  // namespace

// The form is 10605 × 6465 twips. The control list is built inside the base initializer, so every
// named control exists before the body calls Get.
GravityForm::GravityForm(WallData& data, QWidget* parent)
    : platform::Form("Form2", QStringLiteral("Vintrel输入或校对框"), 10605, 6465, FormControls(),
                     parent),
      data_(data) {
  // This is the same colour the sketch is filled with, so the picture blends into the form.
  shell::SetBackColor(this, QColor(255, 128, 255));
  SetPicture(QString(), GravitySectionPicture());
  // Right-aligns each symbol against its box, counting n from 1 to 17 in the same way as
  // FormControls.
  for (int n = 1; n <= static_cast<int>(std::size(kRows)); ++n)
    if (auto* symbol = Get<QLabel>(QStringLiteral("Symbol%1").arg(n)))
      symbol->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  // Load: empty boxes for a new input, the stored values in check mode.
  QPushButton* ok = Get<QPushButton>("Command1");
  QPushButton* exit = Get<QPushButton>("Command2");
  FillWallBoxes(*this, kRows, data_, ok, exit);
  connect(ok, &QPushButton::clicked, this, &GravityForm::Ok);
  connect(exit, &QPushButton::clicked, this, &GravityForm::Exit);
}

// ReadWallBoxes returns false when a re-entry prompt is cancelled. Stored is emitted only after a
// full read and before Unload, so listeners run while the form still exists.
void GravityForm::Ok() {
  // A cancelled prompt closes the form as its exit does: nothing is stored.
  if (!ReadWallBoxes(*this, kRows, data_, GravityReentry())) {
    Unload(false);
    return;
  }
  emit Stored();
  Unload(true);
}

// The exit button stores nothing; closing is left to CancelDialog.
void GravityForm::Exit() { shell::CancelDialog(this); }

// The sketch uses fixed proportions for b1 to b5, not the entered values. It draws in twips and
// scales down by 15 at the end.
QImage GravitySectionPicture() {
  // 353 × 297 pixels, drawn in twips (15 to the pixel): toe at the left, the heel at the right.
  QImage img(353, 297, QImage::Format_RGB32);
  img.fill(QColor(255, 128, 255));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(1.0 / 15, 1.0 / 15);
  const double x0 = 600, yTop = 700, yBase = 3500, yUnder = 3900;
  const double b1 = 450, b2 = 800, b0 = 650, b3 = 450, b4 = 700, b5 = 550;
  // The edges are cumulative: xa 1050, xb 1850, xc 2500, xd 2950, xe 3650, xf 4200, which is 280
  // px and within the 353 px width.
  const double xa = x0 + b1, xb = xa + b2, xc = xb + b0, xd = xc + b3, xe = xd + b4, xf = xe + b5;
  const double yMid = 2100;
  // Traced from the front corner of the crest across the crest, down the two back slopes to the
  // heel, around the base plate, then to the toe and up the front slope.
  const QPolygonF wall{{xb, yTop}, {xc, yTop}, {xd, yMid}, {xe, yBase}, {xf, yBase},
                       {xf, yUnder}, {x0, yUnder}, {x0, yBase}, {xa, yBase}};
  // The backfill wedge rises 250 twips beyond the heel. It is painted first so that the wall's
  // black outline lies on top of it.
  const QPolygonF soil{{xc, yTop}, {xf + 300, yTop - 250}, {xf + 300, yBase}, {xe, yBase},
                       {xd, yMid}};
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(225, 200, 150));
  p.drawPolygon(soil);
  p.setBrush(QColor(230, 230, 230));
  p.setPen(QPen(Qt::black, 25));
  p.drawPolygon(wall);
  // Dimension lines and the small symbols.
  p.setPen(QPen(Qt::blue, 12));
  QFont f = p.font();
  f.setPixelSize(150);
  p.setFont(f);
  // A horizontal dimension with 60-twip end ticks and its symbol above the centre, shifted left 70
  // twips to centre the two characters.
  auto hdim = [&](double a, double b, double y, const char* s) {
    p.drawLine(QPointF(a, y), QPointF(b, y));
    p.drawLine(QPointF(a, y - 60), QPointF(a, y + 60));
    p.drawLine(QPointF(b, y - 60), QPointF(b, y + 60));
    p.drawText(QPointF((a + b) / 2 - 70, y - 40), QString::fromUtf8(s));
  };
  // A vertical dimension with ticks, and its symbol to the right of the middle.
  auto vdim = [&](double x, double a, double b, const char* s) {
    p.drawLine(QPointF(x, a), QPointF(x, b));
    p.drawLine(QPointF(x - 60, a), QPointF(x + 60, a));
    p.drawLine(QPointF(x - 60, b), QPointF(x + 60, b));
    p.drawText(QPointF(x + 50, (a + b) / 2 + 50), QString::fromUtf8(s));
  };
  hdim(x0, xa, yTop - 300, "b1");
  hdim(xa, xb, yTop - 300, "b2");
  hdim(xb, xc, yTop - 300, "b0");
  hdim(xc, xd, yTop - 300, "b3");
  hdim(xd, xe, yTop - 300, "b4");
  hdim(xe, xf, yTop - 300, "b5");
  hdim(x0, xf, yUnder + 250, "bd");
  vdim(300, yTop, yBase, "h0");
  vdim(xf + 350, yBase, yUnder, "h1");
  vdim(xf + 350, yMid, yBase, "h3");
  vdim(xf + 350, yTop, yMid, "h4");
  // Marks the backfill angle next to the slope line drawn from the back corner of the crest.
  p.drawText(QPointF(xf - 200, yTop - 20), QStringLiteral("b"));
  p.drawLine(QPointF(xc, yTop), QPointF(xf + 300, yTop - 250));
  return img;
}

}  // namespace wall
