// Printing: the report font's two-to-one grid, text pages to a PDF file, failures that are
// reported rather than swallowed, and the program folder that cannot be written.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#include "common/drawlist.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/printing.h"
#include "platform/program.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/widgets.h"

namespace {

// Box tables line up only if every Latin character takes one cell and every CJK or
// box-drawing character exactly two, at the sizes and resolutions the reports use.
TEST(ReportFont, CjkAndBoxCharactersAreExactlyTwoLatinCells) {
  for (double pt : {9.0, 10.5, 12.0}) {
    for (int dpi : {96, 300, 1200}) {
      QFont f = platform::ReportFont(pt);
      f.setPixelSize(static_cast<int>(std::lround(pt * dpi / 72.0)));
      const QFontMetricsF fm(f);
      const double cell = fm.horizontalAdvance(QStringLiteral("0"));
      ASSERT_GT(cell, 0);
      for (const QString& latin : {QStringLiteral("i"), QStringLiteral("W"), QStringLiteral(" "),
                                   QStringLiteral("."), QStringLiteral("-")})
        EXPECT_DOUBLE_EQ(fm.horizontalAdvance(latin), cell) << pt << " pt " << dpi << " dpi '" << latin.toStdString() << "'";
      for (const QString& wide : {QStringLiteral("中"), QStringLiteral("┌"), QStringLiteral("─"),
                                  QStringLiteral("┼"), QStringLiteral("│"), QStringLiteral("（"),
                                  QStringLiteral("弯")})
        EXPECT_DOUBLE_EQ(fm.horizontalAdvance(wide), 2 * cell) << pt << " pt " << dpi << " dpi '" << wide.toStdString() << "'";
      EXPECT_DOUBLE_EQ(fm.horizontalAdvance(QStringLiteral("│ 12.345 │杆 件│")), 19 * cell);
    }
  }
}

// A line is continued on the next only for text that does not fit: a table row padded with
// blanks past the paper's edge prints as one line, its border whole.
TEST(PrintedPieces, OnlyRealTextGoesOnInTheNextLine) {
  const QFontMetricsF fm(platform::ReportFont(12));
  const double cell = fm.horizontalAdvance(QStringLiteral("0"));
  const double width = 10 * cell;  // ten Latin cells, five CJK ones
  struct Case {
    const char* what;
    QString line;
    QStringList pieces;
  };
  const Case cases[] = {
      {"fits", "┃ 1.5 ┃", {"┃ 1.5 ┃"}},
      {"fits but for its blanks", "┏━━━┓" + QString(30, ' '), {"┏━━━┓"}},
      {"only blanks", QString(40, ' '), {""}},
      {"empty", "", {""}},
      {"real text too wide", "0123456789abcdef", {"0123456789", "abcdef"}},
      {"too wide, then blanks", "┏━━━━━━┓      ", {"┏━━━━", "━━┓"}},
      {"blanks inside stay", "ab" + QString(12, ' ') + "cd", {"ab        ", "    cd"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::PrintedPieces(c.line, fm, width), c.pieces) << c.what;
}

// A page a little wider than the paper (the backwater tables are 96 cells wide, A4 between the
// printer's margins holds 95.8 at 12 pt) prints in a font just small enough for its widest line,
// so no border character is pushed onto a line of its own; much wider text keeps the font.
TEST(FittedFont, APageSlightlyWiderThanThePaperPrintsWhole) {
  QFont font = platform::ReportFont(12);
  font.setPixelSize(100);
  const double cell = QFontMetricsF(font).horizontalAdvance(QStringLiteral("0"));
  const double paper = 95.8 * cell;
  const QString row = QStringLiteral("  ┃") + QString(45, QChar(0x2500)) + QStringLiteral("┃");  // 96 cells
  struct Case {
    const char* what;
    QStringList lines;
    bool shrinks;
  };
  const Case cases[] = {
      {"fits", {QStringLiteral("┃ 1.5 ┃"), QString(95, 'x')}, false},
      {"fits but for its blanks", {QString(95, 'x') + QString(20, ' ')}, false},
      {"one table row a cell too wide", {QStringLiteral("第 1 页"), row, QStringLiteral("  ┃ 0 ┃")}, true},
      {"far too wide: goes on in the next line", {QString(130, 'x'), row}, false},
      {"empty page", {}, false},
  };
  for (const Case& c : cases) {
    const QFont fitted = platform::FittedFont(font, c.lines, paper);
    EXPECT_EQ(fitted.pixelSize() < font.pixelSize(), c.shrinks) << c.what;
    if (!c.shrinks) continue;
    EXPECT_GE(fitted.pixelSize(), 80) << c.what;
    EXPECT_EQ(fitted.family(), font.family()) << c.what;
    for (const QString& line : c.lines)
      EXPECT_EQ(platform::PrintedPieces(line, QFontMetricsF(fitted), paper).size(), 1) << c.what;
  }
}

class PdfPrinting : public ::testing::Test {
 protected:
  void SetUp() override { ui.Install(); }
  static QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  testing_support::TempProgramFolder dir;
  testing_support::ScriptedUi ui;
  testing_support::PdfPrinterFile pdf;
};

// The printed sheets keep their texts on the page the fallback printer prints on: A4 portrait
// less its margins, as the sheets' profiles hold it (an installed printer starts on its own
// paper).
TEST(PrinterPage, IsThePageThePrintedSheetsKeepTheirTextsOn) {
  if (platform::PrinterInstalled()) GTEST_SKIP() << "an installed printer prints on its own paper";
  const QRectF page = platform::ThePrinter().pageLayout().paintRect(QPageLayout::Point);
  EXPECT_NEAR(page.width(), draw::kA4Portrait.width, 0.5);
  EXPECT_NEAR(page.height(), draw::kA4Portrait.height, 0.5);
}

TEST_F(PdfPrinting, TextGoesOnAsManyPagesAsItNeeds) {
  const QString pdf = dir.File("page.pdf");
  platform::ThePrinter().setOutputFileName(pdf);
  QString text;
  for (int i = 1; i <= 150; ++i) text += QStringLiteral("│%1│ 第%1行 │\r\n").arg(i, 4);
  QString error;
  ASSERT_TRUE(platform::PrintText(text, QStringLiteral("宋体"), 12, &error)) << error.toStdString();
  const QByteArray bytes = Read(pdf);
  ASSERT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 3)
      << "150 lines at 12 pt take three A4 pages";
}

TEST_F(PdfPrinting, AFileThatCannotBeWrittenIsReportedNotSwallowed) {
  const QString bad = dir.File("no such folder/打印输出.pdf");
  platform::ThePrinter().setOutputFileName(bad);
  QString error;
  EXPECT_FALSE(platform::PrintText(QStringLiteral("计算书"), QStringLiteral("宋体"), 12, &error));
  EXPECT_TRUE(error.contains(bad)) << error.toStdString();
  error.clear();
  EXPECT_FALSE(platform::PrintImage(QImage(10, 10, QImage::Format_RGB32), 0, 0, &error));
  EXPECT_FALSE(error.isEmpty());

  // A drawing sent to that printer says so once, in a message box, and keeps the reason.
  platform::PrinterSurface surface;
  platform::Canvas c(&surface);
  c.Scale(0, 0, 10, 10);
  c.Line(0, 0, 5, 5);
  c.Print(QStringLiteral("弯矩(M)图"));
  QString why;
  EXPECT_TRUE(surface.Failed(&why));
  EXPECT_TRUE(why.contains(bad));
  ASSERT_EQ(ui.log().size(), 1u) << "one message for the whole sheet";
  EXPECT_EQ(ui.log()[0].title, "出错窗口");
  EXPECT_EQ(ui.log()[0].icon, platform::Critical);
  c.EndDoc();

  // Once the printer works again the next sheet prints.
  platform::ThePrinter().setOutputFileName(dir.File("sheet.pdf"));
  c.Line(0, 0, 5, 5);
  c.EndDoc();
  EXPECT_FALSE(surface.Failed());
  EXPECT_TRUE(Read(dir.File("sheet.pdf")).startsWith("%PDF"));
  EXPECT_EQ(ui.log().size(), 1u);
}

// The fonts a PDF embeds, by their base names.
QStringList EmbeddedFonts(const QByteArray& pdf) {
  QStringList names;
  static const QRegularExpression base(QStringLiteral("/BaseFont\\s*/([^\\s/>]+)"));
  for (auto it = base.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
    const QString name = it.next().captured(1);
    if (!names.contains(name)) names << name;
  }
  return names;
}

// The Song font has no bold face: the screen thickens it, but a PDF gets the regular face, so
// bold text on paper is printed in a face that is bold of its own. The screen keeps its Song.
TEST_F(PdfPrinting, BoldTextIsPrintedInABoldFaceAndTheScreenKeepsItsSong) {
  if (!platform::HasBoldFace(QStringLiteral("Noto Serif CJK SC")))
    GTEST_SKIP() << "no CJK serif with a bold face here (scripts/deps.sh installs fonts-noto-cjk)";
  const QString path = dir.File("bold.pdf");
  platform::ThePrinter().setOutputFileName(path);
  platform::PrinterSurface paper;
  platform::Canvas c(&paper);
  c.FontSize = 14;
  c.FontBold = true;
  c.Print(QStringLiteral("河道水面线图"));
  c.FontBold = false;
  c.Print(QStringLiteral("河道水面线图 1+250"));
  c.EndDoc();
  const QStringList fonts = EmbeddedFonts(Read(path));
  EXPECT_TRUE(fonts.size() == 2 && fonts.filter(QStringLiteral("Bold")).size() == 1)
      << "a bold face for the title, the Song font for the rest: " << fonts.join(' ').toStdString();

  QImage image(200, 100, QImage::Format_RGB32);
  platform::ImageSurface screen(&image);
  platform::Canvas s(&screen);
  s.FontSize = 14;
  s.FontBold = true;
  EXPECT_EQ(s.DeviceFont().families(), platform::ReportFont(14).families());

  // Fonts with a bold face of their own, and text that is not bold, print as they are.
  const QFont sans = platform::MakeFont(QStringLiteral("Noto Sans CJK SC"), 12, true);
  EXPECT_EQ(platform::PrintedBold(sans), sans);
  const QFont song = platform::ReportFont(12);
  EXPECT_EQ(platform::PrintedBold(song), song);
}

// The paper comes from the printer: with none installed the PDF file is A4 upright; a printer
// set to other paper hands that page to the sheet drawn on it (the scale's twips follow it).
TEST_F(PdfPrinting, SheetsTakeThePrintersPaperAndThePdfFileIsA4) {
  EXPECT_EQ(platform::StartPaper(QPrinterInfo()).id(), QPageSize::A4);
  if (!platform::PrinterInstalled()) {
    EXPECT_EQ(platform::ThePrinter().pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(platform::ThePrinter().pageLayout().orientation(), QPageLayout::Portrait);
  }
  struct Case {
    QPageSize::PageSizeId paper;
    QPageLayout::Orientation orientation;
  };
  for (const Case& k : {Case{QPageSize::A4, QPageLayout::Portrait}, Case{QPageSize::A4, QPageLayout::Landscape},
                        Case{QPageSize::Letter, QPageLayout::Landscape}}) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(600);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.File("paper.pdf"));
    printer.setPageSize(QPageSize(k.paper));
    printer.setPageOrientation(k.orientation);
    platform::PrinterSurface paper(&printer);
    platform::Canvas c(&paper);
    const QRect page = printer.pageLayout().paintRectPixels(600);
    EXPECT_DOUBLE_EQ(c.ScaleWidth(), page.width() * 1440 / 600.0) << k.paper << " " << k.orientation;
    EXPECT_DOUBLE_EQ(c.ScaleHeight(), page.height() * 1440 / 600.0) << k.paper << " " << k.orientation;
  }
}

TEST(ProgramFolder, FixedNamesAreFoundInAnyCaseAndAnUnwritableFolderIsNamed) {
  testing_support::TempProgramFolder dir;
  QFile f(dir.File("QX-1a.out"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_EQ(platform::InProgramFolder("QX-1a.OUT"), dir.File("QX-1a.out"));
  EXPECT_EQ(platform::InProgramFolder("QX-1b.OUT"), dir.File("QX-1b.OUT"));
  EXPECT_TRUE(platform::ProgramFolderWritable());

  const QString gone = dir.File("removed");
  platform::SetProgramFolder(gone);
  QString why;
  EXPECT_FALSE(platform::ProgramFolderWritable(&why));
  EXPECT_TRUE(why.contains(gone)) << why.toStdString();
  platform::SetProgramFolder(dir.path());
}

}  // namespace
