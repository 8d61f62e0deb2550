// The drawing sheet: user scale, lines from the current point, text printed at
// CurrentX/CurrentY, line width and style, colours and fonts, over a window, the printer,
// an image or a recording surface.
#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QWidget>
#include <vector>

class QPainter;
class QPaintDevice;
class QPrinter;

namespace platform {

enum class OpKind { Line, Point, Text, Box, FilledBox, Circle, Picture, Clear, NewPage, EndDoc };

// One operation as the canvas hands it to its surface: user coordinates (as the program gave
// them) and device pixels (mapped through the scale in force). This is the canvas's own
// traffic to its surfaces; sheets are built and checked as draw::Step lists (common/drawlist.h).
struct SurfaceOp {
  OpKind kind = OpKind::Line;
  QPointF user1, user2;  // Line: ends; Point/Text: the point; Box/Picture: corners; Circle: centre
  QPointF dev1, dev2;
  double userRadius = 0, devRadius = 0;  // Circle
  QColor color;                          // line/text colour; Clear: the background
  int width = 1;                         // DrawWidth, device pixels
  int style = 0;                         // DrawStyle
  QString text;                          // Text
  QFont font;                            // Text: the font at the surface's resolution (pixel size set)
  double pointSize = 0;                  // Text: FontSize in points
  QImage image;                          // Picture
};

// Where a canvas draws. Device coordinates are pixels of the surface, (0,0) top-left.
class Surface {
 public:
  virtual ~Surface() = default;
  virtual QSize PixelSize() const = 0;  // the drawable area
  virtual double Dpi() const = 0;       // device pixels per inch
  virtual void Draw(const SurfaceOp& op) = 0;
  // True for paper: bold text is then printed in a font with a bold face (PrintedBold).
  virtual bool OnPaper() const { return false; }
  // While held, many operations come at once with nothing shown in between (a sheet replayed):
  // a window then draws them all with one painter and shows its picture when let go.
  virtual void Hold(bool /*on*/) {}
  // Set once something went wrong (a printer that cannot start, ...), with a Chinese reason.
  virtual bool Failed(QString* why = nullptr) const;
};

// Surfaces that paint with a QPainter on a paint device.
class PainterSurface : public Surface {
 public:
  void Draw(const SurfaceOp& op) override;
  bool Failed(QString* why = nullptr) const override;

 protected:
  virtual QPainter* Begin() = 0;  // the painter for the next operation (nullptr: cannot draw)
  virtual void Done() {}          // after each operation (a window updates itself)
  virtual void Clear(const QColor& back);
  virtual void NewPage() {}
  virtual void EndDoc() {}
  void Fail(const QString& why);
  QString failure_;
};

// The drawing area of a window: keeps its picture in an image, so a covered part comes
// back when uncovered. Sized with the widget; background colour white unless set.
class PictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);
  QImage& Image() { return image_; }  // the persistent picture (grows with the widget)
  void SetBackColor(const QColor& c);
  QColor BackColor() const { return back_; }
  // A picture under the drawing (forms with pictures), in the corner `corner` names.
  void SetBackground(const QImage& picture, Qt::Alignment corner = Qt::AlignLeft | Qt::AlignTop);
  QRect BackgroundRect() const;  // where the picture stands at the present size (empty: none)
  void ClearPicture();                        // Cls: background colour and picture only
  void EnsureSize();                          // the picture covers the whole widget

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  QImage image_;
  QImage background_;
  Qt::Alignment corner_ = Qt::AlignLeft | Qt::AlignTop;
  QColor back_ = Qt::white;
};

class WindowSurface : public PainterSurface {
 public:
  explicit WindowSurface(PictureBox* box);
  ~WindowSurface() override;
  QSize PixelSize() const override;
  double Dpi() const override;
  void Hold(bool on) override;

 protected:
  QPainter* Begin() override;
  void Done() override;
  void Clear(const QColor& back) override;

 private:
  void Show();  // ends the painter and lets the window show its picture
  PictureBox* box_;
  QPainter* painter_ = nullptr;
  bool held_ = false;
};

// The printer (ThePrinter() unless given): the document begins with the first drawing,
// NewPage starts a page, EndDoc sends it. A printer that cannot start fails loudly: the
// reason is shown in a message box (unless reporting is turned off) and kept in Failed().
class PrinterSurface : public PainterSurface {
 public:
  explicit PrinterSurface(QPrinter* printer = nullptr);
  ~PrinterSurface() override;
  QSize PixelSize() const override;
  double Dpi() const override;
  bool OnPaper() const override { return true; }
  void SetReportErrors(bool on) { report_ = on; }

 protected:
  QPainter* Begin() override;
  void NewPage() override;
  void EndDoc() override;

