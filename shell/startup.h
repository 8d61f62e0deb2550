// Start-up: the title window, the title delay and the main window.
#pragma once
#include <QPointer>
#include <functional>

#include "platform/form.h"
#include "platform/wait.h"
#include "shell/profile.h"

namespace shell {

class MainWindow;

// The title window of the profile, built and Loaded (placed and sized), not yet shown.
platform::Form* MakeTitleWindow(const TitleWindow& title);

struct Started {
  QPointer<platform::Form> title;  // null when the program has none or it was unloaded
  MainWindow* main = nullptr;
};

// Main: shows the title window modeless, waits the delay, builds the main window (its
// Load), lets `install` register the program's handlers, shows it maximised and deals with
// the title window as the profile says. Without a title window only the main window is
// built and shown.
Started Main(const Profile& profile, const std::function<void(MainWindow&)>& install = {},
             platform::Clock& clock = platform::SystemClock::instance());

}  // namespace shell
