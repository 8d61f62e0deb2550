// The main window of Ostrake (Form1, "衡重档土墙主菜单") with the program's handlers: the project
// file, the input and check walks, the computation, the results and drawing guards, help.
#pragma once
#include <QObject>
#include <QPointer>

#include "balance_wall/retaining_window.h"
#include "shell/mainwindow.h"
#include "balance_wall/wall_data.h"

namespace wall {

class BalanceMain : public QObject {
  Q_OBJECT
 public:
  // Builds Form1 (its Load disables the items that need a project) and installs the handlers.
  BalanceMain();
  ~BalanceMain() override;

  shell::MainWindow& Main() { return *main_; }
  WallData& Data() { return data_; }
  shell::SheetWindow* Drawing() const { return drawing_; }

  // The handlers, as the menus and the toolbar run them.
  void New();
  void Open();
  void Save();
  void SaveAs();
  void Input();
  void Check();
  void Out();
  void Link();
  void Pic();

 private:
  void Walk();  // Form6A while Retry = 1, then Form6
  // Input and check: refused with `refusal` without a project; otherwise the walk in `mode`
  // and the project written back.
  bool WalkProject(int mode, const QString& refusal);
  void EnableText(bool on);

  WallData data_;
  QPointer<shell::MainWindow> main_;
  MainTextBox* text1_ = nullptr;
  QPointer<shell::SheetWindow> drawing_;
};

}  // namespace wall
