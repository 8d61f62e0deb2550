// The sheet window driven by its rows: menus and Load placement, each row's target and
// clear-or-overlay rule, the results re-check, a sheet that refuses, a printer that fails, the
// printer set-up with and without paper advice, the exit, and the picture kept when covered.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <limits>
#include <new>
#include <stdexcept>

#include "platform/printing.h"
#include "platform/twips.h"
#include "shell/sheetwindow.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/widgets.h"

namespace {

using shell::SheetWindow;
using shell::SheetWindowProfile;

// A sheet of 10 × 10 units with one filled square of `rgb` at (x, 1)-(x + 2, 3).
draw::Sheet Square(int rgb, double x, draw::Target target) {
  draw::Sheet s;
  s.target = target;
  draw::List g(&s);
  g.Scale(0, 0, 10, 10);
  g.Box(x, 1, x + 2, 3, rgb, true);
  if (target == draw::Target::Printer) g.EndDoc();
  return s;
}

// The pixel of the window's picture in the middle of the square at x.
QColor PictureAt(SheetWindow& w, double x) {
  const QImage& img = w.Box()->Image();
  const QPoint p(static_cast<int>((x + 1) / 10 * w.Box()->width()), 2 * w.Box()->height() / 10);
  return img.pixelColor(p);
}

class SheetWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { ui.Install(); }
  void TearDown() override { delete window; }
  QString pdf() const { return dir.File("sheet.pdf"); }
  bool Printed() const {
    QFile f(pdf());
    return f.open(QIODevice::ReadOnly) && f.readAll().startsWith("%PDF");
  }

  // A frame-like window: browse red (clears), browse blue (overlays), print green (clears the
  // window), print the other way (leaves it), a refusing sheet, set-up, exit.
  SheetWindowProfile Profile() {
    SheetWindowProfile p;
    p.objectName = "Form13";
    p.caption = "成果图";
    const QString browse = "浏 览", print = "打 印";
    auto square = [this](int rgb, double x) {
      return [this, rgb, x](draw::Target t) {
        ++built;
        return Square(rgb, x, t);
      };
    };
    p.rows = {
        shell::SheetItem(browse, "Comm3", "浏览一", "Red", square(draw::kRed, 1),
                         draw::Target::Window, true),
        shell::SheetItem(browse, "Comm3", "浏览二", "Blue", square(draw::kBlue, 5),
                         draw::Target::Window),
        shell::SetupItem(print, "Comm1", "设置打印机", "Comman1C"),
        shell::SheetItem(print, "Comm1", "打印一", "PrintClears", square(draw::kGreen, 1),
                         draw::Target::Printer, true),
        shell::SheetItem(print, "Comm1", "打印二", "PrintKeeps", square(draw::kGreen, 1),
                         draw::Target::Printer),
        shell::SheetItem(print, "Comm1", "打印三", "Refuses",
                         [](draw::Target) {
                           draw::Sheet s;
                           s.ok = false;
                           s.message = "断面宽度或高度为零，无法绘制成果图";
                           return s;
                         },
                         draw::Target::Printer, true),
        shell::ExitItem("退 出", {}, {}, "Comman2"),
    };
    p.ready = [this] { return ready; };
    return p;
  }
  SheetWindow& Open(SheetWindowProfile p) {
    window = new SheetWindow(std::move(p), [this] { ++shownMain; });
    window->show();
    return *window;
  }
  void Trigger(const QString& name) { testing_support::Trigger(window, name); }
  // Both squares on the window, the red one drawn first.
  void DrawBoth() {
    Trigger("Red");
    Trigger("Blue");
    ASSERT_EQ(PictureAt(*window, 1), QColor(Qt::red));
    ASSERT_EQ(PictureAt(*window, 5), QColor(Qt::blue));
  }

  testing_support::TempProgramFolder dir;
  testing_support::ScriptedUi ui;
  testing_support::PdfPrinterFile printer{dir.File("sheet.pdf")};
  QPointer<SheetWindow> window;
  bool ready = true;
  int built = 0;
  int shownMain = 0;
};

