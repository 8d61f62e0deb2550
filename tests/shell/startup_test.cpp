// Tests of the start-up: the title window during the wait, the main window after it, and
// what becomes of the title window in each program's way.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "platform/twips.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"
#include "tests/shell/test_profile.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/widgets.h"

namespace {

// A clock that moves half a second per reading and notes what was on screen at each
// processing of events.
class StepClock : public platform::Clock {
 public:
  float Timer() override {
    ++readings;
    return now += 0.5f;
  }
  void ProcessEvents() override {
    QWidget* title = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "Form4" && w->isVisible()) title = w;
    titleSeen = titleSeen || title != nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "Form1" && w->isVisible()) mainSeenDuringWait = true;
  }
  float now = 1000;
  int readings = 0;
  bool titleSeen = false;
  bool mainSeenDuringWait = false;
};

bool TitleVisible() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "Form4" && w->isVisible()) return true;
  return false;
}

void Clean(shell::Started& s) {
  delete s.main;
  if (s.title) delete s.title.data();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Startup, ShowsTitleWaitsThenMainWithTitleBehind) {
  testing_support::ScriptedUi ui;
  ui.Install();
  StepClock clock;
  bool titleAtInstall = false;
  shell::Started s = shell::Main(
      shell_test::TestProfile(), [&](shell::MainWindow&) { titleAtInstall = TitleVisible(); },
      clock);
  EXPECT_TRUE(clock.titleSeen);
  EXPECT_FALSE(clock.mainSeenDuringWait);
  EXPECT_GE(clock.readings, 6);  // more than two seconds in half-second steps

  ASSERT_NE(s.main, nullptr);
  EXPECT_TRUE(s.main->isVisible());
  EXPECT_TRUE(s.main->windowState() & Qt::WindowMaximized);
  EXPECT_TRUE(titleAtInstall);
  ASSERT_FALSE(s.title.isNull());
  EXPECT_TRUE(s.title->isVisible());  // left loaded behind the main window

  // The title window as the profile has it, placed and sized by its Load.
  EXPECT_EQ(s.title->windowTitle(), "标  题");
  EXPECT_EQ(s.title->Text("Label1"), "测 试 ");
  EXPECT_EQ(s.title->pos(), QPoint(platform::Px(100), platform::Px(100)));
  const QSize screen = platform::ScreenTwips();
  EXPECT_EQ(s.title->size(), QSize(platform::Px(screen.width()), platform::Px(screen.height() * 0.9)));
  Clean(s);
}

TEST(Startup, TitleLoadPlacesTheWindowAndLetsTheProgramDressIt) {
  testing_support::ScriptedUi ui;
  ui.Install();
  shell::TitleWindow t = *shell_test::TestProfile().startup.title;
  t.left = 1500;
  t.top = 3000;
  t.size = shell::TitleSize::Designed;
  t.load = [](platform::Form& form) { form.SetText("Label1", "换了"); };
  std::unique_ptr<platform::Form> title(shell::MakeTitleWindow(t));
  EXPECT_EQ(title->pos(), QPoint(platform::Px(1500), platform::Px(3000)));
  EXPECT_EQ(title->size(), QSize(platform::Px(6000), platform::Px(3000)));
  EXPECT_EQ(title->Text("Label1"), "换了");
}

TEST(Startup, TitleWindowUnloadedBeforeOrAfterTheMainWindow) {
  testing_support::ScriptedUi ui;
  ui.Install();
  struct Case {
    shell::TitleAfter after;
    bool titleAtInstall;
  };
  const Case cases[] = {
      {shell::TitleAfter::UnloadBeforeMain, false},
      {shell::TitleAfter::UnloadAfterMain, true},
  };
  for (const Case& c : cases) {
    shell::Profile p = shell_test::TestProfile();
    p.startup.after = c.after;
    p.startup.delay = 1;
    StepClock clock;
    bool titleAtInstall = !c.titleAtInstall;
    shell::Started s = shell::Main(p, [&](shell::MainWindow&) { titleAtInstall = TitleVisible(); }, clock);
    EXPECT_TRUE(clock.titleSeen);
    EXPECT_EQ(titleAtInstall, c.titleAtInstall);
    EXPECT_TRUE(s.main->isVisible());
    EXPECT_FALSE(TitleVisible());
    Clean(s);
  }
}

TEST(Startup, WithoutTitleWindowFormOneOpensAtOnce) {
  testing_support::ScriptedUi ui;
  ui.Install();
  shell::Profile p = shell_test::TestProfile();
  p.startup.title.reset();
  StepClock clock;
  shell::Started s = shell::Main(p, {}, clock);
  EXPECT_EQ(clock.readings, 0);
  EXPECT_TRUE(s.title.isNull());
  ASSERT_NE(s.main, nullptr);
  EXPECT_TRUE(s.main->isVisible());
  Clean(s);
}

// A program may leave the minimise and maximise buttons off its main window; it keeps its
// close button and its taskbar entry (an ordinary window, no tool window), and opens maximised.
TEST(Startup, MainWindowsTitleBarButtonsAsTheProfileSays) {
  const struct {
    bool minMaxButtons;
    QStringList buttons;
  } cases[] = {{true, {"minimise", "maximise", "close"}}, {false, {"close"}}};
  for (const auto& c : cases) {
    testing_support::ScriptedUi ui;
    ui.Install();
    shell::Profile p = shell_test::TestProfile();
    p.minMaxButtons = c.minMaxButtons;
    p.startup.title.reset();
    StepClock clock;
    shell::Started s = shell::Main(p, {}, clock);
    ASSERT_NE(s.main, nullptr);
    EXPECT_EQ(testing_support::TitleBar(*s.main), c.buttons) << c.minMaxButtons;
    EXPECT_TRUE(s.main->isMaximized());
    EXPECT_EQ(s.main->windowTitle(), "外壳测试");
    Clean(s);
  }
}

}  // namespace
