// The command barrier: what a command throws is said, and the program goes on.
#include "shell/command.h"

#include <exception>
#include <new>

#include "common/messages.h"
#include "platform/ui.h"

namespace shell {

QString CommandFailed(const QString& what) {
  return QStringLiteral("运行中出错：%1，命令未完成；").arg(what) +
         QString::fromUtf8(common::kStillInMemory);
}

bool RunCommand(const std::function<void()>& command) {
  QString what;
  try {
    if (command) command();
    return true;
  } catch (const std::bad_alloc&) {
    what = QStringLiteral("内存不足");
  } catch (const std::exception& e) {
    what = QString::fromUtf8(e.what());
  } catch (...) {
  }
  if (what.isEmpty()) what = QStringLiteral("未知错误");
  try {
    platform::ShowError(CommandFailed(what));
  } catch (...) {
    // Not even the message could be shown (memory is short); the program still goes on.
  }
  return false;
}

}  // namespace shell
