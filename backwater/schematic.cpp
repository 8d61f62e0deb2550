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

// The cross-section of section 0: four levels with their main and side widths, the area below.
void CrossSection(QPainter& g, const QRectF& r) {
  const double x0 = r.left() + 10, y0 = r.top() + 22, w = r.width() - 20, h = r.height() - 44;
  g.drawText(QRectF(r.left(), r.top(), r.width(), 20), Qt::AlignCenter, "0断面");
  const double bottom = y0 + h, step = h / 5;
  QPolygonF bank;  // main channel, then the side channel to the right
  bank << QPointF(x0 + w * 0.08, y0) << QPointF(x0 + w * 0.18, bottom - step)
       << QPointF(x0 + w * 0.28, bottom) << QPointF(x0 + w * 0.46, bottom)
       << QPointF(x0 + w * 0.56, bottom - step * 1.6) << QPointF(x0 + w * 0.72, bottom - step * 1.9)
       << QPointF(x0 + w * 0.92, y0);
  g.setPen(QPen(Qt::black, 1.5));
  g.drawPolyline(bank);
  g.setPen(QPen(Qt::black, 1, Qt::DashLine));
  g.drawLine(QPointF(x0 + w * 0.56, y0), QPointF(x0 + w * 0.56, bottom - step * 1.6));
  g.setPen(QPen(Qt::black, 1));
  for (int j = 0; j <= 3; ++j) {
    const double y = bottom - step * (j + 1);
    g.drawLine(QPointF(x0 + w * 0.15, y), QPointF(x0 + w * 0.86, y));
    g.drawText(QPointF(x0 + w * 0.87, y + 4), QStringLiteral("Z(0,%1)").arg(j));
    g.drawText(QPointF(x0 + w * 0.24, y - 2), QStringLiteral("B(0,%1)").arg(j));
  }
  g.drawText(QPointF(x0 + w * 0.28, bottom - 4), "W(0)");
  g.drawText(QPointF(x0 + w * 0.25, y0 - 2), "主槽宽");
  g.drawText(QPointF(x0 + w * 0.60, y0 - 2), "边槽宽");
}

// The river along: sections 0 to 4 at their stations, the water surface from the mouth.
void LongSection(QPainter& g, const QRectF& r) {
  g.drawText(QRectF(r.left(), r.top(), r.width(), 20), Qt::AlignCenter, "河道纵剖");
  const double left = r.left() + 16, right = r.right() - 10, bed = r.bottom() - 36;
  const double stations[] = {0, 300, 700, 1100, 1400};
  auto x = [&](double s) { return left + (right - left) * s / 1400; };
  g.setPen(QPen(Qt::black, 1.5));
  g.drawLine(QPointF(x(0), bed), QPointF(x(1400), bed - 26));
  g.setPen(QPen(Qt::blue, 1.5));
  g.drawLine(QPointF(x(0), bed - 40), QPointF(x(1400), bed - 62));
  g.setPen(QPen(Qt::black, 1));
  const char* marks[] = {"0+000", "0+300", "0+700", "1+100", "1+400"};
  for (int i = 0; i <= 4; ++i) {
    const double xi = x(stations[i]);
    g.drawLine(QPointF(xi, bed - 26.0 * stations[i] / 1400 + 4), QPointF(xi, r.top() + 40));
    g.drawText(QPointF(xi - 14, r.top() + 36), QStringLiteral("%1断面").arg(i));
    g.drawText(QPointF(xi - 16, r.bottom() - 4), marks[i]);
    if (i == 0) continue;
    const double xm = (x(stations[i - 1]) + xi) / 2;
    g.drawText(QPointF(xm - 14, bed + 16), QStringLiteral("L(%1)").arg(i));
    g.drawText(QPointF(xm - 22, r.top() + 56), QStringLiteral("Q(%1)").arg(i));
    g.drawText(QPointF(xm - 22, r.top() + 70), QStringLiteral("N0(%1)").arg(i));
  }
  g.drawText(QPointF(x(0) + 4, bed - 44), QStringLiteral("起推水位 ∇ZC"));
  const double ya = r.top() + 86;  // the flow, towards the mouth
  g.drawLine(QPointF(x(1000), ya), QPointF(x(600), ya));
  g.drawLine(QPointF(x(600), ya), QPointF(x(600) + 8, ya - 4));
  g.drawLine(QPointF(x(600), ya), QPointF(x(600) + 8, ya + 4));
}

}  // namespace

QImage ExampleOnePicture(QSize px) {
  QImage image(px.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter g(&image);
  g.setRenderHint(QPainter::Antialiasing);
  g.setFont(platform::MakeFont(QStringLiteral("宋体"), 8));
  const double w = px.width(), h = px.height();
  g.setFont(platform::MakeFont(QStringLiteral("宋体"), 10, true));
  g.drawText(QRectF(0, 2, w, 18), Qt::AlignCenter, "工程一示意图");
  g.setFont(platform::MakeFont(QStringLiteral("宋体"), 8));
  CrossSection(g, QRectF(4, 20, w * 0.36, h - 24));
  LongSection(g, QRectF(w * 0.38, 20, w * 0.6, h - 24));
  return image;
}

SchematicSpec QuarnelSchematic() {
  SchematicSpec s;
  s.controls = {{"Picture1", Kind::Picture, "", 0, 0, 7335, 3015},
                {"Label1", Kind::Label, kLabelText, 7320, 240, 1935, 1695, "宋体", 10.5, false,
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
  c.EndDoc();
  return !printer.Failed();  // a printer that fails has said why
}

platform::Form* MakeSchematic(std::function<void()> showMain) {
  return new SchematicWindow(QuarnelSchematic(), std::move(showMain));
}

}  // namespace backwater
