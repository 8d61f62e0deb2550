// The toolbar pictures: one small drawing function per picture, looked up by name.
#include "shell/toolpictures.h"

#include <QPainter>
#include <QPolygonF>
#include <map>

#include "platform/fonts.h"

namespace shell {

namespace {

// ToolPicture gives every picture this ink at 1 pixel as its starting pen. Frame and Wall set it
// back after drawing in their own colours.
const QColor kInk(40, 40, 40);

// A sheet with a folded corner.
void Sheet(QPainter& p) {
  p.setBrush(Qt::white);
  // Coordinates ending in .5 put 1-pixel strokes on pixel centres in the 17 × 17 image, so the
  // antialiased outlines stay one pixel sharp.
  p.drawPolygon(QPolygonF{{3.5, 1.5}, {10.5, 1.5}, {14.5, 5.5}, {14.5, 15.5}, {3.5, 15.5}});
  // The fold is drawn after the white polygon so it lies on top of the fill. A polyline is never
  // filled, so it adds only the crease.
  p.drawPolyline(QPolygonF{{10.5, 1.5}, {10.5, 5.5}, {14.5, 5.5}});
}

void New(QPainter& p) {
  // Sheet leaves the brush white and the pen as ToolPicture set it. Only the grey text lines below
  // use the new pen.
  Sheet(p);
  p.setPen(QPen(QColor(120, 120, 120), 1));
  for (double y : {7.5, 10.0, 12.5}) p.drawLine(QPointF(5.5, y), QPointF(12.5, y));
}

void Check(QPainter& p) {
  Sheet(p);
  p.setPen(QPen(QColor(0, 140, 0), 2));
  p.drawPolyline(QPolygonF{{5.5, 9.5}, {8, 12.5}, {12.5, 7}});
}

void Open(QPainter& p) {
  p.setBrush(QColor(240, 200, 80));
  p.drawPolygon(QPolygonF{{1.5, 4.5}, {6.5, 4.5}, {8, 6}, {15.5, 6}, {15.5, 14.5}, {1.5, 14.5}});
  p.setBrush(QColor(255, 225, 120));
  // The lighter front flap is drawn after the back, so it covers the lower part of the folder. It
  // reaches x = 16.5, the right edge of the 17-pixel image.
  p.drawPolygon(QPolygonF{{1.5, 14.5}, {4, 8.5}, {16.5, 8.5}, {14.5, 14.5}});
}

void Save(QPainter& p) {
  p.setBrush(QColor(60, 90, 170));
  p.drawRect(QRectF(1.5, 1.5, 14, 14));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4.5, 1.5, 8, 5));
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(QRectF(4.5, 9.5, 8, 6));
}

void SaveAs(QPainter& p) {
  // The Save picture is drawn first and the red stroke over it, so the stroke crosses the disk's
  // lower right corner.
  Save(p);
  p.setPen(QPen(QColor(200, 0, 0), 2));
  p.drawLine(QPointF(9, 15), QPointF(16, 8));
}

// A door with an arrow leaving it.
void Quit(QPainter& p) {
  p.setBrush(QColor(160, 110, 60));
  p.drawRect(QRectF(2.5, 1.5, 8, 14));
  const QColor red(200, 0, 0);
  p.setPen(QPen(red, 2));
  p.drawLine(QPointF(7, 8.5), QPointF(16, 8.5));
  p.setBrush(red);
  // The arrowhead is filled with the same red as the shaft. Its tip (16, 8.5) is where the shaft
  // ends.
  p.drawPolygon(QPolygonF{{16, 8.5}, {12, 10.5}, {12, 6.5}});
}

// A little two-storey frame.
void Frame(QPainter& p) {
  p.setPen(QPen(QColor(0, 0, 160), 1.5));
  for (double x : {2.5, 8.5, 14.5}) p.drawLine(QPointF(x, 15.5), QPointF(x, 2.5));
  p.drawLine(QPointF(2.5, 2.5), QPointF(14.5, 2.5));
  p.drawLine(QPointF(2.5, 9), QPointF(8.5, 9));
  p.setPen(kInk);
  // The ground line sits at y = 16, the last pixel row, below the posts, which end at 15.5.
  p.drawLine(QPointF(0.5, 16), QPointF(16.5, 16));
}

// A trapezoidal channel with water in it.
void Section(QPainter& p) {
  // With no pen the water has no outline. The banks are drawn afterwards as an open polyline, just
  // outside the water's edges.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(170, 210, 255));
  p.drawPolygon(QPolygonF{{3.5, 7.5}, {6, 13.5}, {11, 13.5}, {13.5, 7.5}});
  p.setPen(QPen(QColor(0, 90, 160), 1.5));
  p.drawPolyline(QPolygonF{{1, 3.5}, {5.5, 14}, {11.5, 14}, {16, 3.5}});
}

