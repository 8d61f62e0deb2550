// The gravity wall program Vintrel on its main window (Form1, "Vintrel主窗口"): its profile and
// its application object with the input form Form2 for New and check, the sketch form of the
// toolbar key "Pict", the computation and the results window.
#pragma once
#include <QPointer>

#include "gravity_wall/gravity_form.h"
#include "wall/wall_app.h"

namespace wall {

class GravityApp : public WallApp {
 public:
  // Form1's Load disables nothing: every menu refuses by itself where a project or a
  // computation is needed.
  static shell::Profile MakeProfile();

  explicit GravityApp(shell::MainWindow& main);

  GravityForm* Sketch() const { return sketch_; }

  void New() override;
  void Open() override;
  void Save() override;
  void Check() override;
  void Print();     // the results guard, then the results window at the top-left corner
  void ShowPict();  // Form2 beside the main window, not modal

 protected:
  WallOutcome Run(const std::filesystem::path& folder) override;
  WallDrawing SectionDrawing(draw::Target target) const override;

 private:
  void CloseSketch();
  bool ShowForm2();  // modally, for New and check; false when left without its OK

  QPointer<GravityForm> sketch_;
};

}  // namespace wall
