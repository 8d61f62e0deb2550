// The drawing sheet: maps user coordinates through the scale in force and hands each
// operation to its surface; the painter surfaces draw them with Qt.
#include "platform/canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPaintEvent>
#include <QPrinter>
#include <cmath>

#include "common/messages.h"
#include "platform/fonts.h"
#include "platform/printing.h"
#include "platform/twips.h"
#include "platform/ui.h"

namespace platform {

// ---- surfaces -------------------------------------------------------------------------

bool Surface::Failed(QString*) const { return false; }

// An empty failure_ means no failure. Otherwise the reason is handed out when a place for it is
// given.
bool PainterSurface::Failed(QString* why) const {
  if (failure_.isEmpty()) return false;
  if (why) *why = failure_;
  return true;
}

void PainterSurface::Fail(const QString& why) { failure_ = why; }

// The whole pixel area is filled, with white when no valid colour is given. Done lets the window
// surface show the result.
void PainterSurface::Clear(const QColor& back) {
  if (QPainter* p = Begin()) {
    const QSize s = PixelSize();
    p->fillRect(QRect(QPoint(0, 0), s), back.isValid() ? back : QColor(Qt::white));
    Done();
  }
}

namespace {

// Only styles 1 to 5 are mapped; 0 and any other number draw solid.
Qt::PenStyle PenStyle(int drawStyle) {
  switch (drawStyle) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

// Dashes and dots keep the length they have on the screen, whatever the surface's
// resolution: on a 600-dpi printer a pattern counted in one-dot pen widths vanishes.
QPen Pen(const SurfaceOp& op, double dpi = 96) {
  QPen pen(op.color.isValid() ? op.color : QColor(Qt::black));
  const int width = std::max(1, op.width);
  pen.setWidth(width);
  pen.setStyle(PenStyle(op.style));
  // Qt measures dash patterns in pen widths, so k = dpi / 96 / width restores the screen length.
  // Example: at 600 dpi with width 1, k = 6.25 and a dash of 4 becomes 25 dots; with width 5, k =
  // 1.25 and the dash becomes 5 widths, still 25 dots. Screens keep Qt's own patterns.
  if (op.style >= 1 && op.style <= 4 && dpi > 96) {
    static const QList<qreal> patterns[4] = {
        {4, 2}, {1, 2}, {4, 2, 1, 2}, {4, 2, 1, 2, 1, 2}};
    QList<qreal> dashes = patterns[op.style - 1];
    const qreal k = dpi / 96.0 / width;
    for (qreal& d : dashes) d *= k;
    pen.setDashPattern(dashes);
  }
  // A one-pixel pen uses flat caps, so a line ends where it is told to; wider pens get round ends.
  pen.setCapStyle(op.width > 1 ? Qt::RoundCap : Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

// Cuts a line to a generous box around the surface, so that ordinates far off the sheet
// (a diagram hundreds of sheet lengths long) reach the painter as sane numbers.
bool ClipLine(QPointF& a, QPointF& b, const QRectF& box) {
  // Parametric clipping keeps the part of a→b whose t lies in [t0, t1]. When p[i] is 0 the line is
  // parallel to that edge and lies wholly outside it if q[i] < 0. Example: a = (-10, 5), b = (10,
  // 5) against a box from 0 to 100 gives t0 = 0.5, so a becomes (0, 5).
  double t0 = 0, t1 = 1;
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  // The start is kept because a is overwritten before b is computed from it.
  const QPointF a0 = a;
  a = QPointF(a0.x() + t0 * dx, a0.y() + t0 * dy);
  b = QPointF(a0.x() + t1 * dx, a0.y() + t1 * dy);
  return true;
}

}  // namespace

// Clear, page and document ops need no painter. A null Begin drops the op; for a printer that has
// failed, this means the rest of the document. save and restore keep one op's pen and brush from
// reaching the next op on a held painter.
void PainterSurface::Draw(const SurfaceOp& op) {
  switch (op.kind) {
    case OpKind::Clear: Clear(op.color); return;
    case OpKind::NewPage: NewPage(); return;
    case OpKind::EndDoc: EndDoc(); return;
    default: break;
  }
  QPainter* p = Begin();
  if (!p) return;
  p->save();
  p->setRenderHint(QPainter::Antialiasing, false);
  p->setRenderHint(QPainter::TextAntialiasing, true);
  switch (op.kind) {
    case OpKind::Line: {
      p->setPen(Pen(op, Dpi()));
      QPointF a = op.dev1, b = op.dev2;
      const QSize s = PixelSize();
      // The margin is four times the longer side plus 1000 pixels. Example: on an 800×600 surface,
      // m = 4200, so the box spans -4200..5000 by -4200..4800.
      const double m = 4.0 * std::max(s.width(), s.height()) + 1000;
      if (!ClipLine(a, b, QRectF(-m, -m, s.width() + 2 * m, s.height() + 2 * m))) break;
      // A zero-length line is drawn as a point so that it still shows.
      if (a == b)
        p->drawPoint(a);
      else
        p->drawLine(a, b);
      break;
    }
    // A point is always drawn with a solid pen, square-capped at width 1 so that it covers a whole
    // pixel.
    case OpKind::Point: {
      QPen pen = Pen(op);
      pen.setStyle(Qt::SolidLine);
      pen.setCapStyle(op.width > 1 ? Qt::RoundCap : Qt::SquareCap);
      p->setPen(pen);
      p->drawPoint(op.dev1);
      break;
    }
    case OpKind::Box:
    case OpKind::FilledBox:
      p->setPen(Pen(op, Dpi()));
      if (op.kind == OpKind::FilledBox) p->setBrush(op.color);
      p->drawRect(QRectF(op.dev1, op.dev2).normalized());
      break;
    case OpKind::Circle:
      p->setPen(Pen(op, Dpi()));
      p->drawEllipse(op.dev1, op.devRadius, op.devRadius);
      break;
    // dev1 is the top of the line of text; the baseline lies one ascent below it, measured on the
    // target device.
    case OpKind::Text: {
      p->setFont(op.font);
      p->setPen(op.color.isValid() ? op.color : QColor(Qt::black));
      QFontMetricsF fm(op.font, p->device());
      p->drawText(QPointF(op.dev1.x(), op.dev1.y() + fm.ascent()), op.text);
      break;
    }
    case OpKind::Picture:
      p->drawImage(QRectF(op.dev1, op.dev2).normalized(), op.image);
      break;
    default:
      break;
  }
  p->restore();
  Done();
}

// The window's picture box.

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// The picture only grows, never shrinks, so a drawing survives a window that shrinks and grows
// again. Example: with a 400×300 picture and a 500×200 window, the picture becomes 500×300 with
// the old drawing at its top-left.
void PictureBox::EnsureSize() {
  const QSize want = size().expandedTo(QSize(1, 1));
  if (image_.isNull()) {
    image_ = QImage(want, QImage::Format_ARGB32_Premultiplied);
    image_.fill(Qt::transparent);
    return;
  }
  if (image_.width() >= want.width() && image_.height() >= want.height()) return;
  // The picture grows with the window and keeps what was drawn.
  QImage bigger(image_.size().expandedTo(want), QImage::Format_ARGB32_Premultiplied);
  bigger.fill(Qt::transparent);
  QPainter p(&bigger);
  p.drawImage(0, 0, image_);
  p.end();
  image_ = bigger;
}

void PictureBox::SetBackColor(const QColor& c) {
  back_ = c;
  update();
}

void PictureBox::SetBackground(const QImage& picture, Qt::Alignment corner) {
  background_ = picture;
  corner_ = corner;
  update();
}

// The background sits at the right or bottom edge when its corner says so, and otherwise at the
// left or top.
QRect PictureBox::BackgroundRect() const {
  if (background_.isNull()) return {};
  const int x = (corner_ & Qt::AlignRight) ? width() - background_.width() : 0;
  const int y = (corner_ & Qt::AlignBottom) ? height() - background_.height() : 0;
  return QRect(QPoint(x, y), background_.size());
}

void PictureBox::ClearPicture() {
  EnsureSize();
  image_.fill(Qt::transparent);
  update();
}

// The layers are painted in order: back colour, background, then the transparent drawn picture,
// each only inside the exposed rectangle.
void PictureBox::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.fillRect(e->rect(), back_);
  if (!background_.isNull()) p.drawImage(BackgroundRect().topLeft(), background_);
  if (!image_.isNull()) p.drawImage(e->rect().topLeft(), image_, e->rect());
}

void PictureBox::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  EnsureSize();
}

WindowSurface::WindowSurface(PictureBox* box) : box_(box) {}

WindowSurface::~WindowSurface() { delete painter_; }

QSize WindowSurface::PixelSize() const { return box_ ? box_->size() : QSize(1, 1); }

double WindowSurface::Dpi() const { return ScreenDpi(); }

// EnsureSize can replace the image. So unless the held picture still covers the box, the old
// painter is ended first and a new one is opened on the current image.
QPainter* WindowSurface::Begin() {
  if (!box_) return nullptr;
  // A held painter goes on while the picture still covers the window (else it grows first).
  const QSize picture = box_->Image().size();
  if (painter_ && held_ && picture.width() >= box_->width() && picture.height() >= box_->height())
    return painter_;
  delete painter_;
  painter_ = nullptr;
  box_->EnsureSize();
  painter_ = new QPainter(&box_->Image());
  return painter_;
}

// Without Hold, each op is shown at once and its painter ended. With Hold, the painter stays open
// and the window updates only when Hold(false) is called.
void WindowSurface::Done() {
  if (!held_) Show();
}

void WindowSurface::Show() {
  delete painter_;
  painter_ = nullptr;
  if (box_) box_->update();
}

void WindowSurface::Hold(bool on) {
  held_ = on;
  if (!on) Show();
}

// An invalid colour leaves the back colour as it was.
void WindowSurface::Clear(const QColor& back) {
  if (!box_) return;
  delete painter_;  // the picture is cleared without it
  painter_ = nullptr;
  if (back.isValid()) box_->SetBackColor(back);
  box_->ClearPicture();
}

// The printer.

PrinterSurface::PrinterSurface(QPrinter* printer) : printer_(printer ? printer : &ThePrinter()) {}

// A document left unfinished is ended here.
PrinterSurface::~PrinterSurface() {
  if (painter_) EndDoc();
}

QSize PrinterSurface::PixelSize() const {
  return printer_->pageLayout().paintRectPixels(printer_->resolution()).size();
}

double PrinterSurface::Dpi() const { return printer_->resolution(); }

// One painter serves the whole document until EndDoc. A failed begin is recorded and reported
// once, and later Begins return null without retrying.
QPainter* PrinterSurface::Begin() {
  if (painter_) return painter_;
  if (!failure_.isEmpty()) return nullptr;  // this document already failed (reported once)
  painter_ = new QPainter;
  if (!painter_->begin(printer_)) {
    delete painter_;
    painter_ = nullptr;
    QString why;
    if (printer_->outputFormat() == QPrinter::PdfFormat)
      why = QStringLiteral("打印失败：不能写入打印文件 %1。请检查该文件夹是否可以写入，或该文件是否正被其它程序打开。")
                .arg(printer_->outputFileName());
    else
      why = QStringLiteral("打印失败：打印机“%1”不能开始打印。请检查打印机。").arg(printer_->printerName());
    Fail(why);
    if (report_) TheUi().Message(why, OkOnly, Critical, common::kErrorTitle);
    return nullptr;
  }
  return painter_;
}

// Before anything is drawn there is no painter, so no blank leading page is made.
void PrinterSurface::NewPage() {
  if (painter_) printer_->newPage();
}

// After a printer error, the failure stays recorded for Failed to report. An EndDoc with no
// painter clears any recorded failure.
void PrinterSurface::EndDoc() {
  if (painter_) {
    painter_->end();
    delete painter_;
    painter_ = nullptr;
    if (printer_->printerState() == QPrinter::Error) {
      const QString why = QStringLiteral("打印失败：打印机报告错误，文档没有打印出来。");
      Fail(why);
      if (report_) TheUi().Message(why, OkOnly, Critical, common::kErrorTitle);
      return;
    }
  }
  failure_.clear();  // the next document tries again
}

// An image.

ImageSurface::ImageSurface(QImage* image, double dpi) : image_(image), dpi_(dpi > 0 ? dpi : 96) {}

ImageSurface::~ImageSurface() { delete painter_; }

QSize ImageSurface::PixelSize() const { return image_ ? image_->size() : QSize(1, 1); }

// A painter is opened per op and ended in Done, so the image is complete after every op.
QPainter* ImageSurface::Begin() {
  if (!image_ || image_->isNull()) return nullptr;
  delete painter_;
  painter_ = new QPainter(image_);
  return painter_;
}

void ImageSurface::Done() {
  delete painter_;
  painter_ = nullptr;
}

// Recording.

RecordingSurface::RecordingSurface(QSize pixels, double dpi) : size_(pixels), dpi_(dpi) {}

std::vector<SurfaceOp> RecordingSurface::OpsOf(OpKind kind) const {
  std::vector<SurfaceOp> out;
  for (const auto& op : ops_)
    if (op.kind == kind) out.push_back(op);
  return out;
}

// ---- the canvas -----------------------------------------------------------------------

Canvas::Canvas(Surface* surface) : surface_(surface) {}

void Canvas::SetSurface(Surface* surface) { surface_ = surface; }

namespace {
bool Finite(double v) { return std::isfinite(v); }
// The size is at least 1×1 and the resolution falls back to 96, so the mappings below never divide
// by zero.
QSize SurfacePixels(const Surface* s) {
  const QSize px = s ? s->PixelSize() : QSize(1, 1);
  return px.expandedTo(QSize(1, 1));
}
double SurfaceDpi(const Surface* s) {
  const double d = s ? s->Dpi() : 96;
  return d > 0 ? d : 96;
}
}  // namespace

// In twips mode the origin is 0,0 and the extent is pixels × 1440 / dpi. Example: 960 pixels at 96
// dpi gives 14400.
double Canvas::ScaleLeft() const { return twips_ ? 0 : left_; }
double Canvas::ScaleTop() const { return twips_ ? 0 : top_; }
double Canvas::ScaleWidth() const {
  return twips_ ? SurfacePixels(surface_).width() * 1440.0 / SurfaceDpi(surface_) : width_;
}
double Canvas::ScaleHeight() const {
  return twips_ ? SurfacePixels(surface_).height() * 1440.0 / SurfaceDpi(surface_) : height_;
}

void Canvas::Scale(double x1, double y1, double x2, double y2) {
  SetScale(x1, y1, x2 - x1, y2 - y1);
}

// A negative extent is accepted and flips that axis. Example: Scale(0, 100, 200, 0) gives a height
// of -100, so y grows upward.
void Canvas::SetScale(double left, double top, double width, double height) {
  if (!Finite(left) || !Finite(top) || !Finite(width) || !Finite(height) || width == 0 || height == 0)
    return;  // a sheet with no extent cannot be mapped: keep the scale in force
  twips_ = false;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
}

void Canvas::ScaleTwips() { twips_ = true; }

// The mapping is linear. Example: with left 0, width 200 and 800 pixels, x = 50 maps to 200
// pixels.
QPointF Canvas::ToDevice(double x, double y) const {
  const QSize px = SurfacePixels(surface_);
  return QPointF((x - ScaleLeft()) / ScaleWidth() * px.width(),
                 (y - ScaleTop()) / ScaleHeight() * px.height());
}

// These convert lengths only, with no origin; the sign follows the scale.
double Canvas::DeviceToUserX(double px) const { return px * ScaleWidth() / SurfacePixels(surface_).width(); }
double Canvas::DeviceToUserY(double px) const { return px * ScaleHeight() / SurfacePixels(surface_).height(); }

// The pixel size comes from points × dpi / 72, with 9 points when FontSize is not positive.
// Example: 12 points gives 16 pixels at 96 dpi and 100 at 600 dpi. Bold printed on paper goes
// through PrintedBold.
QFont Canvas::DeviceFont() const {
  QFont f = FontName.trimmed() == QStringLiteral("宋体") ? ReportFont(FontSize)
                                                         : MakeFont(FontName, FontSize);
  f.setBold(FontBold);
  f.setUnderline(FontUnderline);
  if (FontBold && surface_ && surface_->OnPaper()) f = PrintedBold(f);
  const double pt = FontSize > 0 ? FontSize : 9;
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pt * SurfaceDpi(surface_) / 72.0))));
  return f;
}

