// The modal services every program uses (message box, input box, file dialogs, printer
// set-up, font dialog, showing a form modally), behind one interface so a test can script them.
#pragma once
#include <QFont>
#include <QString>
#include <functional>
#include <optional>

class QDialog;
class QObject;
class QWidget;

namespace platform {

// Buttons and icon of a message box; one enumeration, so that YesNo + Question may be
// written as one value (the icon may come inside the buttons argument).
enum MessageStyle {
  OkOnly = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5,
  NoIcon = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64
};
using Buttons = MessageStyle;
using Icon = MessageStyle;
enum Answer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

class Ui {
 public:
  virtual ~Ui() = default;
  // Message box; an empty title shows the program's name. Closing the box answers the
  // cancel-like button (Cancel, or No for YesNo, Ok for OkOnly).
  virtual Answer Message(const QString& text, int buttons = OkOnly, int icon = NoIcon,
                         const QString& title = {}) = 0;
  // One-line input box; (x, y) in twips is the box's top-left corner (-1: centred).
  // nullopt = Cancel.
  virtual std::optional<QString> Input(const QString& prompt, const QString& title,
                                       const QString& defaultText, double xTwips = -1,
                                       double yTwips = -1) = 0;
  // Open dialog (an existing file) and save dialog (any name); filter in the form
  // "Text File (*.Txt)|*.Txt" (pairs of description and pattern separated by '|').
  virtual std::optional<QString> OpenFile(const QString& filter, const QString& title = {}) = 0;
  virtual std::optional<QString> SaveFile(const QString& filter, const QString& title = {}) = 0;
  // Printer dialog on ThePrinter() with the page range limited to fromPage..toPage.
  // false = cancelled or failed. With no printer installed it offers a PDF file in the
  // program folder, its name set before the dialog opens.
  virtual bool PrinterSetup(int fromPage = 1, int toPage = 1) = 0;
  virtual std::optional<QFont> ChooseFont(const QFont& current) = 0;
  // Shows a form modally; returns QDialog::Accepted or QDialog::Rejected.
  virtual int ShowModal(QDialog* form) = 0;
};

// The Qt dialogs.
class QtUi : public Ui {
 public:
  Answer Message(const QString& text, int buttons = OkOnly, int icon = NoIcon,
                 const QString& title = {}) override;
  std::optional<QString> Input(const QString& prompt, const QString& title,
                               const QString& defaultText, double xTwips = -1,
                               double yTwips = -1) override;
  std::optional<QString> OpenFile(const QString& filter, const QString& title = {}) override;
  std::optional<QString> SaveFile(const QString& filter, const QString& title = {}) override;
  bool PrinterSetup(int fromPage = 1, int toPage = 1) override;
  std::optional<QFont> ChooseFont(const QFont& current) override;
  int ShowModal(QDialog* form) override;
};

// Where the open and save dialogs start: the folder of the current project's file, as
// `current` (registered by the program's application object `owner`, for as long as it lives)
// gives it; else, with no project or when that folder is gone, the program folder.
void SetProjectFile(const QObject* owner, std::function<QString()> current);
QString DialogFolder();

// The program-wide service: a QtUi unless one was installed (tests install a ScriptedUi).
Ui& TheUi();
void SetUi(Ui* ui);  // nullptr: back to the Qt dialogs

// The window a dialog belongs to, so that it opens over that window and never falls behind
// it: the open modal dialog, else the program's active window, else its main window (nullptr
// while there is none). Every dialog of QtUi gets it; a program's own dialogs can take it too.
QWidget* DialogParent();
// The program's main window, the owner of dialogs while none of the program's windows is
// active; kept for as long as that window lives.
void SetMainWindow(QWidget* main);

// An error: the text under "出错窗口" with the exclamation icon and OK.
void ShowError(const QString& text);

// "Text File (*.Txt)|*.Txt" → Qt name filters, each pattern also in lower and upper case
// so that "*.Txt" finds "a.txt" and "B.TXT": {"Text File (*.Txt *.txt *.TXT)"}.
QStringList QtNameFilters(const QString& oldFilter);

}  // namespace platform
