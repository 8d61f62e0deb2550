// Tests of the help window (its file written anew at each opening, shown read-only, a folder
// that cannot be written said aloud), the schematic window and printing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/textfile.h"
#include "platform/printing.h"
#include "platform/program.h"
#include "platform/twips.h"
#include "shell/helpwindow.h"
#include "shell/mainwindow.h"
#include "tests/shell/test_profile.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/widgets.h"

namespace {

using testing_support::ScriptedUi;
using testing_support::TempProgramFolder;

// Returns the whole file, or an empty array if it cannot be opened, so a missing file never equals
// a non-empty expectation.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray ExpectedHelpBytes() {
  // The file on disk ends every line with CRLF, the last one included, while the box shows "\n"
  // endings; lines A and B become "A\r\nB\r\n".
  const QString text = shell_test::HelpLines().join("\r\n") + "\r\n";
  const auto gbk = common::Utf8ToGbk(text.toStdString());
  // If the GBK conversion fails, the expectation is empty, and the comparison then fails against
  // any help file that was written.
  return gbk ? QByteArray(gbk->data(), static_cast<qsizetype>(gbk->size())) : QByteArray();
}

class HelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Installed before the window is built, so anything the window says from its constructor on
    // reaches ui.log().
    ui.Install();
    window = std::make_unique<shell::MainWindow>(shell_test::TestProfile());
  }
  // Destroys the window first, while the scripted UI and the folder still exist.
  void TearDown() override { window.reset(); }
  void CloseHelp() {
    testing_support::Trigger(window->Help(), "Comm3");
    // Exiting only schedules the deletion; until deferred deletes are flushed, Help() would still
    // return the old window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(window->Help(), nullptr);
  }
  QStringList HelpFiles() const {
    QStringList found;
    // Compares case-insensitively, so 帮助.tx and 帮助.TX are both counted and a doubled file shows up
    // as two entries.
    for (const QString& f : QDir(folder.path()).entryList(QDir::Files))
      if (f.compare("帮助.tx", Qt::CaseInsensitive) == 0) found << f;
    return found;
  }

  // Declared before ui and window, so the folder is created before them and removed after them.
  TempProgramFolder folder;
  ScriptedUi ui;
  std::unique_ptr<shell::MainWindow> window;
};

TEST_F(HelpTest, EachOpeningWritesTheHelpFileAnew) {
  const QString file = folder.File("帮助.tx");
  // The fresh folder holds no help file, so the read further down proves the window wrote it.
  ASSERT_FALSE(QFile::exists(file));
  window->Run("mnuHelp");
  ASSERT_NE(window->Help(), nullptr);
  EXPECT_EQ(ReadAll(file), ExpectedHelpBytes());
  EXPECT_EQ(window->Help()->Box()->toPlainText(), shell_test::HelpLines().join("\n") + "\n");

  // Showing it again while it is open only brings it forward.
  QFile::remove(file);
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("edited by hand\r\n");
  }
  window->Run("mnuHelp");
  EXPECT_EQ(ReadAll(file), QByteArray("edited by hand\r\n"));

  // Closed and opened again: written anew, and the hand edit is gone from the box too.
  CloseHelp();
  window->Run("mnuHelp");
  EXPECT_EQ(ReadAll(file), ExpectedHelpBytes());
  EXPECT_EQ(window->Help()->Box()->toPlainText(), shell_test::HelpLines().join("\n") + "\n");
  // No message was raised anywhere in the open, reopen and close sequence.
  EXPECT_TRUE(ui.log().empty());
}

