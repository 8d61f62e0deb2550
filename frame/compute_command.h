// The frame program's Compute command (menu Link): analysis and both report pages.
#pragma once

namespace shell {
class MainWindow;
}

namespace frame {

struct Project;

void ComputeCommand(shell::MainWindow& main, Project& project);

// Registers Link.
void InstallCompute(shell::MainWindow& main, Project& project);

}  // namespace frame
