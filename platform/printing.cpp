// The program's printer (a PDF file in the program folder when no printer is installed)
// and the printing of text and pictures on it.
#include "platform/printing.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/fonts.h"
#include "platform/program.h"
#include "platform/twips.h"

namespace platform {

// True when Qt lists at least one available printer; on false, ThePrinter and
// UsePdfFallbackIfNoPrinter send output to the PDF file instead.
bool PrinterInstalled() { return !QPrinterInfo::availablePrinters().isEmpty(); }

// The name is looked up in the program folder without regard to letter case, so an existing file
// whose name differs only in case is the one written.
QString PdfFallbackPath() { return InProgramFolder(QStringLiteral("打印输出.pdf")); }

// This re-applies the same PDF output that ThePrinter sets when it is created. With a printer
// installed it changes nothing, and it never switches an already chosen PDF output back to a
// printer.
void UsePdfFallbackIfNoPrinter() {
  QPrinter& p = ThePrinter();
  if (!PrinterInstalled()) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(PdfFallbackPath());
  }
}

namespace {

// Widens the box to its text plus its margins, two average characters and 8 pixels, capped at
// three quarters of the screen's available width. For example, a screen 1920 pixels wide caps the
// box at 1440 pixels.
void FitToText(QLineEdit* box) {
  const QScreen* screen = box->screen();
  // A box not yet on any screen is capped at 1200 pixels.
  const int most = screen ? screen->availableGeometry().width() * 3 / 4 : 1200;
  const QMargins m = box->textMargins() + box->contentsMargins();
  // The frame and the text's own side margins are about one character wide.
  const int want = box->fontMetrics().horizontalAdvance(box->text()) + m.left() + m.right() +
                   2 * box->fontMetrics().averageCharWidth() + 8;
  // This sets only a minimum width, so a box that is already wider keeps its width.
  box->setMinimumWidth(std::min(want, most));
  box->setToolTip(box->text());
  box->setCursorPosition(0);
  box->setCursorPosition(box->text().size());  // when still too narrow, the file name whole
}

}  // namespace

// A box matches when it holds the path now or its object name is "filename", so the output box is
// found either way. Each match is refitted on every later text change; the box is the connection's
// context, so the connection ends with the box.
void ShowWholeOutputFile(QWidget& dialog, const QString& path) {
  // An empty path widens nothing and connects nothing.
  if (path.isEmpty()) return;
  for (QLineEdit* box : dialog.findChildren<QLineEdit*>()) {
    if (box->text() != path && box->objectName() != QStringLiteral("filename")) continue;
    FitToText(box);
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { FitToText(box); });
  }
}

// A null printer, or one whose default page size is invalid, starts on A4.
QPageSize StartPaper(const QPrinterInfo& printer) {
  if (!printer.isNull() && printer.defaultPageSize().isValid()) return printer.defaultPageSize();
  return QPageSize(QPageSize::A4);
}

// The printer is created on the first call and kept for the program's life. Every later call
// returns the same object, carrying whatever the set-up dialog changed on it.
QPrinter& ThePrinter() {
  static std::unique_ptr<QPrinter> printer;
  if (!printer) {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // PrintText and PrintImage turn point sizes and twips into pixels with resolution(), so this
    // value fixes their pixels per inch.
    printer->setResolution(600);  // a line DrawWidth pixels wide looks as on an office printer
    // Qt starts every printer on A4 when the printer takes it; an installed printer starts on
    // the paper it is set up for instead.
    printer->setPageSize(StartPaper(QPrinterInfo::printerInfo(printer->printerName())));
    printer->setDocName(ProgramName());
    if (!PrinterInstalled()) {
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(PdfFallbackPath());
    }
  }
  return *printer;
}

namespace {
// One font is shared by PrinterFont and SetPrinterFont; it starts as the report font at 12 points.
QFont& PrinterFontStore() {
  static QFont f = ReportFont(12);
  return f;
}

// When printing to PDF, the message names the output file; otherwise it names the printer.
QString BeginFailure(QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat)
    return QStringLiteral("打印失败：不能写入打印文件 %1。请检查该文件夹是否可以写入，或该文件是否正被其它程序打开。")
        .arg(printer.outputFileName());
  return QStringLiteral("打印失败：打印机“%1”不能开始打印。请检查打印机。").arg(printer.printerName());
}

// The printer's state is read only after the painter has ended the document. An Error state gives
// false with a message, and any other state gives true.
bool Finish(QPainter& painter, QPrinter& printer, QString* error) {
  painter.end();
  if (printer.printerState() == QPrinter::Error) {
    if (error) *error = QStringLiteral("打印失败：打印机报告错误，文档没有打印出来。");
    return false;
  }
  return true;
}

// Only spaces are dropped, not tabs. For example, "ab  " becomes "ab", and a line of blanks
// becomes empty.
QString WithoutEndBlanks(const QString& line) {
  qsizetype end = line.size();
  while (end > 0 && line.at(end - 1) == QLatin1Char(' ')) --end;
  return line.left(end);
}

// Widths are measured without end blanks, so a padded table row counts only as wide as its text.
// With no lines the result is 0.
double WidestLine(const QStringList& lines, const QFont& font) {
  const QFontMetricsF fm(font);
  double widest = 0;
  for (const QString& line : lines)
    widest = std::max(widest, fm.horizontalAdvance(WithoutEndBlanks(line)));
  return widest;
}
}  // namespace

