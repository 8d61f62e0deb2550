// Helpers for widget tests: controls found by name, typed into and clicked; a temporary
// program folder; the printer printing to a PDF file.
#include "tests/support/widgets.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <memory>

#include "platform/form.h"
#include "platform/printing.h"
#include "platform/program.h"

namespace testing_support {

// Polls every 20 ms. The counter sits in a shared_ptr because the lambda is not mutable, so each
// timeout increments the same count. After 250 misses (250 × 20 ms = 5 s), the test fails and the
// open modal window is closed so that its event loop returns. The timer has no parent and deletes
// itself through deleteLater on either path.
void WhenModalOpen(std::function<bool(QWidget*)> match, std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, match, act] {
    QWidget* w = QApplication::activeModalWidget();
    if (w != nullptr && match(w)) {
      // The timer stops before act runs, so a dialog that act leaves open is not matched again on
      // the next tick.
      timer->stop();
      timer->deleteLater();
      act(w);
    } else if (++*tries > 250) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "the expected dialog did not open";
      if (w) w->close();
    }
  });
  timer->start(20);
}

QWidget* FindControl(QWidget* root, const QString& name) {
  if (!root) return nullptr;
  // findChild searches only descendants, so root itself is checked first; a test can then name the
  // very window it passes in.
  if (root->objectName() == name) return root;
  return root->findChild<QWidget*>(name);
}

QAction* FindAction(QWidget* root, const QString& name) {
  if (!root) return nullptr;
  return root->findChild<QAction*>(name);
}

void SetControlText(QWidget* root, const QString& name, const QString& text) {
  QWidget* w = FindControl(root, name);
  if (!w) {
    ADD_FAILURE() << "No control named " << name.toStdString();
    return;
  }
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setText(text);
    // setText emits textChanged but not textEdited, which Qt sends only for user edits; emitting
    // it here reaches slots that listen for typing.
    emit e->textEdited(text);
  } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
    e->setPlainText(text);
  } else if (auto* e = qobject_cast<QTextEdit*>(w)) {
    e->setPlainText(text);
  } else if (auto* c = qobject_cast<QComboBox*>(w)) {
    // A matching item is selected first. An editable combo then also takes the text as edit text,
    // so text missing from the list is still accepted there, while a fixed list without the item
    // fails the test.
    const int i = c->findText(text);
    if (i >= 0) c->setCurrentIndex(i);
    if (c->isEditable()) c->setEditText(text);
    else if (i < 0) ADD_FAILURE() << "The list " << name.toStdString() << " has no item " << text.toStdString();
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    l->setText(text);
  } else {
    ADD_FAILURE() << "The control " << name.toStdString() << " holds no text";
  }
}

QString ControlText(QWidget* root, const QString& name) {
  QWidget* w = FindControl(root, name);
  if (!w) ADD_FAILURE() << "No control named " << name.toStdString();
  return platform::WidgetText(w);
}

void Click(QWidget* root, const QString& name) {
  auto* b = qobject_cast<QAbstractButton*>(FindControl(root, name));
  if (!b) {
    ADD_FAILURE() << "No button named " << name.toStdString();
    return;
  }
  // QAbstractButton::click does nothing on a disabled button, so without this check a test would
  // pass while the click had no effect.
  if (!b->isEnabled()) {
    ADD_FAILURE() << "The button " << name.toStdString() << " is disabled";
    return;
  }
  b->click();
}

void Trigger(QWidget* root, const QString& name) {
  QAction* a = FindAction(root, name);
  if (!a) {
    ADD_FAILURE() << "No menu item named " << name.toStdString();
    return;
  }
  // As with buttons, trigger on a disabled action emits nothing, so this is reported rather than
  // ignored.
  if (!a->isEnabled()) {
    ADD_FAILURE() << "The menu item " << name.toStdString() << " is disabled";
    return;
  }
  a->trigger();
}

QStringList TitleBar(const QWidget& window) {
  const Qt::WindowFlags f = window.windowFlags();
  // Without the customise hint the window manager gets every button of the window's kind.
  auto has = [&](Qt::WindowType hint) {
    return !f.testFlag(Qt::CustomizeWindowHint) || f.testFlag(hint);
  };
  QStringList words;
  // For example, flags CustomizeWindowHint | WindowCloseButtonHint give {"close"}, while flags
  // without the customise hint give all three words.
  if (has(Qt::WindowMinimizeButtonHint)) words << "minimise";
  if (has(Qt::WindowMaximizeButtonHint)) words << "maximise";
  if (has(Qt::WindowCloseButtonHint)) words << "close";
  if (window.windowType() == Qt::Tool) words << "tool window";
  return words;
}

TempProgramFolder::TempProgramFolder() {
  auto dir = std::make_unique<QTemporaryDir>();
  EXPECT_TRUE(dir->isValid()) << "cannot make a temporary folder";
  path_ = dir->path();
  // QTemporaryDir removes its folder when destroyed, which here is the end of the constructor;
  // with auto-removal off, the destructor deletes the folder instead.
  dir->setAutoRemove(false);
  previous_ = platform::ProgramFolder();
  platform::SetProgramFolder(path_);
}

TempProgramFolder::~TempProgramFolder() {
  // The previous program folder is restored before the temporary one is deleted.
  platform::SetProgramFolder(previous_);
  QDir(path_).removeRecursively();
}

QString TempProgramFolder::File(const QString& name) const { return QDir(path_).filePath(name); }

PdfPrinterFile::PdfPrinterFile(const QString& path) {
  QPrinter& printer = platform::ThePrinter();
  saved_ = printer.outputFileName();
  savedFormat_ = printer.outputFormat();
  printer.setOutputFormat(QPrinter::PdfFormat);
  // An empty path keeps the printer's current output file name and only switches the format to
  // PDF.
  if (!path.isEmpty()) printer.setOutputFileName(path);
}

PdfPrinterFile::~PdfPrinterFile() {
  platform::ThePrinter().setOutputFormat(savedFormat_);
  platform::ThePrinter().setOutputFileName(saved_);
}

}  // namespace testing_support
