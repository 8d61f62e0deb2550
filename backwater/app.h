// Quarnel on its main window: the shell profile (title window, menus, toolbar, guards, viewer,
// help), and the application object that owns the project and the results of the last
// completed computation and runs every command.
#pragma once
#include <QObject>
#include <QPointer>

#include "backwater/model.h"
#include "backwater/results.h"
#include "shell/mainwindow.h"
#include "shell/profile.h"
#include "shell/sheetwindow.h"

namespace platform {
class Form;
}

namespace backwater {

class QuarnelApp : public QObject {
 public:
  static shell::Profile MakeProfile();

  // Registers the commands on the main window; lives as long as the window (its parent).
  explicit QuarnelApp(shell::MainWindow& main);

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

  Project& project() { return p_; }
  // What the last completed computation left (meaningful while RunOK is 1).
  const Results& results() const { return results_; }
  shell::SheetWindow* Drawing() const { return drawing_; }
  platform::Form* Schematic() const { return schematic_; }

 private:
  bool RequireProject();
  bool SaveTo(const std::string& path, const Project& p);
  void Loaded(bool opened);
  void AddOneLevel(Project& work, int* section, Real* height);
  void WriteAndReadBack(Project& work);

  shell::MainWindow& main_;
  Project p_;
  Results results_;
  int section_ = 0;  // the section index the add-a-level tool starts from
  QPointer<shell::SheetWindow> drawing_;
  QPointer<platform::Form> schematic_;
};

}  // namespace backwater