double Canvas::LineHeightPx() const { return QFontMetricsF(DeviceFont()).height(); }

SurfaceOp Canvas::Op(OpKind kind, double x1, double y1, double x2, double y2, const QColor& color) const {
  SurfaceOp op;
  op.kind = kind;
  op.user1 = QPointF(x1, y1);
  op.user2 = QPointF(x2, y2);
  op.dev1 = ToDevice(x1, y1);
  op.dev2 = ToDevice(x2, y2);
  op.color = color.isValid() ? color : ForeColor;
  op.width = DrawWidth;
  op.style = DrawStyle;
  return op;
}

// Ops whose device coordinates or radius are not finite, for example from a point that maps to
// infinity, are dropped.
void Canvas::Emit(const SurfaceOp& op) {
  if (!surface_) return;
  // Nothing that cannot be placed on the surface is drawn.
  if (!Finite(op.dev1.x()) || !Finite(op.dev1.y()) || !Finite(op.dev2.x()) || !Finite(op.dev2.y()) ||
      !Finite(op.devRadius))
    return;
  surface_->Draw(op);
}

void Canvas::Line(double x1, double y1, double x2, double y2, const QColor& color) {
  Emit(Op(OpKind::Line, x1, y1, x2, y2, color));
  // The position moves to a finite end point even when the op itself was dropped.
  if (Finite(x2) && Finite(y2)) {
    CurrentX = x2;
    CurrentY = y2;
  }
}

