// Start-up: title window, wait, main window.
#include "shell/startup.h"

#include "platform/twips.h"
#include "shell/helpwindow.h"
#include "shell/mainwindow.h"

namespace shell {

platform::Form* MakeTitleWindow(const TitleWindow& t) {
  auto* form = new platform::Form(t.objectName, t.caption, t.width, t.height, t.controls);
  // The title window deletes itself when it closes.
  form->setAttribute(Qt::WA_DeleteOnClose);
  SetBackColor(form, t.back);
  // Load.
  platform::MoveTwips(form, t.left, t.top);
  // A Designed title keeps its design size. Only Screen resizes it: with a height factor of 0.9,
  // it leaves a tenth of the screen height free below.
  if (t.size == TitleSize::Screen) {
    const QSize screen = platform::ScreenTwips();
    platform::ResizeTwips(form, screen.width() * t.widthFactor, screen.height() * t.heightFactor);
  }
  if (t.load) t.load(*form);
  return form;
}

Started Main(const Profile& profile, const std::function<void(MainWindow&)>& install,
             platform::Clock& clock) {
  Started s;
  if (profile.startup.title) {
    s.title = MakeTitleWindow(*profile.startup.title);
    s.title->show();
    // The wait runs before the main window is built, so the title window is the only one showing
    // during the delay.
    platform::Wait(profile.startup.delay, clock);
    if (profile.startup.after == TitleAfter::UnloadBeforeMain && s.title) s.title->Unload();
  }
  s.main = new MainWindow(profile);
  s.main->setAttribute(Qt::WA_DeleteOnClose);
  // The program's commands are registered before the window is shown, so no click can reach an
  // item without its handler.
  if (install) install(*s.main);
  s.main->showMaximized();
  // With Stays, neither branch unloads the title window, and it remains loaded behind Form1.
  if (profile.startup.after == TitleAfter::UnloadAfterMain && s.title) s.title->Unload();
  return s;
}

}  // namespace shell
