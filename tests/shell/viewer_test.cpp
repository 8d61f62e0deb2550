// Tests of the text-file loader and the report viewer: pages found whatever their letter
// case, a missing page keeping the text shown, printer set-up answers, printing that fails loudly.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "common/textfile.h"
#include "platform/printing.h"
#include "platform/program.h"
#include "platform/twips.h"
#include "shell/loadtextfile.h"
#include "shell/viewer.h"
#include "tests/shell/test_profile.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/widgets.h"

namespace {

using testing_support::ScriptedUi;
using testing_support::TempProgramFolder;

// Writes UTF-8 text as GBK bytes with CR LF under exactly that name.
void WritePage(const QString& path, const QString& text) {
  const auto gbk = common::Utf8ToGbk(QString(text).replace("\n", "\r\n").toStdString());
  ASSERT_TRUE(gbk.has_value());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(gbk->data(), static_cast<qint64>(gbk->size()));
}

const QString kPageOne = "  ┏━━┯━━━━┓\n  ┃节点│ 弯矩  ┃\n  ┗━━┷━━━━┛\n";
const QString kPageTwo = "  第二页  剪力 轴力\n    1   0.300\n";

class ViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui.Install();
    platform::UsePdfFallbackIfNoPrinter();  // the printer's PDF goes to this test's folder
    shows = 0;
    viewer = new shell::ReportViewer(shell_test::TestProfile().viewer, [this] { ++shows; });
  }
  void TearDown() override { delete viewer.data(); }

  TempProgramFolder folder;
  ScriptedUi ui;
  QPointer<shell::ReportViewer> viewer;
  int shows = 0;
};

TEST_F(ViewerTest, LoadStartsEmptyAndScreenSized) {
  EXPECT_EQ(viewer->objectName(), "Form10");
  EXPECT_EQ(viewer->windowTitle(), "测试浏览窗");
  EXPECT_TRUE(viewer->Box()->toPlainText().isEmpty());
  EXPECT_TRUE(viewer->Box()->isReadOnly());
  // Menu items, in their menus.
  for (const char* name : {"Lone", "Ltwo", "Comman1C", "Pone", "Ptwo", "Exit"})
    EXPECT_NE(viewer->MenuItem(name), nullptr) << name;
  // The whole screen from its top-left corner; the box across the window, 0.9 of its height,
  // before and after showing and after a page command.
  const QSize screen = platform::ScreenTwips();
  EXPECT_EQ(viewer->pos(), QPoint(0, 0));
  EXPECT_EQ(viewer->size(), QSize(platform::Px(screen.width()), platform::Px(screen.height())));
  auto boxPlaced = [&](const char* when) {
    QWidget* body = viewer->Body();
    EXPECT_EQ(viewer->Box()->pos(), QPoint(0, 0)) << when;
    EXPECT_EQ(viewer->Box()->width(), body->width()) << when;
    EXPECT_EQ(viewer->Box()->height(), static_cast<int>(0.9 * body->height())) << when;
  };
  boxPlaced("at Load");
  viewer->show();
  boxPlaced("shown");
  testing_support::Trigger(viewer, "Ltwo");
  boxPlaced("after a page command");
}

TEST_F(ViewerTest, PagesAreFoundWhateverTheirLetterCase) {
  struct Case {
    QString written;
    int page;
    QString text;
  };
  const Case cases[] = {
      {"QX-1a.out", 0, kPageOne},
      {"qx-1B.Out", 1, kPageTwo},
  };
  for (const Case& c : cases) {
    WritePage(folder.File(c.written), c.text);
    testing_support::Trigger(viewer, c.page == 0 ? "Lone" : "Ltwo");
    EXPECT_EQ(viewer->Box()->toPlainText(), c.text) << c.written.toStdString();
  }
  EXPECT_TRUE(ui.log().empty());
}

TEST_F(ViewerTest, MissingPageKeepsWhatWasShown) {
  // No page files at all: the box stays empty, and nothing is said.
  testing_support::Trigger(viewer, "Lone");
  testing_support::Trigger(viewer, "Ltwo");
  EXPECT_TRUE(viewer->Box()->toPlainText().isEmpty());

  WritePage(folder.File("QX-1a.OUT"), kPageOne);
  testing_support::Trigger(viewer, "Lone");
  testing_support::Trigger(viewer, "Ltwo");
  EXPECT_EQ(viewer->Box()->toPlainText(), kPageOne);
  EXPECT_TRUE(ui.log().empty());
}