void Canvas::LineTo(double x, double y, const QColor& color) { Line(CurrentX, CurrentY, x, y, color); }

void Canvas::LineStep(double dx, double dy, const QColor& color) {
  Line(CurrentX, CurrentY, CurrentX + dx, CurrentY + dy, color);
}

void Canvas::Box(double x1, double y1, double x2, double y2, const QColor& color, bool filled) {
  Emit(Op(filled ? OpKind::FilledBox : OpKind::Box, x1, y1, x2, y2, color));
  if (Finite(x2) && Finite(y2)) {
    CurrentX = x2;
    CurrentY = y2;
  }
}

void Canvas::PSet(double x, double y, const QColor& color) {
  Emit(Op(OpKind::Point, x, y, x, y, color));
  if (Finite(x) && Finite(y)) {
    CurrentX = x;
    CurrentY = y;
  }
}

void Canvas::Circle(double x, double y, double r, const QColor& color) {
  SurfaceOp op = Op(OpKind::Circle, x, y, x, y, color);
  op.userRadius = r;
  // The radius uses the horizontal scale only, taken as an absolute value so that a flipped axis
  // still works. Example: width 200 over 800 pixels turns r = 10 into 40 pixels.
  op.devRadius = std::abs(r / ScaleWidth() * SurfacePixels(surface_).width());
  Emit(op);
  if (Finite(x) && Finite(y)) {
    CurrentX = x;
    CurrentY = y;
  }
}

