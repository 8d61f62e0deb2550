// The modal services on Qt's dialogs, and the program-wide service that tests can replace.
#include "platform/ui.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>

#include "common/messages.h"
#include "platform/printing.h"
#include "platform/program.h"
#include "platform/twips.h"

namespace platform {

namespace {
// SetUi stores this pointer without taking ownership, so the caller keeps the Ui alive while it is
// installed.
Ui*& Installed() {
  static Ui* ui = nullptr;
  return ui;
}
QString TitleOr(const QString& title) { return title.isEmpty() ? ProgramName() : title; }
// A QPointer reads as null once the main window is destroyed, instead of dangling.
QPointer<QWidget>& MainWindow() {
  static QPointer<QWidget> main;
  return main;
}
}  // namespace

// The QtUi is made on first use; SetUi(nullptr) brings it back.
Ui& TheUi() {
  static QtUi qt;
  return Installed() ? *Installed() : static_cast<Ui&>(qt);
}

void SetUi(Ui* ui) { Installed() = ui; }

// A modal dialog on top is preferred, so a new dialog stacks over it; then the active window, then
// the main window. The result may be null.
QWidget* DialogParent() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  return MainWindow();
}

void SetMainWindow(QWidget* main) { MainWindow() = main; }

void ShowError(const QString& text) {
  TheUi().Message(text, OkOnly, Exclamation, QString::fromUtf8(common::kErrorTitle));
}

// Parts alternate description and pattern, and each pattern also gets lower- and upper-case forms
// without duplicates. For example, "Data (*.dat)|*.dat" becomes "Data (*.dat *.DAT)".
QStringList QtNameFilters(const QString& oldFilter) {
  QStringList out;
  const QStringList parts = oldFilter.split(QLatin1Char('|'));
  for (int i = 0; i < parts.size(); i += 2) {
    const QString desc = parts[i].trimmed();
    // With an odd number of parts, the last description is also used as its own pattern.
    const QString pattern = i + 1 < parts.size() ? parts[i + 1].trimmed() : desc;
    QStringList variants;
    for (const QString& p : pattern.split(QRegularExpression(QStringLiteral("[;,\\s]+")), Qt::SkipEmptyParts))
      for (const QString& v : {p, p.toLower(), p.toUpper()})
        if (!variants.contains(v)) variants << v;
    QString label = desc;
    const int paren = label.indexOf(QLatin1Char('('));
    // The label is cut at its first parenthesis so the patterns are not shown twice.
    if (paren >= 0) label = label.left(paren).trimmed();
    out << QStringLiteral("%1 (%2)").arg(label, variants.join(QLatin1Char(' ')));
  }
  return out;
}

Answer QtUi::Message(const QString& text, int buttons, int icon, const QString& title) {
  // The icon and the default button may also come inside the buttons value (16 .. 64, 256, 512).
  const int set = buttons & 7;
  // A nonzero icon argument wins over the one packed in buttons. For example, buttons = 4 + 32 +
  // 256 gives set 4, icon 32 and default index 1 (the second button).
  if (icon == 0) icon = buttons & 0x70;
  const int defaultIndex = (buttons >> 8) & 3;
  QMessageBox box(DialogParent());
  box.setWindowTitle(TitleOr(title));
  box.setText(text);
  switch (icon) {
    case Critical: box.setIcon(QMessageBox::Critical); break;
    case Question: box.setIcon(QMessageBox::Question); break;
    case Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Information: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
  }
  QList<QMessageBox::StandardButton> list;
  switch (set) {
    case OkCancel: list = {QMessageBox::Ok, QMessageBox::Cancel}; break;
    case AbortRetryIgnore: list = {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore}; break;
    case YesNoCancel: list = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}; break;
    case YesNo: list = {QMessageBox::Yes, QMessageBox::No}; break;
    case RetryCancel: list = {QMessageBox::Retry, QMessageBox::Cancel}; break;
    default: list = {QMessageBox::Ok}; break;
  }
  for (auto b : list) box.addButton(b);
  // The default index is clamped to the last button, so index 3 on a two-button box selects the
  // second.
  box.setDefaultButton(list.value(std::min<int>(defaultIndex, list.size() - 1)));
  // Esc gives Cancel when it is offered, else No, else Ok on a one-button box. The Abort, Retry
  // and Ignore set has no escape button.
  if (list.contains(QMessageBox::Cancel)) box.setEscapeButton(QMessageBox::Cancel);
  else if (list.contains(QMessageBox::No)) box.setEscapeButton(QMessageBox::No);
  else if (list.size() == 1) box.setEscapeButton(QMessageBox::Ok);
  box.exec();
  // A box closed without a button yields no standard button and falls through to the answers after
  // the switch.
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok: return Ok;
    case QMessageBox::Cancel: return Cancel;
    case QMessageBox::Abort: return Abort;
    case QMessageBox::Retry: return Retry;
    case QMessageBox::Ignore: return Ignore;
    case QMessageBox::Yes: return Yes;
    case QMessageBox::No: return No;
    default: break;
  }
  // Closed by the window's close box.
  if (list.contains(QMessageBox::Cancel)) return Cancel;
  if (list.contains(QMessageBox::No)) return No;
  return set == OkOnly ? Ok : Cancel;
}