TEST_F(HelpTest, AFileInOtherLetterCaseIsReplacedNotDoubled) {
  {
    QFile f(folder.File("帮助.TX"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old\r\n");
  }
  window->Run("mnuHelp");
  const QStringList files = HelpFiles();
  // On failure, lists every matching name that was found.
  ASSERT_EQ(files.size(), 1) << files.join(",").toStdString();
  EXPECT_EQ(ReadAll(folder.File(files.front())), ExpectedHelpBytes());
  EXPECT_EQ(window->Help()->Box()->toPlainText(), shell_test::HelpLines().join("\n") + "\n");
}

TEST_F(HelpTest, BoxIsReadOnlyAndTwoThirdsOfTheWindow) {
  window->Run("mnuHelp");
  shell::HelpWindow* help = window->Help();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->windowTitle(), "Form3");
  QPlainTextEdit* box = help->Box();
  EXPECT_TRUE(box->isReadOnly());
  EXPECT_EQ(box->pos(), QPoint(0, 0));
  // Allows one pixel for rounding; a body 601 pixels wide gives 400.67, so a box of 400 or 401
  // passes.
  EXPECT_NEAR(box->width(), help->Body()->width() * 2.0 / 3.0, 1.0);
  EXPECT_EQ(box->height(), help->Body()->height());
  // The sketch is beside the box, not under it.
  auto* image = help->Get<QLabel>("Image1");
  ASSERT_NE(image, nullptr);
  EXPECT_GE(image->x(), box->width());
  // The expected size is given in twips and converted with platform::Px, the same way the window
  // is laid out.
  EXPECT_EQ(image->size(), QSize(platform::Px(3960), platform::Px(5340)));
}

TEST(HelpUnwritable, FolderThatCannotBeWrittenIsSaid) {
  TempProgramFolder temp;
  // A "folder" that is a plain file: nothing can be created in it, even by root.
  const QString notAFolder = temp.File("plain");
  {
    QFile f(notAFolder);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // The program folder points at a file, so writing 帮助.tx inside it must fail.
  platform::SetProgramFolder(notAFolder);
  ScriptedUi ui;
  ui.Install();
  {
    // Scoped so the window is destroyed before the folder is restored and the log is checked.
    shell::HelpWindow help(shell_test::TestProfile().help);
    EXPECT_TRUE(help.Box()->toPlainText().isEmpty());
  }
  // Restored before any ASSERT, so an early return cannot leave later tests pointing at the plain
  // file.
  platform::SetProgramFolder(temp.path());
  ASSERT_EQ(ui.log().size(), 1u);
  const auto& said = ui.log().front();
  EXPECT_EQ(said.title, "出错窗口");
  EXPECT_EQ(said.icon, platform::Exclamation);
  EXPECT_TRUE(said.text.contains("帮助.tx")) << said.text.toStdString();
}

TEST(Schematic, PictureAndButtonsWhereTheDesignPutsThem) {
  ScriptedUi ui;
  ui.Install();
  int shows = 0;
  // The callback counts how often it is called; Command2 is expected to call it once.
  auto* form2 = new shell::SchematicWindow(*shell_test::TestProfile().schematic, [&] { ++shows; });
  // QPointer turns null when the window is deleted, so the test can check the unload without
  // touching a dangling pointer.
  QPointer<shell::SchematicWindow> guard(form2);
  EXPECT_EQ(form2->windowTitle(), "示意图");
  auto* image = form2->Get<QLabel>("Image1");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->geometry(), QRect(platform::Px(240), 0, platform::Px(6105), platform::Px(3390)));
  EXPECT_FALSE(image->pixmap().isNull());
  EXPECT_EQ(form2->Text("Command1"), "打印");
  EXPECT_EQ(form2->Text("Command2"), "退出");
  form2->show();
  testing_support::Click(form2, "Command2");
  EXPECT_EQ(shows, 1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull());
  EXPECT_TRUE(ui.log().empty());
}

// The print commands of the viewer, the help window and the schematic window: a PDF when the
// folder takes it, a message under "出错窗口" when it does not.
TEST(PrintCommands, NeverFailInSilence) {
  TempProgramFolder temp;
  ScriptedUi ui;
  ui.Install();
  const shell::Profile profile = shell_test::TestProfile();
  struct Case {
    const char* what;
    std::function<bool()> print;
  };
  std::unique_ptr<shell::ReportViewer> viewer(new shell::ReportViewer(profile.viewer));
  std::unique_ptr<shell::HelpWindow> help(new shell::HelpWindow(profile.help));
  std::unique_ptr<shell::SchematicWindow> form2(new shell::SchematicWindow(*profile.schematic));
  const Case cases[] = {
      {"viewer page one", [&] { return viewer->Print(0); }},
      {"help text", [&] { return help->PrintHelp(); }},
      {"schematic picture", [&] { return form2->PrintPictures(); }},
  };
  const QString bad = temp.File("plain");
  {
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  for (const Case& c : cases) {
    // Each case starts from a writable folder with the fallback re-armed and any old PDF removed,
    // so the size check proves this case wrote its own file.
    platform::SetProgramFolder(temp.path());
    platform::UsePdfFallbackIfNoPrinter();
    QFile::remove(platform::PdfFallbackPath());
    ui.ClearLog();
    EXPECT_TRUE(c.print()) << c.what;
    EXPECT_GT(QFile(platform::PdfFallbackPath()).size(), 0) << c.what;
    // A print that succeeds says nothing.
    EXPECT_TRUE(ui.log().empty()) << c.what;

    platform::SetProgramFolder(bad);
    // The fallback is armed again after every folder change.
    platform::UsePdfFallbackIfNoPrinter();
    EXPECT_FALSE(c.print()) << c.what;
    // A failing print gives exactly one message.
    ASSERT_EQ(ui.log().size(), 1u) << c.what;
    EXPECT_EQ(ui.log().front().title, "出错窗口") << c.what;
    EXPECT_FALSE(ui.log().front().text.isEmpty()) << c.what;
  }
  // Leaves a writable folder and an armed fallback for whatever runs next.
  platform::SetProgramFolder(temp.path());
  platform::UsePdfFallbackIfNoPrinter();
}

}  // namespace