// A retaining wall with the earth behind it.
void Wall(QPainter& p) {
  p.setBrush(QColor(255, 225, 160));
  p.setPen(Qt::NoPen);
  // The earth is drawn first and without an outline, so the wall polygon drawn next covers the
  // edge where they meet.
  p.drawPolygon(QPolygonF{{9, 3}, {16.5, 3}, {16.5, 14}, {11.5, 14}});
  p.setPen(kInk);
  p.setBrush(QColor(190, 190, 190));
  p.drawPolygon(QPolygonF{{5.5, 2.5}, {9, 2.5}, {12, 13.5}, {14.5, 13.5}, {14.5, 15.5},
                          {1.5, 15.5}, {1.5, 13.5}, {4, 13.5}});
}

// The computation: a calculator.
void Compute(QPainter& p) {
  p.setBrush(QColor(210, 210, 210));
  p.drawRoundedRect(QRectF(2.5, 0.5, 12, 16), 1.5, 1.5);
  p.setBrush(QColor(180, 230, 180));
  p.drawRect(QRectF(4.5, 2.5, 8, 3.5));
  p.setBrush(QColor(80, 80, 80));
  p.setPen(Qt::NoPen);
  // The 3 × 3 keys are 2 × 1.8 pixels each, in columns at x 4.5, 7.5 and 10.5 and rows at y 8,
  // 10.8 and 13.6. The last row ends at 15.4, inside the body, which ends at 16.5.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) p.drawRect(QRectF(4.5 + c * 3, 8 + r * 2.8, 2, 1.8));
}

// A printer with its page.
void Print(QPainter& p) {
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4.5, 1.5, 8, 5));
  p.setBrush(QColor(170, 170, 170));
  p.drawRoundedRect(QRectF(1.5, 6.5, 14, 6), 1, 1);
  p.setBrush(Qt::white);
  // The page coming out is drawn after the printer body, so it covers the body's lower edge.
  p.drawRect(QRectF(4.5, 10.5, 8, 5));
  p.setPen(QPen(QColor(120, 120, 120), 1));
  p.drawLine(QPointF(6, 12.5), QPointF(11, 12.5));
}

// A list of lines.
void List(QPainter& p) {
  p.setPen(QPen(QColor(0, 0, 160), 1.5));
  for (double y : {3.5, 7.5, 11.5, 15.0}) {
    // A point drawn with the 1.5-pixel pen makes the bullet in front of each line.
    p.drawPoint(QPointF(2.5, y));
    p.drawLine(QPointF(5.5, y), QPointF(15.5, y));
  }
}

// A drawing: a diagram over its base line on a sheet.
void Drawing(QPainter& p) {
  p.setBrush(Qt::white);
  p.drawRect(QRectF(1.5, 1.5, 14, 14));
  p.setPen(QPen(QColor(0, 0, 160), 1));
  p.drawLine(QPointF(3.5, 11.5), QPointF(13.5, 11.5));
  p.setPen(QPen(QColor(200, 0, 0), 1.5));
  p.drawPolyline(QPolygonF{{3.5, 11.5}, {6, 5}, {8.5, 9}, {11, 4}, {13.5, 11.5}});
}

void Help(QPainter& p) {
  p.setBrush(QColor(255, 240, 130));
  p.drawEllipse(QRectF(1.5, 1.5, 14, 14));
  p.setPen(QColor(0, 0, 160));
  QFont f = platform::MakeFont(QStringLiteral("宋体"), 9, true);
  // A pixel size replaces the point size, so the "?" fits the 17-pixel image whatever the screen
  // resolution.
  f.setPixelSize(12);
  p.setFont(f);
  p.drawText(QRectF(1, 1, 15, 15), Qt::AlignCenter, QStringLiteral("?"));
}

using Draw = void (*)(QPainter&);

// Several names share a drawing: "Data2" and "Data" give Check, and "Link" and "Out" give Compute.
const std::map<QString, Draw>& Pictures() {
  static const std::map<QString, Draw> pictures = {
      {"New", New},         {"Open", Open},     {"Save", Save},       {"SaveAs", SaveAs},
      {"Quit", Quit},       {"Pict", Frame},    {"Section", Section}, {"Wall", Wall},
      {"Data2", Check},     {"Data", Check},    {"Link", Compute},    {"Out", Compute},
      {"Print", Print},     {"lt", List},       {"Pic", Drawing},     {"mnuHelp", Help},
  };
  return pictures;
}

}  // namespace

QImage ToolPicture(const QString& name) {
  // The image is cleared to transparent before the name is looked up, so an unknown name still
  // gives a 17 × 17 image, with nothing drawn on it.
  QImage image(17, 17, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  const auto it = Pictures().find(name);
  if (it == Pictures().end()) return image;
  // A new painter is made for each call, so brush and pen changes in one drawing never carry over
  // into another.
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kInk, 1));
  it->second(p);
  return image;
}

}  // namespace shell
