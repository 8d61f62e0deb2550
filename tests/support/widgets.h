// Small helpers for widget tests: find a control by its name, type into it, click it,
// pick a menu item.
#pragma once
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <ostream>

class QAction;

namespace testing_support {

// The child (any depth) of that objectName; nullptr when none.
QWidget* FindControl(QWidget* root, const QString& name);
// The action of that objectName among root's menus and children; nullptr when none.
QAction* FindAction(QWidget* root, const QString& name);

// Sets the text of a line edit, text box, combo box (edit text or matching item) or label.
// Fails the test when the control is missing or cannot hold text.
void SetControlText(QWidget* root, const QString& name, const QString& text);
QString ControlText(QWidget* root, const QString& name);
// Clicks a button (or toggles a check/option button); fails the test when missing or disabled.
void Click(QWidget* root, const QString& name);
// Triggers a menu item; fails the test when missing or disabled.
void Trigger(QWidget* root, const QString& name);

// Runs `act` on the modal dialog of type Dialog once it is open: polled from a timer, so it is
// called just before the code that opens the dialog. Given up after five seconds, closing
// whatever modal window is open, so a test never hangs.
void WhenModalOpen(std::function<bool(QWidget*)> match, std::function<void(QWidget*)> act);
template <class Dialog>
void WhenOpen(std::function<void(Dialog*)> act) {
  WhenModalOpen([](QWidget* w) { return qobject_cast<Dialog*>(w) != nullptr; },
                [act](QWidget* w) { act(qobject_cast<Dialog*>(w)); });
}

// The buttons the window manager is asked to put on a top-level window's title bar, in the
// words "minimise", "maximise", "close"; and "tool window" when it would lose its taskbar entry.
QStringList TitleBar(const QWidget& window);

// A fresh temporary folder removed at the end of the test; also the program folder
// while it lives (platform::SetProgramFolder), restoring the previous one after.
class TempProgramFolder {
 public:
  TempProgramFolder();
  ~TempProgramFolder();
  QString path() const { return path_; }
  QString File(const QString& name) const;  // path() + "/" + name

 private:
  QString path_;
  QString previous_;
};

// The program's printer printing to a PDF file (path) while it lives; the printer's output
// is restored after.
class PdfPrinterFile {
 public:
  explicit PdfPrinterFile(const QString& path = {});
  ~PdfPrinterFile();

 private:
  QString saved_;
  QPrinter::OutputFormat savedFormat_{};
};

}  // namespace testing_support

// GoogleTest prints Qt texts as text in its failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '{';
  for (int i = 0; i < l.size(); ++i) *os << (i ? ", \"" : "\"") << l[i].toStdString() << '"';
  *os << '}';
}
