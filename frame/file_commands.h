// The frame program's File menu: New, Open, Save and Save As on the main window.
#pragma once

namespace shell {
class MainWindow;
}

namespace frame {

struct Project;

void NewCommand(shell::MainWindow& main, Project& project);
void OpenCommand(shell::MainWindow& main, Project& project);
void SaveCommand(shell::MainWindow& main, Project& project);
void SaveAsCommand(shell::MainWindow& main, Project& project);

// Registers mnuNew, mnuOpen, mnuSave and mnuSaveAs.
void InstallFileCommands(shell::MainWindow& main, Project& project);

}  // namespace frame
