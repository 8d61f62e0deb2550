// The frame program's File menu. A cancelled dialog does nothing; a file that cannot be
// read leaves the project in memory as it was; saving goes through a file beside the
// project file, so a failure never leaves it half written.
#include "frame/file_commands.h"

#include <QString>
#include <filesystem>
#include <string>

#include "common/messages.h"
#include "frame/model.h"
#include "frame/project_file.h"
#include "platform/ui.h"
#include "shell/mainwindow.h"

namespace frame {
namespace {

const QString kHint = common::kInfoTitle;
const QString kNoProject = QStringLiteral("还没有建立或打开工程文件，没有可以存盘的资料。");

std::filesystem::path PathOf(const QString& name) {
  return std::filesystem::path(name.toStdString());
}

// A refused save loses nothing: the project is still in memory.
void SaveRefused(const std::string& why) {
  platform::ShowError(QString::fromStdString(why + "\n" + common::kStillInMemory));
}

// Save and Save As need a project in memory: before New and a walk, or Open, there is
// nothing to write.
bool HasProject(const Project& p) { return p.N >= 1 && p.P >= 1; }

}  // namespace

void NewCommand(shell::MainWindow& main, Project& project) {
  // A new project needs a name that may not exist yet: the open dialog takes only
  // existing files, so New asks through the save dialog, titled as the command.
  const auto name = platform::TheUi().SaveFile(QStringLiteral("Text File (*.Txt)|*.Txt"),
                                               QStringLiteral("新建"));
  if (!name || name->isEmpty()) return;
  project.FilePath = name->toStdString();
  main.Enable({QStringLiteral("Input1")}, true);
  platform::TheUi().Message(QStringLiteral("文件已建立,请进行资料的输入."));
}

ProjectFileOps FrameFileOps(Project& project) {
  Project* p = &project;
  return {[p](const std::filesystem::path& path, std::string* error) {
            return OpenProject(path, *p, error);
          },
          [p](const std::filesystem::path& path, std::string* error) {
            return SaveProject(*p, path, error);
          },
          {QStringLiteral("Print1"), QStringLiteral("pic")}};
}

void OpenCommand(shell::MainWindow& main, const ProjectFileOps& file) {
  const auto name = platform::TheUi().OpenFile(QStringLiteral("Text File (*.Txt)|*.Txt"));
  if (!name || name->isEmpty()) return;
  std::string error;
  if (!file.open(PathOf(*name), &error)) {
    platform::ShowError(QString::fromStdString(error));
    return;
  }
  main.Enable({QStringLiteral("mnuSave"), QStringLiteral("mnuSaveAs"), QStringLiteral("Data2"),
               QStringLiteral("Input1"), QStringLiteral("Link")},
              true);
  main.Enable(file.results, false);
  platform::TheUi().Message(QStringLiteral("文件已打开,可进行校对或运算。"));
}

void SaveCommand(shell::MainWindow&, Project& project, const ProjectFileOps& file) {
  if (project.FilePath.empty() || !HasProject(project)) {
    platform::ShowError(kNoProject);
    return;
  }
  std::string error;
  if (!file.save(PathOf(QString::fromStdString(project.FilePath)), &error)) {
    SaveRefused(error);
    return;
  }
  platform::TheUi().Message(QStringLiteral("文件已存盘"), platform::OkOnly, platform::NoIcon,
                            kHint);
}

void SaveAsCommand(shell::MainWindow&, Project& project, const ProjectFileOps& file) {
  if (!HasProject(project)) {
    platform::ShowError(kNoProject);
    return;
  }
  const auto name = platform::TheUi().SaveFile(QStringLiteral("Text File (*.txt)|*.txt"));
  if (!name || name->isEmpty()) return;
  std::string error;
  if (!file.save(PathOf(*name), &error)) {
    SaveRefused(error);
    return;
  }
  project.FilePath = name->toStdString();
  platform::TheUi().Message(QStringLiteral("文件已另存盘"), platform::OkOnly, platform::NoIcon,
                            kHint);
}

void InstallFileCommands(shell::MainWindow& main, Project& project) {
  InstallFileCommands(main, project, FrameFileOps(project));
}

void InstallFileCommands(shell::MainWindow& main, Project& project, ProjectFileOps file) {
  shell::MainWindow* w = &main;
  Project* p = &project;
  main.SetHandler(QStringLiteral("mnuNew"), [w, p] { NewCommand(*w, *p); });
  main.SetHandler(QStringLiteral("mnuOpen"), [w, file] { OpenCommand(*w, file); });
  main.SetHandler(QStringLiteral("mnuSave"), [w, p, file] { SaveCommand(*w, *p, file); });
  main.SetHandler(QStringLiteral("mnuSaveAs"), [w, p, file] { SaveAsCommand(*w, *p, file); });
}

}  // namespace frame
