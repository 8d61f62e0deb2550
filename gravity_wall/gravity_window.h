// The main window of Vintrel (Form1, "Vintrel主窗口") with the program's handlers: the project
// file, the check, the sketch form of the toolbar key "Pict", the computation, the results and
// drawing guards, help.
#pragma once
#include <QObject>
#include <QPointer>

#include "balance_wall/retaining_window.h"
#include "balance_wall/wall_data.h"
#include "gravity_wall/gravity_form.h"
#include "shell/mainwindow.h"

namespace wall {

class GravityMain : public QObject {
  Q_OBJECT
 public:
  // Builds Form1 (its Load disables nothing) and installs the handlers.
  GravityMain();
  ~GravityMain() override;

  shell::MainWindow& Main() { return *main_; }
  WallData& Data() { return data_; }
  shell::SheetWindow* Drawing() const { return drawing_; }
  GravityForm* Sketch() const { return sketch_; }

  // The handlers, as the menus and the toolbar run them.
  void New();
  void Open();
  void Save();
  void SaveAs();
  void Check();
  void Link();
  void Print();
  void Pic();
  void ShowPict();

 private:
  void CloseSketch();
  void ShowForm2();  // modally, for New and check

  WallData data_;
  QPointer<shell::MainWindow> main_;
  MainTextBox* text1_ = nullptr;
  QPointer<shell::SheetWindow> drawing_;
  QPointer<GravityForm> sketch_;
};

}  // namespace wall
