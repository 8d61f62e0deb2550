// The frame program's Compute command: analyses the frame, writes "QX-1a.out" and
// "QX-1b.out" in the program folder and enables the results menus; a frame that cannot
// be computed is refused under "出错窗口" and nothing is written.
#include "frame/compute_command.h"

#include <QString>
#include <filesystem>

#include "frame/compute.h"
#include "frame/model.h"
#include "platform/program.h"
#include "platform/ui.h"
#include "shell/mainwindow.h"

namespace frame {

void ComputeCommand(shell::MainWindow& main, Project& project) {
  const std::filesystem::path folder(platform::ProgramFolder().toStdString());
  const ComputeReport r = ComputeAndReport(project, folder);
  if (!r.ok) {
    platform::ShowError(QString::fromStdString(r.message));
    return;
  }
  main.Enable({QStringLiteral("Print1"), QStringLiteral("pic")}, true);
  platform::TheUi().Message(QString::fromStdString(r.message));
}

void InstallCompute(shell::MainWindow& main, Project& project) {
  shell::MainWindow* w = &main;
  Project* p = &project;
  main.SetHandler(QStringLiteral("Link"), [w, p] { ComputeCommand(*w, *p); });
}

}  // namespace frame
