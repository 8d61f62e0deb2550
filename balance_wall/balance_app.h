// The balance-weight wall program Ostrake on its main window (Form1, "衡重档土墙主菜单"): its
// profile and its application object with the input and check walks over Form6A and Form6,
// the menus that follow the project's state, and the results window with its paper advice.
#pragma once
#include "wall/wall_app.h"

namespace wall {

class BalanceApp : public WallApp {
 public:
  static shell::Profile MakeProfile();

  // Registers the handlers; Form1's Load has already disabled what needs a project.
  explicit BalanceApp(shell::MainWindow& main);

  void New() override;
  void Open() override;
  void Save() override;
  void Check() override;
  void Input();

 protected:
  WallOutcome Run(const std::filesystem::path& folder) override;
  WallDrawing SectionDrawing(draw::Target target) const override;
  void Computed() override;  // the top menu Text is enabled

 private:
  // Form6A while Retry = 1, then Form6; false when either is left without its OK.
  bool Walk();
  // Input and check: refused with `refusal` without a project; otherwise the walk in `mode`
  // and the project written back, or, when the walk is cancelled, nothing of it kept (false).
  bool WalkProject(int mode, const QString& refusal);
  void EnableText(bool on);
};

}  // namespace wall
