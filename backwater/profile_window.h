// The profile drawing window of the backwater programs: "游 览" (Pellisk: "浏 览") draws the
// pages on the window, "打印水面线" prints them, "设置打印属性" sets up the printer and "退 出"
// goes back to the main window; every drawing command asks again whether the results still
// stand.
#pragma once
#include <QString>
#include <functional>

#include "shell/sheetwindow.h"

namespace backwater {

// What the two programs name differently in the window.
struct ProfileWindowNames {
  QString objectName, caption;
  QString browse;              // the caption of the browse command
  QString printName, exitName;  // the object names of the print and exit commands
};

// The window's rows: `ready` is the results flag, `build` draws the last computation's profile.
shell::SheetWindowProfile ProfileWindow(const ProfileWindowNames& names, std::function<bool()> ready,
                                        shell::SheetBuilder build);

}  // namespace backwater
