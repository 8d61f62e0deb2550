// The profile drawing window Form7: "游 览" draws the pages on the window, "打印水面线" prints
// them, "设置打印属性" sets up the printer and "退 出" goes back to the main window; every
// drawing command asks again whether the results still stand.
#pragma once
#include <functional>

#include "backwater/results.h"
#include "shell/sheetwindow.h"

namespace backwater {

// The window's rows: `ready` is the results flag, `results` what the last computation left.
shell::SheetWindowProfile ProfileWindow(std::function<bool()> ready,
                                        std::function<const Results&()> results);

}  // namespace backwater
