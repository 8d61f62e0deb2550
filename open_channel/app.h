// The open-channel program on its main window: the project in memory, the file commands,
// the scheme loop with its prompts, the results, help and sketch windows, and the start-up.
#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <filesystem>
#include <optional>
#include <vector>

#include "open_channel/model.h"
#include "open_channel/tables.h"
#include "open_channel/windows.h"
#include "shell/profile.h"

namespace shell {
class MainWindow;
}
namespace platform {
class Form;
}

namespace open_channel {

class TamseryApp : public QObject {
 public:
  // The title window, the main window's menus, toolbar and results guard, the printing.
  static shell::Profile MakeProfile();

  // Registers the handlers on the main window; lives as long as the window (its parent).
  explicit TamseryApp(shell::MainWindow& main);

  // Menu and toolbar commands.
  void New();
  void Open();
  void Save();
  void SaveAs();
  void SchemeLoop();
  void ShowResults();
  void ShowSketch();
  void ShowHelp();

  const Project& project() const { return p_; }
  // The table the main window shows (the last scheme computed).
  const std::vector<WindowLine>& Shown() const { return shown_; }
  ResultsWindow* Results() const { return form6_; }
  HelpWindow* Help() const { return form3_; }
  SchemeChoice* Choice() const { return form7_; }
  platform::Form* Sketch() const { return form2_; }

 private:
  std::filesystem::path Folder() const;
  bool RequireProject();
  std::optional<Real> AskNumber(const QString& prompt, Real current);
  void ClearPage();
  void DrawTable();

  shell::MainWindow* main_;
  Project p_;
  std::vector<WindowLine> shown_;
  QPointer<SchemeChoice> form7_;
  QPointer<ResultsWindow> form6_;
  QPointer<HelpWindow> form3_;
  QPointer<platform::Form> form2_;
};

}  // namespace open_channel