 private:
  QPrinter* printer_;
  QPainter* painter_ = nullptr;
  bool report_ = true;
  bool pageUsed_ = false;
};

class ImageSurface : public PainterSurface {
 public:
  explicit ImageSurface(QImage* image, double dpi = 96);  // not owned
  ~ImageSurface() override;
  QSize PixelSize() const override;
  double Dpi() const override { return dpi_; }

 protected:
  QPainter* Begin() override;
  void Done() override;

 private:
  QImage* image_;
  double dpi_;
  QPainter* painter_ = nullptr;
};

// For tests: keeps every operation, in order.
class RecordingSurface : public Surface {
 public:
  explicit RecordingSurface(QSize pixels = QSize(1500, 1000), double dpi = 96);
  QSize PixelSize() const override { return size_; }
  double Dpi() const override { return dpi_; }
  void Draw(const SurfaceOp& op) override { ops_.push_back(op); }
  const std::vector<SurfaceOp>& ops() const { return ops_; }
  std::vector<SurfaceOp> OpsOf(OpKind kind) const;
  void clear() { ops_.clear(); }

 private:
  QSize size_;
  double dpi_;
  std::vector<SurfaceOp> ops_;
};

// The drawing state machine. The state members are set directly, as the programs do:
//   c.ForeColor = QColor(255, 0, 0); c.DrawWidth = 2; c.CurrentX = x; c.CurrentY = y; c.Print("M=");
class Canvas {
 public:
  explicit Canvas(Surface* surface);  // not owned
  Surface* surface() const { return surface_; }
  void SetSurface(Surface* surface);  // the state is kept

  // User scale: (x1, y1) is the top-left corner of the surface, (x2, y2) the bottom-right;
  // y2 < y1 makes y grow upwards. May be set again in the middle of a sheet: points drawn
  // afterwards map through the new scale, CurrentX/CurrentY keep their values.
  // A scale of zero width or height (or not finite) is refused and the previous one kept.
  void Scale(double x1, double y1, double x2, double y2);
  void SetScale(double left, double top, double width, double height);
  void ScaleTwips();  // back to twips with the origin at the top-left corner (the start state)
  double ScaleLeft() const;
  double ScaleTop() const;
  double ScaleWidth() const;  // in the start state: the surface's width in twips
  double ScaleHeight() const;

  // Lines; an invalid colour means ForeColor. The current point moves to the line's end.
  void Line(double x1, double y1, double x2, double y2, const QColor& color = QColor());
  void LineTo(double x, double y, const QColor& color = QColor());      // from the current point
  void LineStep(double dx, double dy, const QColor& color = QColor());  // relative to it
  void Box(double x1, double y1, double x2, double y2, const QColor& color = QColor(),
           bool filled = false);
  void PSet(double x, double y, const QColor& color = QColor());
  void Circle(double x, double y, double r, const QColor& color = QColor());  // r in x units
  void PaintPicture(const QImage& image, double x, double y, double w = -1, double h = -1);

  // Text at CurrentX/CurrentY, its top-left corner there, drawn unscaled in the font in force.
  // newLine: afterwards CurrentX = ScaleLeft and CurrentY one text line further down the
  // surface; otherwise CurrentX moves past the text. A text with line breaks prints line by line.
  void Print(const QString& text, bool newLine = true);
  double TextWidth(const QString& text) const;   // user units (magnitude)
  double TextHeight(const QString& text = QStringLiteral("A")) const;  // user units, one line per line

  // Clears the surface to BackColor; CurrentX = CurrentY = 0.
  void Cls();
  void NewPage();
  void EndDoc();  // the printer sends the document; CurrentX = CurrentY = 0

  // Mapping (for surfaces and tests).
  QPointF ToDevice(double x, double y) const;
  double DeviceToUserX(double px) const;  // lengths, signed with the scale
  double DeviceToUserY(double px) const;
  QFont DeviceFont() const;  // the font in force at the surface's resolution (bold on paper: PrintedBold)

  double CurrentX = 0;
  double CurrentY = 0;
  int DrawWidth = 1;  // device pixels
  int DrawStyle = 0;  // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 invisible
  QColor ForeColor = Qt::black;
  QColor BackColor;  // Cls fills with it; invalid = the surface's own background (white)
  QString FontName = QStringLiteral("宋体");
  double FontSize = 9;  // points
  bool FontBold = false;
  bool FontUnderline = false;

 private:
  SurfaceOp Op(OpKind kind, double x1, double y1, double x2, double y2, const QColor& color) const;
  void Emit(const SurfaceOp& op);
  void Send(OpKind kind);
  double LineHeightPx() const;
  Surface* surface_;
  bool twips_ = true;  // the start scale follows the surface's size
  double left_ = 0, top_ = 0, width_ = 1, height_ = 1;
};

}  // namespace platform
