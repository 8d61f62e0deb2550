// The help window (Form3 in the frame program), which writes the usage text to its help
// file and shows it, and the schematic window (Form2), which shows and prints a picture.
#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "platform/form.h"
#include "shell/profile.h"

class QPlainTextEdit;

namespace shell {

// Writes the lines to the file in the program folder (GBK, CR LF, each line ended),
// replacing a file of the same name in any letter case. On failure false with the reason.
bool WriteHelpFile(const QString& fileName, const QStringList& lines, QString* error);

// Every picture of the list on the printer at its own size, its top-left corner at the
// control's place; one document. A failure is said under "出错窗口"; returns false then.
bool PrintPictures(const std::vector<ImagePlace>& images);

// The form's background colour (its body included).
void SetBackColor(platform::Form* form, const QColor& color);

class HelpWindow : public platform::Form {
  Q_OBJECT
 public:
  // Builds the window and runs its Load: top-left corner, screen width × screen height
  // scaled by the profile, the help file written anew and loaded back into the box. A file
  // that cannot be written is said under "出错窗口" (the box then shows what could be read).
  HelpWindow(const HelpProfile& profile, std::function<void()> showMain = {},
             QWidget* parent = nullptr);

  bool PrintHelp();  // the text of the box on the printer; a failure is said
  void Exit();

  QPlainTextEdit* Box() const { return box_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void PlaceBox();

  HelpProfile profile_;
  std::function<void()> showMain_;
  QPlainTextEdit* box_ = nullptr;
  bool placedAtShow_ = false;
};

class SchematicWindow : public platform::Form {
  Q_OBJECT
 public:
  // The window at its design size with its picture and two buttons.
  SchematicWindow(const SchematicProfile& profile, std::function<void()> showMain = {},
                  QWidget* parent = nullptr);

  // Every picture of the window on the printer at its own size and place; one document.
  // A failure is said under "出错窗口".
  bool PrintPictures();
  void Exit();

 private:
  SchematicProfile profile_;
  std::function<void()> showMain_;
};

}  // namespace shell
