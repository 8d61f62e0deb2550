// Pellisk on its main window: the shell profile (title window, menus, toolbar, guards, the
// three-page viewer, help and schematic), and the application object: the backwater programs'
// shared commands over Pellisk's project, with its own walk, computation with its warnings,
// add-a-level pass and windows.
#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

#include "backwater/river_app.h"
#include "backwater_bridges/compute.h"
#include "backwater_bridges/model.h"
#include "shell/mainwindow.h"
#include "shell/profile.h"

namespace platform {
class Form;
}

namespace backwater_bridges {

class PelliskApp : public backwater::RiverApp<Project, Results> {
 public:
  static shell::Profile MakeProfile();

  // Registers the commands on the main window; lives as long as the window (its parent).
  explicit PelliskApp(shell::MainWindow& main);

  void Compute() override;
  void ShowResults() override;
  void ShowSchematic();
  void ShowStructures();

  platform::Form* Schematic() const { return schematic_; }
  platform::Form* StructureWindow() const { return structures_; }

 protected:
  void Walk(Project& work) override;
  void AddOneLevel(Project& work, int* section, Real* height) override;
  draw::Sheet ProfileSheet(draw::Target target) const override;
  void ClearToolLines() override;

 private:
  void CloseSchematic();
  void ShowWarnings(const Computation& c);
  void MainLine(const QString& text, bool clear);

  QPointer<platform::Form> schematic_;
  QPointer<platform::Form> structures_;
};

}  // namespace backwater_bridges
