// What the application objects of the two wall programs share: the wall data block they own,
// the main window's text box, the file commands Save As, the computation, the results and
// drawing guards and the help window; each program adds its own New, Open, Save and check.
#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <filesystem>

#include "shell/mainwindow.h"
#include "wall/retaining_window.h"
#include "wall/wall_data.h"

namespace wall {

class WallApp : public QObject {
 public:
  // Registers the commands both programs have (mnuNew, mnuOpen, mnuSave, mnuSaveAs, Data2,
  // Pic, Help) and the main window's text box. `filter` is the file dialogs' filter of Open
  // and Save As; `drawingCaption` the drawing window's.
  WallApp(shell::MainWindow& main, WallProgram program, const QString& filter,
          const QString& drawingCaption);

  shell::MainWindow& Main() { return main_; }
  WallData& Data() { return data_; }
  shell::SheetWindow* Drawing() const { return drawing_; }

  // The handlers, as the menus and the toolbar run them.
  virtual void New() = 0;
  virtual void Open() = 0;
  virtual void Save() = 0;
  virtual void Check() = 0;
  void SaveAs();   // the file written becomes the project's file
  void Compute();  // the program's computation; its message, or the failure's
  void Pic();      // the drawing guard, then the drawing window

 protected:
  // The program's own computation and section drawing.
  virtual WallOutcome Run(const std::filesystem::path& folder) = 0;
  virtual WallDrawing SectionDrawing(draw::Target target) const = 0;
  // What the program does once a computation has run (before its message).
  virtual void Computed() {}
  // The results guard of `item` (RunOK = 1), then the results window.
  bool ShowResults(const QString& item);
  // New's file dialog, titled "新建" (a save dialog, so that a name not yet in use can be
  // typed), with `filter`: the name becomes the project's file. False when cancelled.
  bool NameNewFile(const QString& filter);
  // True while a project is named or open (FileOK = 1) and, with `needPath`, its file has a
  // name; otherwise `refusal` is said under "出错窗口".
  bool RequireProject(const QString& refusal, bool needPath = false);
  // A walk the engineer cancelled: the block goes back to `before` (the walk's start), and a
  // word says that nothing of the walk was kept; its file is not written.
  void WalkCancelled(const WallData& before);

  shell::MainWindow& main_;
  WallProgram program_;
  QString filter_;
  WallData data_;

 private:
  QString drawingCaption_;
  QPointer<shell::SheetWindow> drawing_;
};

}  // namespace wall