TEST_F(SheetWindowTest, MenusComeFromTheRows) {
  SheetWindow& w = Open(Profile());
  EXPECT_EQ(w.objectName(), "Form13");
  EXPECT_EQ(w.windowTitle(), "成果图");
  QStringList tree;
  for (QAction* top : w.findChild<QMenuBar*>()->actions()) {
    QString entry = top->text() + "(" + top->objectName() + ")";
    if (top->menu())
      for (QAction* a : top->menu()->actions()) entry += " " + a->text() + "=" + a->objectName();
    tree << entry;
  }
  EXPECT_EQ(tree, (QStringList{"浏 览(Comm3) 浏览一=Red 浏览二=Blue",
                               "打 印(Comm1) 设置打印机=Comman1C 打印一=PrintClears "
                               "打印二=PrintKeeps 打印三=Refuses",
                               "退 出(Comman2)"}));
}

TEST_F(SheetWindowTest, LoadPlacesTheWindowByTheProfilesFractions) {
  struct Case {
    double width, height;
  };
  const QSize screen = platform::ScreenTwips();
  for (const Case& k : {Case{1.0, 1 / 1.1}, Case{0.5, 0.9}}) {
    SheetWindowProfile p = Profile();
    p.widthFactor = k.width;
    p.heightFactor = k.height;
    SheetWindow w(p);
    EXPECT_EQ(w.pos(), QPoint(0, 0));
    EXPECT_NEAR(w.width(), platform::Px(screen.width() * k.width), 1) << k.width;
    EXPECT_NEAR(w.height(), platform::Px(screen.height() * k.height), 1) << k.height;
  }
}

// Each row keeps its own rule: a window sheet clears first or draws over the picture; a printed
// sheet clears the window first or leaves it as it is.
TEST_F(SheetWindowTest, EachRowDrawsOnItsTargetWithItsClearRule) {
  struct Case {
    const char* row;
    bool printed;
    bool redKept, blueKept;
  };
  const Case cases[] = {
      {"Red", false, true, false},  // the red sheet clears, then draws red again
      {"Blue", false, true, true},
      {"PrintClears", true, false, false},
      {"PrintKeeps", true, true, true},
  };
  SheetWindow& w = Open(Profile());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    QFile::remove(pdf());
    DrawBoth();
    Trigger(c.row);
    EXPECT_EQ(Printed(), c.printed);
    EXPECT_EQ(PictureAt(w, 1) == QColor(Qt::red), c.redKept);
    EXPECT_EQ(PictureAt(w, 5) == QColor(Qt::blue), c.blueKept);
  }
  EXPECT_TRUE(ui.log().empty());
}

// The data may change under the modeless window: every sheet asks the results flag again.
// Refusals of all kinds happen before anything is cleared or printed.
TEST_F(SheetWindowTest, RefusalsComeBeforeAnythingIsClearedOrPrinted) {
  SheetWindow& w = Open(Profile());
  DrawBoth();
  QFile::remove(pdf());
  built = 0;
  ready = false;
  for (const char* row : {"Red", "PrintClears"}) Trigger(row);
  EXPECT_EQ(built, 0) << "no sheet is built for data that are not computed";
  ready = true;
  Trigger("Refuses");
  ASSERT_EQ(ui.log().size(), 3u);
  EXPECT_EQ(ui.log()[0].text, shell::kNotComputed);
  EXPECT_EQ(ui.log()[1].text, shell::kNotComputed);
  EXPECT_EQ(ui.log()[2].text, "断面宽度或高度为零，无法绘制成果图");
  for (const auto& e : ui.log()) {
    EXPECT_EQ(e.title, "出错窗口");
    EXPECT_EQ(e.icon, platform::Exclamation);
  }
  EXPECT_EQ(PictureAt(w, 1), QColor(Qt::red));
  EXPECT_EQ(PictureAt(w, 5), QColor(Qt::blue));
  EXPECT_FALSE(Printed());
}

TEST_F(SheetWindowTest, ASheetThatCannotBePlacedIsRefused) {
  SheetWindowProfile p = Profile();
  p.rows[0].build = [](draw::Target t) {
    draw::Sheet s = Square(draw::kRed, 1, t);
    s.steps.back().x2 = std::numeric_limits<double>::infinity();
    return s;
  };
  SheetWindow& w = Open(std::move(p));
  Trigger("Blue");
  Trigger("Red");
  ASSERT_EQ(ui.log().size(), 1u);
  EXPECT_EQ(ui.log()[0].title, "出错窗口");
  EXPECT_EQ(PictureAt(w, 5), QColor(Qt::blue)) << "the clearing row cleared nothing";
}

