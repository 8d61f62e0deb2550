// Quarnel on its main window: the shell profile (title window, menus, toolbar, guards, viewer,
// help), and the application object: the backwater programs' shared commands over Quarnel's
// project, with its own walk, computation, add-a-level pass and windows.
#pragma once
#include <QObject>
#include <QPointer>

#include "backwater/model.h"
#include "backwater/results.h"
#include "backwater/river_app.h"
#include "shell/mainwindow.h"
#include "shell/profile.h"

namespace platform {
class Form;
}

namespace backwater {

class QuarnelApp : public RiverApp<Project, Results> {
 public:
  static shell::Profile MakeProfile();

  // Registers the commands on the main window; lives as long as the window (its parent).
  explicit QuarnelApp(shell::MainWindow& main);

  void Compute() override;
  void ShowResults() override;
  void ShowSchematic();

  platform::Form* Schematic() const { return schematic_; }

 protected:
  void Walk(Project& work) override;
  void AddOneLevel(Project& work, int* section, Real* height) override;
  draw::Sheet ProfileSheet(draw::Target target) const override;
  void ProjectLoaded(bool opened) override;

 private:
  QPointer<platform::Form> schematic_;
};

}  // namespace backwater
