// The open-channel program's own windows: the scheme-choice dialog Form7, the results window
// Form6, the help window Form3 with its usage text and the section sketch window Form2.
#pragma once
#include <QStringList>
#include <functional>

#include "model.h"
#include "platform/form.h"

class QPlainTextEdit;
class QListWidget;

namespace open_channel {

// The scheme-choice dialog: a list of the six kinds and an OK button. Hidden, not
// unloaded, between schemes, so it offers the kind chosen last.
class SchemeChoice : public platform::Form {
  Q_OBJECT
 public:
  explicit SchemeChoice(QWidget* parent = nullptr);
  // Shows the dialog modally; the kind 1..6 chosen, or 0 when it was closed without one.
  int Choose();
  Int Retry = 0;
  QListWidget* List() const;

 private:
  void Command1Click();
  int kind_ = 0;
};

// The results window: the report in an editable box, printed as it stands in the box.
class ResultsWindow : public platform::Form {
  Q_OBJECT
 public:
  explicit ResultsWindow(std::function<void()> showMain, QWidget* parent = nullptr);
  QPlainTextEdit* Box() const { return box_; }
  void Setup();       // "设置打印机"
  bool PrintText();   // "打印各方案成果"
  void Exit();        // "恳 出": unload and show the main window

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void PlaceBox();
  std::function<void()> showMain_;
  QPlainTextEdit* box_ = nullptr;
};

// The usage text, line by line.
QStringList UsageText();

// The help window: writes the usage text to its file once when loaded and shows it.
// Its exit hides it, so it stays loaded.
class HelpWindow : public platform::Form {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);
  QPlainTextEdit* Box() const { return box_; }
  bool PrintText();  // "打印 "

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void PlaceBox();
  QPlainTextEdit* box_ = nullptr;
};

// The section sketch window; "退 出" unloads it.
platform::Form* MakeSketchWindow(QWidget* parent = nullptr);

}  // namespace open_channel
