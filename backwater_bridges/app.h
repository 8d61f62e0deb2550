// Pellisk on its main window: the shell profile (title window, menus, toolbar, guards, the
// three-page viewer, help and schematic), and the application object that owns the project
// and the results of the last completed computation and runs every command.
#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

#include "backwater_bridges/compute.h"
#include "backwater_bridges/model.h"
#include "shell/mainwindow.h"
#include "shell/profile.h"
#include "shell/sheetwindow.h"

namespace platform {
class Form;
}

namespace backwater_bridges {

class PelliskApp : public QObject {
 public:
  static shell::Profile MakeProfile();
  // The profile drawing window Form9 "水面线图": browse on the window, print, printer set-up,
  // exit; every drawing command asks again whether the results still stand.
  static shell::SheetWindowProfile DrawingWindow(std::function<bool()> ready,
                                                 std::function<const Results&()> results);

  // Registers the commands on the main window; lives as long as the window (its parent).
  explicit PelliskApp(shell::MainWindow& main);

  void New();
  void Open();
  void Save();
  void SaveAs();
  void Check();
  void Compute();
  void AddLevel();
  void ShowResults();
  void ShowDrawing();
  void ShowSchematic();
  void ShowStructures();

  Project& project() { return p_; }
  // What the last completed computation left (meaningful while RunOK is 1).
  const Results& results() const { return results_; }
  platform::Form* Schematic() const { return schematic_; }
  platform::Form* StructureWindow() const { return structures_; }
  shell::SheetWindow* Drawing() const { return drawing_; }

 private:
  bool RequireProject();
  bool SaveTo(const std::string& path, const Project& p);
  void Loaded();
  void CloseSchematic();
  void ShowWarnings(const Computation& c);
  void MainLine(const QString& text, bool clear);
  void AddOneLevel(Project& work, int* section, Real* height);
  void WriteAndReadBack(Project& work);

  shell::MainWindow& main_;
  Project p_;
  Results results_;
  int section_ = 0;  // the section index the add-a-level tool starts from
  QPointer<platform::Form> schematic_;
  QPointer<platform::Form> structures_;
  QPointer<shell::SheetWindow> drawing_;
};

}  // namespace backwater_bridges
