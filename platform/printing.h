// The program's printer and text printing: report pages and help text in a font, broken
// into pages; a PDF file in the program folder stands in when no printer is installed.
#pragma once
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

class QFontMetricsF;
class QPageSize;
class QPrinter;
class QWidget;
class QPrinterInfo;

namespace platform {

// The program's printer. With no printer installed it prints to a PDF file in the program
// folder (PdfFallbackPath()), set up before anything is printed or any dialog opens.
QPrinter& ThePrinter();
bool PrinterInstalled();
QString PdfFallbackPath();          // the program folder + "打印输出.pdf"
void UsePdfFallbackIfNoPrinter();   // re-applies the fallback (before the set-up dialog)
// Widens the printer dialog's output-file box to its whole path (within the screen's width),
// now and whenever the path changes, so the path is not shown cut on its left.
void ShowWholeOutputFile(QWidget& dialog, const QString& path);

// The paper the program's printer starts with: the installed printer's own paper, A4 for the
// PDF file (a null printer). The set-up dialog may change it; the sheets follow the printer.
QPageSize StartPaper(const QPrinterInfo& printer);

// The printer's font for text printing (the programs set the name, and sometimes the size).
QFont PrinterFont();
void SetPrinterFont(const QFont& font);

// Prints the text in the named font (pointSize 0 = the printer font's size), line by line,
// starting new pages as needed and breaking lines wider than the paper; one document.
// false with a Chinese reason when the printer cannot print or the PDF cannot be written.
bool PrintText(const QString& text, const QString& fontName, double pointSize, QString* error);

// One line of text as it is printed on paper `width` wide: the line itself when its text fits,
// else broken into pieces that do. Blanks at its end are not text: they never make a line go
// on in the next one (a table row padded with blanks prints as one line).
QStringList PrintedPieces(const QString& line, const QFontMetricsF& metrics, double width);

// The font a page is printed in on paper `width` wide: the font itself when every line's text
// fits, else the same font just small enough for the widest line, down to 0.8 of its size (a
// table a cell wider than the printer's margins allow prints whole rather than broken). Text
// wider than that keeps the font and goes on in the next line (PrintedPieces).
QFont FittedFont(const QFont& font, const QStringList& lines, double width);

// Prints a picture at (left, top) twips from the page's top-left corner, at screen size.
bool PrintImage(const QImage& image, double leftTwips, double topTwips, QString* error);

}  // namespace platform
