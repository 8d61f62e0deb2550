// The open-channel program's own windows: the scheme-choice dialog Form7, the results window
// Form6, the help window Form3 with its usage text and the section sketch window Form2.
#pragma once
#include <QStringList>
#include <functional>

#include "open_channel/model.h"
#include "platform/form.h"
#include "shell/profile.h"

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

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Command1Click();
  int kind_ = 0;
};

// A window whose text box fills its width and 0.9 of its height, in the report font, and
// whose print command prints the box's text as it stands, in the given printer font.
class TextWindow : public platform::Form {
  Q_OBJECT
 public:
  TextWindow(const QString& objectName, const QString& caption, bool locked,
             const QString& printFont, double printSize, QWidget* parent);
  QPlainTextEdit* Box() const { return box_; }
  bool PrintText();

 protected:
  void showEvent(QShowEvent* e) override;
  void PlaceBox();

 private:
  QPlainTextEdit* box_ = nullptr;
  QString printFont_;
  double printSize_;
};

// The results window: the report in an editable box, printed as it stands in the box, with
// the printer font and set-up answers of the program's viewer profile.
class ResultsWindow : public TextWindow {
  Q_OBJECT
 public:
  ResultsWindow(const shell::ViewerProfile& profile, std::function<void()> showMain,
                QWidget* parent = nullptr);
  void Setup();  // "设置打印机"
  void Exit();   // "恳 出": unload and show the main window

 private:
  shell::PrinterSetupTexts setup_;
  std::function<void()> showMain_;
};

// The usage text, line by line.
QStringList UsageText();

// The help window: writes the usage text to its file once when loaded and shows it (its own
// text when the file cannot be written or read back), and prints it in the printer font of
// the program's help profile. Its exit hides it, so it stays loaded.
class HelpWindow : public TextWindow {
  Q_OBJECT
 public:
  explicit HelpWindow(const shell::HelpProfile& profile, QWidget* parent = nullptr);
};

// The section sketch window; "退 出" unloads it.
platform::Form* MakeSketchWindow(QWidget* parent = nullptr);

}  // namespace open_channel
