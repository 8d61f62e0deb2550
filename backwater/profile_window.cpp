// The profile drawing window's rows (see profile_window.h).
#include "backwater/profile_window.h"

#include "common/messages.h"

namespace backwater {

shell::SheetWindowProfile ProfileWindow(const ProfileWindowNames& names, std::function<bool()> ready,
                                        shell::SheetBuilder build) {
  shell::SheetWindowProfile s;
  s.objectName = names.objectName;
  s.caption = names.caption;
  s.widthFactor = 1 / 1.5;
  s.heightFactor = 0.9;
  // Every page clears the window first, on the printer too.
  s.rows = {shell::SheetItem(names.browse, "comm1", "", "comm1", build, draw::Target::Window, true),
            shell::SetupItem("打 印", "Prin", "设置打印属性", "Comman1C"),
            shell::SheetItem("打 印", "Prin", "打印水面线", names.printName, build,
                             draw::Target::Printer, true),
            shell::ExitItem("退 出", names.exitName, "", names.exitName)};
  s.ready = std::move(ready);
  s.notReady = QString::fromUtf8(common::kNotRun);
  return s;
}

}  // namespace backwater
