// The culvert's main-window commands, on the frame's file commands with the culvert's file.
#include "culvert/commands.h"

#include <QString>
#include <filesystem>

#include "culvert/compute.h"
#include "culvert/project_file.h"
#include "culvert/walks.h"
#include "frame/file_commands.h"
#include "platform/program.h"
#include "platform/ui.h"
#include "shell/mainwindow.h"

namespace culvert {

// On failure the error is shown and returns before the results menus are touched, so Print1 and
// Pic keep whatever state they had.
void ComputeCommand(shell::MainWindow& main, Project& project) {
  const std::filesystem::path folder(platform::ProgramFolder().toStdString());
  const ComputeOutcome r = ComputeAndReport(project, folder);
  if (!r.ok) {
    platform::ShowError(QString::fromStdString(r.message));
    return;
  }
  // Reached only when the analysis succeeded and its page was saved, so the results menus open
  // only over results that exist.
  main.Enable({QStringLiteral("Print1"), QStringLiteral("Pic")}, true);
  platform::TheUi().Message(QString::fromStdString(r.message));
}

void InstallCommands(shell::MainWindow& main, Project& project) {
  // The handlers keep raw pointers to the window and the project, so both must outlive the
  // registered commands.
  shell::MainWindow* w = &main;
  Project* p = &project;
  // Open and save are bound to this project through the culvert's own file functions.
  frame::ProjectFileOps file{
      [p](const std::filesystem::path& path, std::string* error) { return OpenProject(path, *p, error); },
      [p](const std::filesystem::path& path, std::string* error) { return SaveProject(*p, path, error); },
      {QStringLiteral("Print1"), QStringLiteral("Pic")}};
  frame::InstallFileCommands(main, project, std::move(file));
  main.SetHandler(QStringLiteral("Input1"), [w, p] { InputWalk(*w, *p); });
  main.SetHandler(QStringLiteral("Data2"), [w, p] { CheckWalk(*w, *p); });
  main.SetHandler(QStringLiteral("Link"), [w, p] { ComputeCommand(*w, *p); });
}

}  // namespace culvert