// A negative width or height means natural size: pixels are scaled by the ratio of the surface
// resolution to the screen's. Example: on a 600-dpi printer, 100 pixels become 625 device pixels,
// so the picture keeps its screen size.
void Canvas::PaintPicture(const QImage& image, double x, double y, double w, double h) {
  const double dpiRatio = SurfaceDpi(surface_) / ScreenDpi();
  if (w < 0) w = DeviceToUserX(image.width() * dpiRatio);
  if (h < 0) h = DeviceToUserY(image.height() * dpiRatio);
  SurfaceOp op = Op(OpKind::Picture, x, y, x + w, y + h, QColor());
  op.image = image;
  Emit(op);
}

// Each line is drawn at the current position. After every line but the last, or after the last too
// when newLine is set, X returns to the left edge and Y moves down one line height. Otherwise X
// moves past the text. Empty lines draw nothing but still move the position.
void Canvas::Print(const QString& text, bool newLine) {
  const QStringList lines = QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
  const QFont font = DeviceFont();
  const QFontMetricsF fm(font);
  for (int i = 0; i < lines.size(); ++i) {
    SurfaceOp op = Op(OpKind::Text, CurrentX, CurrentY, CurrentX, CurrentY, ForeColor);
    op.text = lines[i];
    op.font = font;
    op.pointSize = FontSize;
    if (!op.text.isEmpty()) Emit(op);
    const bool last = i + 1 == lines.size();
    if (!last || newLine) {
      CurrentX = ScaleLeft();
      CurrentY += DeviceToUserY(fm.height());
    } else {
      CurrentX += DeviceToUserX(fm.horizontalAdvance(op.text));
    }
  }
}

double Canvas::TextWidth(const QString& text) const {
  const QFontMetricsF fm(DeviceFont());
  double widest = 0;
  for (const QString& line : QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n')))
    widest = std::max(widest, fm.horizontalAdvance(line));
  return std::abs(DeviceToUserX(widest));
}

// The line count is the number of newlines plus one, so empty text still measures one line.
double Canvas::TextHeight(const QString& text) const {
  const int lines = static_cast<int>(QString(text).remove(QLatin1Char('\r')).count(QLatin1Char('\n'))) + 1;
  return std::abs(DeviceToUserY(LineHeightPx() * lines));
}

// Clear, new page and end of document: no coordinates; the position goes back to 0, 0.
void Canvas::Send(OpKind kind) {
  // BackColor travels in the op because Clear reads its colour from there.
  SurfaceOp op;
  op.kind = kind;
  op.color = BackColor;
  if (surface_) surface_->Draw(op);
  CurrentX = 0;
  CurrentY = 0;
}

void Canvas::Cls() { Send(OpKind::Clear); }
void Canvas::NewPage() { Send(OpKind::NewPage); }
void Canvas::EndDoc() { Send(OpKind::EndDoc); }

}  // namespace platform
