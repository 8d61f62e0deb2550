// The frame program's File menu: New, Open, Save and Save As on the main window.
#pragma once
#include <QStringList>
#include <filesystem>
#include <functional>
#include <string>

namespace shell {
class MainWindow;
}

namespace frame {

struct Project;

// How a program keeps its project in a file: `open` replaces the project only when the whole
// file reads cleanly, `save` writes it whole or not at all; both false with a reason. Open
// disables the results menus, whose results belong to the project it replaced.
struct ProjectFileOps {
  std::function<bool(const std::filesystem::path&, std::string*)> open;
  std::function<bool(const std::filesystem::path&, std::string*)> save;
  QStringList results;
};
// The frame's project file.
ProjectFileOps FrameFileOps(Project& project);

void NewCommand(shell::MainWindow& main, Project& project);
void OpenCommand(shell::MainWindow& main, const ProjectFileOps& file);
void SaveCommand(shell::MainWindow& main, Project& project, const ProjectFileOps& file);
void SaveAsCommand(shell::MainWindow& main, Project& project, const ProjectFileOps& file);

// Registers mnuNew, mnuOpen, mnuSave and mnuSaveAs: for the frame's file, or for another
// program's file of the frame's model (the culvert's).
void InstallFileCommands(shell::MainWindow& main, Project& project);
void InstallFileCommands(shell::MainWindow& main, Project& project, ProjectFileOps file);

}  // namespace frame
