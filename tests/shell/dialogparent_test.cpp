// The Qt dialogs open over the window they were opened from (the main window, a sheet window,
// the help window, a modal form), and over the main window when no window is active, so that
// none of them falls behind a window of the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include "platform/form.h"
#include "platform/ui.h"
#include "shell/mainwindow.h"
#include "shell/sheetwindow.h"
#include "tests/shell/test_profile.h"
#include "tests/support/widgets.h"

namespace {

// Each dialog of the Qt services.
struct DialogCase {
  const char* what;
  std::function<void()> open;
};

const DialogCase kDialogs[] = {
    {"message", [] { platform::QtUi().Message("计算完毕"); }},
    {"yes/no", [] { platform::QtUi().Message("覆盖吗？", platform::YesNo + platform::Question); }},
    {"input", [] { platform::QtUi().Input("请输入跨数", "输入框", "1"); }},
    {"input at its place", [] { platform::QtUi().Input("层高", "输入框", "", 3000, 1500); }},
    {"open", [] { platform::QtUi().OpenFile("Text File (*.Txt)|*.Txt"); }},
    {"save", [] { platform::QtUi().SaveFile("Text File (*.Txt)|*.Txt"); }},
    {"printer", [] { platform::QtUi().PrinterSetup(1, 1); }},
    {"font", [] { platform::QtUi().ChooseFont(QFont()); }},
};

// Shows the window and makes it the active one, as the engineer's click on it would.
void Activate(QWidget* w) {
  w->show();
  w->raise();
  w->activateWindow();
  for (int i = 0; i < 100 && QApplication::activeWindow() != w; ++i)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  ASSERT_EQ(QApplication::activeWindow(), w);
}

// The parent the dialog that `open` shows (from the window `from`) was given; the dialog is
// cancelled once seen.
QWidget* ParentOfDialog(QWidget* from, const std::function<void(const std::function<void()>&)>& run,
                        const std::function<void()>& open) {
  QPointer<QWidget> parent;
  testing_support::WhenModalOpen([from](QWidget* w) { return w != from; },
                                 [&parent](QWidget* w) {
                                   parent = w->parentWidget();
                                   if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
                                 });
  run(open);
  return parent;
}

class DialogParentTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::SetUi(nullptr); }

  testing_support::TempProgramFolder folder;  // where the printer set-up puts its PDF file
  testing_support::PdfPrinterFile printer{folder.File("sheet.pdf")};
};

TEST_F(DialogParentTest, EachDialogOpensOverTheWindowItWasOpenedFrom) {
  shell::MainWindow main(shell_test::TestProfile());
  std::function<void()> dialog;  // what the sheet window's row opens

  shell::SheetWindowProfile sheet;
  sheet.rows = {shell::SheetItem("浏 览", {}, "浏览一", "Lone",
                                 [&dialog](draw::Target t) {
                                   dialog();
                                   draw::Sheet s;
                                   s.target = t;
                                   return s;
                                 },
                                 draw::Target::Window)};
  QPointer<shell::SheetWindow> sheetWindow;
  platform::Form form("Form1A", "输入或校对窗口", 6000, 4000, {}, &main);

  struct Opener {
    const char* what;
    std::function<QWidget*()> show;   // shows the window the command is given in
    std::function<QWidget*()> owner;  // the window the dialogs should belong to
    std::function<void(const std::function<void()>&)> run;  // runs a dialog from there
  };
  auto mainWindow = [&]() -> QWidget* { return &main; };
  const Opener openers[] = {
      {"main window", mainWindow, mainWindow,
       [&](const std::function<void()>& open) {
         main.SetHandler("Link", open);
         main.Run("Link");
       }},
      {"sheet window",
       [&]() -> QWidget* {
         return shell::ShowSheetWindow(main, sheetWindow, [&] { return sheet; });
       },
       [&]() -> QWidget* { return sheetWindow; },
       [&](const std::function<void()>& open) {
         dialog = open;
         sheetWindow->Run(0);
       }},
      {"help window",
       [&]() -> QWidget* {
         main.ShowHelp();
         return main.Help();
       },
       [&]() -> QWidget* { return main.Help(); },
       [](const std::function<void()>& open) { open(); }},
      {"modal form", mainWindow, [&]() -> QWidget* { return &form; },
       [&](const std::function<void()>& open) {
         testing_support::WhenModalOpen([&form](QWidget* w) { return w == &form; },
                                        [&form, open](QWidget*) {
                                          open();
                                          form.reject();
                                        });
         platform::QtUi().ShowModal(&form);
       }},
  };
  for (const Opener& o : openers) {
    for (const DialogCase& d : kDialogs) {
      Activate(o.show());  // the engineer gives the command in that window
      EXPECT_EQ(ParentOfDialog(o.owner(), o.run, d.open), o.owner()) << d.what << " from the " << o.what;
    }
  }
}

TEST_F(DialogParentTest, WithNoWindowActiveTheMainWindowOwnsTheDialog) {
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  auto main = std::make_unique<shell::MainWindow>(shell_test::TestProfile());
  EXPECT_EQ(ParentOfDialog(nullptr, [](const std::function<void()>& open) { open(); },
                           kDialogs[0].open),
            main.get());
  main.reset();
  EXPECT_EQ(platform::DialogParent(), nullptr) << "a main window that is gone owns nothing";
}

}  // namespace