TEST_F(ViewerTest, FolderEndingWithSeparatorGetsNoSecond) {
  WritePage(folder.File("QX-1a.OUT"), kPageOne);
  platform::SetProgramFolder(folder.path() + "/");
  EXPECT_FALSE(shell::PageFile("QX-1a.OUT").contains("//")) << shell::PageFile("QX-1a.OUT").toStdString();
  viewer->Browse(0);
  platform::SetProgramFolder(folder.path());
  EXPECT_EQ(viewer->Box()->toPlainText(), kPageOne);
}

TEST(LoadTextFile, AnyFailureLeavesTheBoxAsItWas) {
  TempProgramFolder folder;
  QFile bad(folder.File("bad.txt"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("\x81\x20\xff\xff");  // not GBK
  bad.close();
  QDir().mkdir(folder.File("folder.txt"));
  struct Case {
    const char* what;
    QString path;
  };
  const Case cases[] = {
      {"missing", folder.File("none.txt")},
      {"not GBK", folder.File("bad.txt")},
      {"a folder", folder.File("folder.txt")},
      {"empty path", QString()},
  };
  QPlainTextEdit box;
  for (const Case& c : cases) {
    box.setPlainText("before");
    shell::LoadTextFile(c.path, &box);
    EXPECT_EQ(box.toPlainText(), "before") << c.what;
  }
  shell::LoadTextFile(folder.File("none.txt"), nullptr);  // no box: nothing happens
}

// A long page goes into the box as a few paragraphs of many lines (a paragraph a line makes
// a page of a frame's size take seconds), and comes back line for line; the lines are still
// scrolled one at a time.
TEST(LoadTextFile, ALongPageIsKeptInParagraphsOfLinesAndReadBackWhole) {
  TempProgramFolder folder;
  QString text;
  for (int i = 1; i <= 1000; ++i) text += QString("    ┃ %1  │  0.300 │\n").arg(i);
  WritePage(folder.File("long.out"), text);
  QPlainTextEdit box;
  box.setLineWrapMode(QPlainTextEdit::NoWrap);
  box.resize(400, 300);
  shell::LoadTextFile(folder.File("long.out"), &box);
  EXPECT_EQ(box.toPlainText(), text);
  EXPECT_LE(box.blockCount(), 1000 / 32);
  box.show();
  QCoreApplication::processEvents();
  box.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  QCoreApplication::processEvents();
  const int top = box.cursorForPosition(QPoint(2, 2)).position();
  EXPECT_EQ(QStringView(text).left(top).count(u'\n'), 1) << "one line scrolled";
}

TEST(PrinterSetup, SaysWhatHappenedAfterTheAdviceOfItsTexts) {
  ScriptedUi ui;
  ui.Install();
  shell::PrinterSetupTexts advised;
  advised.advice = "纸张宜用 A4";
  advised.done = "好了.";
  struct Case {
    shell::PrinterSetupTexts texts;
    bool ok;
    QStringList said;
  };
  const Case cases[] = {
      {{}, true, {"printer||1-1", "message||已设置,可指定打印页,进行打印.|0|0"}},
      {{}, false, {"printer||1-1", "message||设置有错.|0|0"}},
      {advised, true, {"message||纸张宜用 A4|0|0", "printer||1-1", "message||好了.|0|0"}},
      {advised, false, {"message||纸张宜用 A4|0|0", "printer||1-1", "message||设置有错.|0|0"}},
  };
  for (const Case& c : cases) {
    ui.ClearLog();
    ui.AnswerPrinter(c.ok);
    shell::ViewerProfile profile = shell_test::TestProfile().viewer;
    profile.setup = c.texts;
    std::unique_ptr<shell::ReportViewer> viewer(new shell::ReportViewer(profile));
    testing_support::Trigger(viewer.get(), "Comman1C");
    EXPECT_EQ(ui.LogLines(), c.said) << c.texts.advice.toStdString() << c.ok;
  }
}

TEST_F(ViewerTest, PrintAfterAFailedLoadPrintsWhatIsShown) {
  WritePage(folder.File("QX-1a.OUT"), kPageOne);
  testing_support::Trigger(viewer, "Lone");
  EXPECT_TRUE(viewer->Print(1));  // page two is missing
  EXPECT_EQ(viewer->Box()->toPlainText(), kPageOne);
  EXPECT_TRUE(ui.log().empty());
  EXPECT_GT(QFile(platform::PdfFallbackPath()).size(), 0);
}

TEST_F(ViewerTest, ExitUnloadsAndShowsFormOne) {
  viewer->show();
  testing_support::Trigger(viewer, "Exit");
  EXPECT_EQ(shows, 1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(viewer.isNull());
}

}  // namespace
