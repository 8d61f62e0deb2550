// The schematic window and its print (see schematic.h).
#include "backwater/schematic.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/printing.h"
#include "platform/twips.h"

namespace backwater {

namespace {

using platform::Control;
using platform::Kind;

const QString kLabelText = QStringLiteral(
    "工程输入主要数据：  河道分段 N=4        断面最大级数 MN=3   动能修正系数 A=1.1  起推水位 "
    "Z0=34.8    河口与0+000距离 L0=0  其他数据按程序提示输入 ");

// The picture is drawn on a grid of 490 × 200 units, scaled to the control.
constexpr double kGridW = 490, kGridH = 200;

void Text(QPainter& g, double x, double y, const QString& text, Qt::Alignment align = Qt::AlignHCenter) {
  g.drawText(QRectF(x - 60, y - 7, 120, 14), align | Qt::AlignVCenter, text);
}

// The cross-section of section 0: four levels with their main widths, the side channel to the
// right of the dashed line, the area below level 0.
void CrossSection(QPainter& g) {
  Text(g, 95, 30, "0断面");
  Text(g, 58, 46, "主槽宽");
  Text(g, 150, 46, "边槽宽");
  QPolygonF bank;
  bank << QPointF(18, 56) << QPointF(40, 176) << QPointF(82, 176) << QPointF(112, 124)
       << QPointF(160, 116) << QPointF(182, 56);
  g.setPen(QPen(Qt::black, 1.5));
  g.drawPolyline(bank);
  g.setPen(QPen(Qt::black, 1, Qt::DashLine));
  g.drawLine(QPointF(112, 56), QPointF(112, 124));
  g.setPen(QPen(Qt::black, 1));
  for (int j = 0; j <= 3; ++j) {
    const double y = 150 - 22.0 * j;
    const double left = 18 + (y - 56) * 22 / 120;
    g.drawLine(QPointF(left, y), QPointF(112, y));
    Text(g, 66, y - 7, QStringLiteral("B(0,%1)").arg(j));
    Text(g, 140, y + 2, QStringLiteral("Z(0,%1)").arg(j));  // clear of the side channel's floor
  }
  Text(g, 61, 165, "W(0)");
}

// The river along: sections 0 to 4 at their stations, bed and water surface, the reaches with
// their discharge and roughness, the flow towards the mouth and the starting level.
void LongSection(QPainter& g) {
  Text(g, 350, 30, "河道纵剖");
  const double stations[] = {0, 300, 700, 1100, 1400};
  auto x = [](double s) { return 228 + 240 * s / 1400; };
  auto bed = [&](double s) { return 176 - 16 * s / 1400; };
  auto water = [&](double s) { return 132 - 26 * s / 1400; };
  g.setPen(QPen(Qt::black, 1.5));
  g.drawLine(QPointF(x(0), bed(0)), QPointF(x(1400), bed(1400)));
  g.setPen(QPen(Qt::blue, 1.5));
  g.drawLine(QPointF(x(0), water(0)), QPointF(x(1400), water(1400)));
  g.setPen(QPen(Qt::black, 1));
  const char* marks[] = {"0+000", "0+300", "0+700", "1+100", "1+400"};
  for (int i = 0; i <= 4; ++i) {
    const double s = stations[i], xi = x(s);
    g.drawLine(QPointF(xi, 58), QPointF(xi, bed(s)));
    Text(g, xi, 50, QStringLiteral("%1断面").arg(i));
    Text(g, xi, 194, marks[i]);
    if (i == 0) continue;
    const double xm = (x(stations[i - 1]) + xi) / 2;
    Text(g, xm, 68, QStringLiteral("Q(%1)").arg(i));
    Text(g, xm, 80, QStringLiteral("N0(%1)").arg(i));
    Text(g, xm, (bed(stations[i - 1]) + bed(s)) / 2 + 9, QStringLiteral("L(%1)").arg(i));
  }
  // The flow, towards the mouth, above the water between sections 3 and 4.
  const double ya = 96, x1 = x(1330), x2 = x(1160);
  g.drawLine(QPointF(x1, ya), QPointF(x2, ya));
  g.drawLine(QPointF(x2, ya), QPointF(x2 + 7, ya - 3.5));
  g.drawLine(QPointF(x2, ya), QPointF(x2 + 7, ya + 3.5));
  // The starting level, in two lines under the water so that it stays inside the first reach.
  const double mid1 = (x(0) + x(300)) / 2;
  Text(g, mid1, water(0) + 12, QStringLiteral("起推水位"));
  Text(g, mid1, water(0) + 24, QStringLiteral("∇ZC"));
}

}  // namespace

QImage RiverBackground() {
  QImage image(260, 130, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter g(&image);
  g.setRenderHint(QPainter::Antialiasing);
  const QColor pale(200, 212, 240), water(228, 236, 250);
  // The bed rises upstream (to the right).
  auto bed = [](double x) { return 112 - 0.1 * x; };
  const QPolygonF surface({{10, 70}, {92, 64}, {96, 58}, {170, 53}, {176, 44}, {250, 39}});
  QPolygonF wet = surface;
  wet << QPointF(250, bed(250)) << QPointF(10, bed(10));
  g.setPen(Qt::NoPen);
  g.setBrush(water);
  g.drawPolygon(wet);
  g.setBrush(Qt::NoBrush);
  g.setPen(QPen(pale, 1.5));
  g.drawPolyline(surface);
  // A bridge deck on two piers, and a weir with its rounded crest across the bed.
  g.fillRect(QRectF(84, 46, 28, 5), pale);
  for (double x : {88.0, 104.0}) g.fillRect(QRectF(x, 51, 4, bed(x) - 51), pale);
  QPainterPath weir;
  weir.moveTo(160, bed(160));
  weir.quadTo(166, 51, 172, 50);
  weir.quadTo(178, 51, 184, bed(184));
  g.fillPath(weir, pale);
  g.setPen(QPen(pale, 3, Qt::SolidLine, Qt::RoundCap));
  g.drawLine(QPointF(10, bed(10)), QPointF(250, bed(250)));
  // The flow: an arrow above the water, downstream to the left.
  g.setPen(QPen(pale, 1.5));
  g.drawLine(QPointF(236, 22), QPointF(196, 22));
  g.drawLine(QPointF(196, 22), QPointF(202, 19));
  g.drawLine(QPointF(196, 22), QPointF(202, 25));
  return image;
}

QImage ExampleOnePicture(QSize px) {
  QImage image(px.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter g(&image);
  g.setRenderHint(QPainter::Antialiasing);
  g.scale(image.width() / kGridW, image.height() / kGridH);
  g.setFont(platform::MakeFont(QStringLiteral("宋体"), 10, true));
  Text(g, kGridW / 2, 9, "工程一示意图");
  g.setFont(platform::MakeFont(QStringLiteral("宋体"), 7.5));
  CrossSection(g);
  LongSection(g);
  return image;
}

SchematicSpec QuarnelSchematic() {
  SchematicSpec s;
  s.controls = {{"Picture1", Kind::Picture, "", 0, 0, 7335, 3015},
                {"Label1", Kind::Label, kLabelText, 7320, 240, 1935, 1695, "宋体", 9, false,
                 QColor(255, 192, 192)},
                {"Command1", Kind::Button, "打印", 0, 1920, 735, 375},
                {"Command2", Kind::Button, "退出", 0, 2400, 735, 375}};
  s.picture = [](const QString&, QSize px) { return ExampleOnePicture(px); };
  return s;
}

SchematicWindow::SchematicWindow(const SchematicSpec& spec, std::function<void()> showMain,
                                 QWidget* parent)
    : platform::Form("Form2", spec.caption, spec.width, spec.height, spec.controls, parent),
      spec_(spec),
      showMain_(std::move(showMain)) {
  setAttribute(Qt::WA_DeleteOnClose);
  for (const platform::Control& c : spec_.controls) {
    if (c.kind != Kind::Picture && c.kind != Kind::Image) continue;
    QWidget* w = Control(c.name);
    if (auto* box = qobject_cast<platform::PictureBox*>(w)) {
      box->EnsureSize();
      box->SetBackground(spec_.picture(c.name, w->size()));
    } else {
      SetPicture(c.name, spec_.picture(c.name, w->size()));
    }
  }
  connect(Get<QPushButton>("Command1"), &QPushButton::clicked, this, [this] { PrintWindow(); });
  connect(Get<QPushButton>("Command2"), &QPushButton::clicked, this, [this] {
    Unload();
    if (showMain_) showMain_();
  });
}

bool SchematicWindow::PrintWindow() {
  platform::PrinterSurface printer;
  platform::Canvas c(&printer);
  c.ScaleTwips();
  const double ox = c.ScaleWidth() - platform::Twips(Body()->width());
  const double oy = c.ScaleHeight() - platform::Twips(Body()->height());
  for (const platform::Control& k : spec_.controls) {
    if (k.kind == Kind::Picture || k.kind == Kind::Image) {
      const QWidget* w = Control(k.name);
      c.PaintPicture(spec_.picture(k.name, w->size()), k.left + ox, k.top + oy, k.width, k.height);
    } else if (k.kind == Kind::Label) {
      // The printer takes the label's font: name, size, bold, underline.
      const QFont f = Control(k.name)->font();
      c.FontName = k.font.isEmpty() ? QStringLiteral("宋体") : k.font;
      c.FontSize = f.pointSizeF();
      c.FontBold = f.bold();
      c.FontUnderline = f.underline();
      c.CurrentX = k.left + ox;
      c.CurrentY = k.top + oy;
      c.Print(Text(k.name));
    }
  }
  const bool started = !printer.Failed();  // a printer that fails has said why
  c.EndDoc();
  return started && !printer.Failed();
}

platform::Form* MakeSchematic(std::function<void()> showMain) {
  return new SchematicWindow(QuarnelSchematic(), std::move(showMain));
}

}  // namespace backwater