// Cancel gives nullopt, which is distinct from an accepted empty text. The minimum width of 6000
// twips is 400 pixels at 96 dpi.
std::optional<QString> QtUi::Input(const QString& prompt, const QString& title,
                                   const QString& defaultText, double xTwips, double yTwips) {
  QInputDialog dlg(DialogParent());
  dlg.setInputMode(QInputDialog::TextInput);
  dlg.setWindowTitle(TitleOr(title));
  dlg.setLabelText(prompt);
  dlg.setTextValue(defaultText);
  dlg.setMinimumWidth(Px(6000));
  // The dialog is moved only when both coordinates are non-negative.
  if (xTwips >= 0 && yTwips >= 0) dlg.move(Px(xTwips), Px(yTwips));
  if (dlg.exec() != QDialog::Accepted) return std::nullopt;
  return dlg.textValue();
}

namespace {

// The owner is held in a QPointer, so once it is destroyed the callback, whose captures may refer
// to it, is no longer called.
struct ProjectFileSource {
  QPointer<const QObject> owner;
  std::function<QString()> current;
};

ProjectFileSource& Source() {
  static ProjectFileSource source;
  return source;
}

}  // namespace

void SetProjectFile(const QObject* owner, std::function<QString()> current) {
  Source() = {owner, std::move(current)};
}

// The current project file's folder is used only when the owner is alive, a callback is set, the
// name is non-empty and the folder exists. Otherwise the program folder is used.
QString DialogFolder() {
  const ProjectFileSource& s = Source();
  if (s.owner && s.current) {
    const QString file = s.current();
    if (!file.isEmpty()) {
      const QDir folder = QFileInfo(file).absoluteDir();
      if (folder.exists()) return folder.absolutePath();
    }
  }
  return ProgramFolder();
}

namespace {
// Qt's own dialog is used, not the native one. The chosen path is checked again: an open must name
// an existing file, and a save must not name a folder; otherwise the result is nullopt.
std::optional<QString> FileDialog(bool save, const QString& filter, const QString& title) {
  QFileDialog dlg(DialogParent(), title.isEmpty() ? (save ? QStringLiteral("另存为") : QStringLiteral("打开"))
                                          : title);
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!filter.isEmpty()) dlg.setNameFilters(QtNameFilters(filter));
  dlg.setDirectory(DialogFolder());
  if (dlg.exec() != QDialog::Accepted) return std::nullopt;
  const QString path = dlg.selectedFiles().value(0);
  if (path.isEmpty()) return std::nullopt;
  if (!save && !QFileInfo(path).isFile()) return std::nullopt;
  if (save && QFileInfo(path).isDir()) return std::nullopt;
  return path;
}
}  // namespace

std::optional<QString> QtUi::OpenFile(const QString& filter, const QString& title) {
  return FileDialog(false, filter, title);
}

std::optional<QString> QtUi::SaveFile(const QString& filter, const QString& title) {
  return FileDialog(true, filter, title);
}

namespace {

// The printer's output file moved aside while the set-up dialog is open, and put back after:
// the dialog would ask whether to overwrite a file that exists, though set-up prints nothing.
// The file is replaced only when a print starts.
class OutputFileAside {
 public:
  // Only an existing regular file is moved, to a hidden name in the same folder: "out.pdf" becomes
  // ".out.pdf.aside". A stale aside file is removed first. If the rename fails, aside_ is cleared
  // so the destructor does nothing.
  explicit OutputFileAside(const QString& path) : path_(path) {
    if (path_.isEmpty() || !QFileInfo(path_).isFile()) return;
    const QFileInfo info(path_);
    aside_ = info.dir().filePath(QStringLiteral(".%1.aside").arg(info.fileName()));
    QFile::remove(aside_);
    if (!QFile::rename(path_, aside_)) aside_.clear();
  }
  // Nothing is restored unless the constructor actually moved the file.
  ~OutputFileAside() {
    if (aside_.isEmpty()) return;
    QFile::remove(path_);  // the dialog's own trial of the name, if it left one
    QFile::rename(aside_, path_);
  }
  OutputFileAside(const OutputFileAside&) = delete;
  OutputFileAside& operator=(const OutputFileAside&) = delete;

 private:
  QString path_;
  QString aside_;
};

}  // namespace

// The fallback is re-applied before the output name is read, so the name moved aside is the PDF
// path. The dialog edits ThePrinter directly, so its choices stay on it; the result is true only
// when the dialog is accepted.
bool QtUi::PrinterSetup(int fromPage, int toPage) {
  // With no printer installed the engineer sees "print to file" with the file already named.
  UsePdfFallbackIfNoPrinter();
  QPrinter& printer = ThePrinter();
  // This object lives until the function returns, so the file comes back after exec ends.
  const OutputFileAside aside(printer.outputFileName());
  QPrintDialog dlg(&printer, DialogParent());
  dlg.setWindowTitle(QStringLiteral("打印"));
  ShowWholeOutputFile(dlg, printer.outputFileName());
  // A range is offered only when it is valid, for example 1 to 5; otherwise the dialog keeps its
  // own page settings.
  if (fromPage > 0 && toPage >= fromPage) {
    dlg.setMinMax(fromPage, toPage);
    printer.setFromTo(fromPage, toPage);
    dlg.setOption(QAbstractPrintDialog::PrintPageRange, true);
  }
  return dlg.exec() == QDialog::Accepted;
}

// Cancelling the dialog gives nullopt.
std::optional<QFont> QtUi::ChooseFont(const QFont& current) {
  bool ok = false;
  QFont f = QFontDialog::getFont(&ok, current, DialogParent(), QStringLiteral("字体"));
  if (!ok) return std::nullopt;
  return f;
}

// A null form is not shown and counts as Rejected.
int QtUi::ShowModal(QDialog* form) {
  if (!form) return QDialog::Rejected;
  return form->exec();
}

}  // namespace platform