// The break is greedy, one character at a time. With width 100 and characters 30 wide, "abcdefg"
// gives "abc", "def" and "g". An empty or all-blank line still gives one empty piece, because the
// do loop runs once.
QStringList PrintedPieces(const QString& line, const QFontMetricsF& metrics, double width) {
  QString rest = WithoutEndBlanks(line);
  QStringList pieces;
  do {
    qsizetype fit = rest.size();
    if (metrics.horizontalAdvance(rest) > width) {
      double w = 0;
      fit = 0;
      while (fit < rest.size()) {
        const double cw = metrics.horizontalAdvance(rest.at(fit));
        // The fit > 0 test puts at least one character in every piece, even one wider than the
        // paper, so the loop always moves on.
        if (w + cw > width && fit > 0) break;
        w += cw;
        ++fit;
      }
    }
    pieces << rest.left(fit);
    rest = rest.mid(fit);
  } while (!rest.isEmpty());
  return pieces;
}

// The font shrinks only when the widest line is at most 1.25 times the width. For example, a
// widest line of 1100 on a width of 1000 starts at 12 × 0.909 ≈ 10.9 pt, while a widest line of
// 1300 (ratio 0.77) keeps the font.
QFont FittedFont(const QFont& font, const QStringList& lines, double width) {
  const double widest = WidestLine(lines, font);
  if (widest <= width || widest <= 0 || width / widest < 0.8) return font;
  QFont fitted = font;
  // A pixel-sized font is scaled in whole pixels, floored to at least 1; PrintText always passes a
  // pixel-sized font.
  const bool pixels = font.pixelSize() > 0;
  double size = (pixels ? font.pixelSize() : font.pointSizeF()) * width / widest;
  // Each try is 0.5% smaller than the one before; after 100 tries the size is about 0.61 of the
  // start. If no size fits by then, the font comes back unchanged.
  for (int tries = 0; tries < 100; ++tries) {
    if (pixels)
      fitted.setPixelSize(std::max(1, static_cast<int>(std::floor(size))));
    else
      fitted.setPointSizeF(size);
    if (WidestLine(lines, fitted) <= width) return fitted;
    size *= 0.995;
  }
  return font;
}

QFont PrinterFont() { return PrinterFontStore(); }

void SetPrinterFont(const QFont& font) { PrinterFontStore() = font; }

// The size is pointSize when it is positive, else the printer font's point size, else 12 (a
// pixel-sized printer font reports no point size).
bool PrintText(const QString& text, const QString& fontName, double pointSize, QString* error) {
  QPrinter& printer = ThePrinter();
  const double pt = pointSize > 0 ? pointSize : PrinterFont().pointSizeF();
  QFont font;
  // The name "宋体", with or without surrounding blanks, and an empty name both take the report
  // font; any other name goes through MakeFont.
  if (fontName.trimmed() == QStringLiteral("宋体") || fontName.isEmpty()) {
    font = ReportFont(pt > 0 ? pt : 12);
  } else {
    font = MakeFont(fontName, pt > 0 ? pt : 12);
  }
  font.setBold(PrinterFont().bold());  // the printer keeps its other font settings
  font.setItalic(PrinterFont().italic());
  const double res = printer.resolution();
  // The pixel size comes from the printer's resolution: 12 pt at 600 dpi gives 100 pixels, and
  // 10.5 pt gives lround(87.5) = 88.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround((pt > 0 ? pt : 12) * res / 72.0))));

  QPainter painter;
  // When begin fails, nothing is printed and the message comes from BeginFailure.
  if (!painter.begin(&printer)) {
    if (error) *error = BeginFailure(printer);
    return false;
  }
  // This is the paintable area in printer pixels. Drawing starts at its top-left corner, so y = 0
  // is the top of that area.
  const QRectF page = printer.pageLayout().paintRectPixels(static_cast<int>(res));
  const double pageW = page.width(), pageH = page.height();
  // Removing CRs lets CRLF text split like LF text. A final newline would leave an empty last
  // line, which is dropped so no blank line is printed.
  QStringList lines = QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  // The font is fitted once for the whole text, so every page uses the same size.
  font = FittedFont(font, lines, pageW);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QFontMetricsF fm(font);
  const double lineH = fm.height();
  double y = 0;

  auto put = [&](const QString& line) {
    // A new page starts only when something is already on this one (y > 0). A line taller than the
    // page is therefore still printed, instead of starting empty pages without end.
    if (y > 0 && y + lineH > pageH) {
      if (!printer.newPage()) return false;
      y = 0;
    }
    // An empty piece takes a line's height but draws nothing; text sits on a baseline one ascent
    // below y.
    if (!line.isEmpty()) painter.drawText(QPointF(0, y + fm.ascent()), line);
    y += lineH;
    return true;
  };

  for (const QString& whole : lines) {
    // A line wider than the paper goes on in the next line.
    for (const QString& piece : PrintedPieces(whole, fm, pageW)) {
      if (!put(piece)) {
        painter.end();
        if (error) *error = QStringLiteral("打印失败：不能开始新的一页。");
        return false;
      }
    }
  }
  return Finish(painter, printer, error);
}

// A null image fails before the printer is opened, so no empty job starts. At 600 dpi and 96
// screen dpi, k is 6.25: a 200-pixel image becomes 1250 printer pixels, and 1440 twips of left
// offset becomes 600 pixels.
bool PrintImage(const QImage& image, double leftTwips, double topTwips, QString* error) {
  if (image.isNull()) {
    if (error) *error = QStringLiteral("打印失败：没有可以打印的图片。");
    return false;
  }
  QPrinter& printer = ThePrinter();
  QPainter painter;
  if (!painter.begin(&printer)) {
    if (error) *error = BeginFailure(printer);
    return false;
  }
  const double res = printer.resolution();
  const double k = res / ScreenDpi();
  painter.drawImage(QRectF(leftTwips * res / 1440.0, topTwips * res / 1440.0, image.width() * k,
                           image.height() * k),
                    image);
  return Finish(painter, printer, error);
}

}  // namespace platform
