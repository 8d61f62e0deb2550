// The report viewer (Form10 in the frame program): browse a report page, print it, set up
// the printer, exit back to the main window.
#pragma once
#include <QString>
#include <functional>

#include "platform/form.h"
#include "shell/profile.h"

class QPlainTextEdit;

namespace shell {

class ReportViewer : public platform::Form {
  Q_OBJECT
 public:
  // Builds the window and runs its Load: top-left corner of the screen, screen-sized,
  // an empty page box. `showMain` brings the main window forward again at exit.
  ReportViewer(const ViewerProfile& profile, std::function<void()> showMain = {},
               QWidget* parent = nullptr);

  // Page i (0-based) of the profile: placed box, page loaded. A missing page leaves the
  // box as it was.
  void Browse(int page);
  // Browse, then print what the box holds. A failed print is said under "出错窗口".
  bool Print(int page);
  void Setup();
  void Exit();

  QPlainTextEdit* Box() const { return box_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void PlaceBox();
  bool placedAtShow_ = false;

  ViewerProfile profile_;
  std::function<void()> showMain_;
  QPlainTextEdit* box_ = nullptr;
};

}  // namespace shell
