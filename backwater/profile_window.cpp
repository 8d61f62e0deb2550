// The profile drawing window's rows (see profile_window.h).
#include "backwater/profile_window.h"

#include "backwater/profile_drawing.h"
#include "common/messages.h"

namespace backwater {

shell::SheetWindowProfile ProfileWindow(std::function<bool()> ready,
                                        std::function<const Results&()> results) {
  shell::SheetWindowProfile s;
  s.objectName = "Form7";
  s.caption = "Form7";
  s.widthFactor = 1 / 1.5;
  s.heightFactor = 0.9;
  const shell::SheetBuilder build = [results](draw::Target t) { return BuildProfile(results(), t); };
  // Every page clears the window first, on the printer too.
  s.rows = {shell::SheetItem("游 览", "comm1", "", "comm1", build, draw::Target::Window, true),
            shell::SetupItem("打 印", "Prin", "设置打印属性", "Comman1C"),
            shell::SheetItem("打 印", "Prin", "打印水面线", "comm2", build, draw::Target::Printer, true),
            shell::ExitItem("退 出", "comm3", "", "comm3")};
  s.ready = std::move(ready);
  s.notReady = QString::fromUtf8(common::kNotRun);
  return s;
}

}  // namespace backwater