// A sheet whose builder fails on an error it does not handle is stopped with a message before
// anything is cleared or printed; the window then goes on drawing.
TEST_F(SheetWindowTest, ASheetThatThrowsIsStoppedWithAMessage) {
  const QString after = "，命令未完成；资料仍在内存中，可用“另存为”保存到别处。";
  bool fail = false;
  SheetWindowProfile p = Profile();
  for (const int row : {0, 3}) {
    p.rows[row].build = [&fail, row, build = p.rows[row].build](draw::Target t) {
      if (fail && row == 0) throw std::bad_alloc();
      if (fail) throw std::out_of_range("第9号节点不存在");
      return build(t);
    };
  }
  SheetWindow& w = Open(std::move(p));
  DrawBoth();
  QFile::remove(pdf());
  fail = true;
  Trigger("Red");
  Trigger("PrintClears");
  EXPECT_EQ(ui.Messages(), (QStringList{"运行中出错：内存不足" + after,
                                        "运行中出错：第9号节点不存在" + after}));
  for (const auto& e : ui.log()) {
    EXPECT_EQ(e.title, "出错窗口");
    EXPECT_EQ(e.icon, platform::Exclamation);
  }
  EXPECT_EQ(PictureAt(w, 5), QColor(Qt::blue)) << "the clearing rows cleared nothing";
  EXPECT_FALSE(Printed());

  fail = false;
  Trigger("PrintClears");
  EXPECT_TRUE(Printed());
  Trigger("Red");
  EXPECT_EQ(PictureAt(w, 1), QColor(Qt::red));
  EXPECT_EQ(ui.log().size(), 2u);
}

// A printer that cannot start says so once; the command then leaves the window alone.
TEST_F(SheetWindowTest, AFailingPrinterGivesAMessageAndNoPage) {
  SheetWindow& w = Open(Profile());
  DrawBoth();
  const QString bad = dir.File("no such folder/sheet.pdf");
  platform::ThePrinter().setOutputFileName(bad);
  Trigger("PrintClears");
  ASSERT_EQ(ui.log().size(), 1u);
  EXPECT_EQ(ui.log()[0].title, "出错窗口");
  EXPECT_TRUE(ui.log()[0].text.contains(bad));
  EXPECT_FALSE(QFile::exists(bad));
  EXPECT_EQ(PictureAt(w, 1), QColor(Qt::red));
  EXPECT_EQ(PictureAt(w, 5), QColor(Qt::blue));

  // Once the printer works again the same row prints.
  platform::ThePrinter().setOutputFileName(pdf());
  Trigger("PrintClears");
  EXPECT_TRUE(Printed());
  EXPECT_EQ(ui.log().size(), 1u);
}

TEST_F(SheetWindowTest, PrinterSetUpWithAndWithoutPaperAdvice) {
  struct Case {
    QString advice;
    bool ok;
    QStringList messages;
  };
  const Case cases[] = {
      {"", true, {"已设置,可指定打印页,进行打印."}},
      {"打印机纸张宜设为 A4 横向打印", true,
       {"打印机纸张宜设为 A4 横向打印", "已设置,可指定打印页,进行打印."}},
      {"打印机纸张宜设为 A4 横向打印", false, {"打印机纸张宜设为 A4 横向打印", "设置有错."}},
  };
  for (const Case& c : cases) {
    SheetWindowProfile p = Profile();
    p.paperAdvice = c.advice;
    p.ready = [] { return false; };  // the set-up does not depend on the results
    SheetWindow w(p);
    ui.ClearLog();
    ui.AnswerPrinter(c.ok);
    testing_support::Trigger(&w, "Comman1C");
    EXPECT_EQ(ui.Messages(), c.messages);
    for (const auto& e : ui.log()) EXPECT_EQ(e.title, "") << "no title of its own";
  }
}

TEST_F(SheetWindowTest, ExitAndCloseShowTheMainWindowAgain) {
  Open(Profile());
  Trigger("Comman2");
  EXPECT_EQ(shownMain, 1);
  EXPECT_TRUE(window == nullptr || !window->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window, nullptr) << "unloaded: the next showing is a fresh Load";

  Open(Profile());
  window->close();
  EXPECT_EQ(shownMain, 2);
}

// Covering and uncovering the window repaints it from its picture: the drawing stays.
TEST_F(SheetWindowTest, ThePictureSurvivesARepaint) {
  SheetWindow& w = Open(Profile());
  Trigger("Red");
  const QImage shown = w.Box()->grab().toImage();
  const QPoint p(static_cast<int>(0.2 * w.Box()->width()), 2 * w.Box()->height() / 10);
  EXPECT_EQ(shown.pixelColor(p), QColor(Qt::red));
}

}  // namespace
