// Forms from control tables, the scripted services and the Qt dialogs behind `Ui`:
// controls found by name and placed in twips, filters, titles, positions, answers.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "platform/form.h"
#include "platform/printing.h"
#include "platform/program.h"
#include "platform/twips.h"
#include "platform/ui.h"
#include "tests/support/case_name.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/widgets.h"

using platform::Control;
using platform::Form;
using platform::Kind;
using testing_support::ScriptedUi;

namespace {

std::vector<Control> Controls() {
  return {
      {"Label1", Kind::Label, "跨数", 120, 240, 1200, 300},
      {"Text1", Kind::TextBox, "", 1440, 240, 1500, 300},
      {"Text2", Kind::MultiLineText, "说明", 120, 700, 3000, 1500, "", 0, false, {}, {}, true},
      {"Frame1", Kind::Frame, "荷载", 3300, 120, 2400, 2000},
      {"Text0(3)", Kind::TextBox, "", 150, 450, 900, 300, "", 0, false, {}, {}, false, "Frame1"},
      {"Command1", Kind::Button, "确定", 3300, 2300, 1000, 400, "宋体", 12, true},
      {"Line1", Kind::Line, "", 0, 3000, 6000, 0},
  };
}

// The form's OK handler as the programs write it: reads a box, unloads the form.
void WireOk(Form& f, QString* seen) {
  // The handler reads Text1 before Unload(true) and so before the modal run ends; the
  // scripted-forms test shows that Unload(true) makes ShowModal return Accepted.
  QObject::connect(f.Get<QPushButton>("Command1"), &QPushButton::clicked, &f, [&f, seen] {
    *seen = f.Text("Text1");
    f.Unload(true);
  });
}

TEST(Forms, ControlsAreNamedAndPlacedInTwips) {
  Form f("Form1A", "原始数据", 6000, 4000, Controls());
  EXPECT_EQ(f.objectName(), "Form1A");
  EXPECT_EQ(f.windowTitle(), "原始数据");
  auto* text1 = f.Get<QLineEdit>("Text1");
  ASSERT_NE(text1, nullptr);
  // Twips(1) gives the pixel size of one twip, so rounding its inverse gives the twips per pixel.
  // At 96 DPI that is 15, so Text1 at (1440, 240) sized 1500 × 300 becomes (96, 16) sized 100 ×
  // 20.
  const int k = static_cast<int>(platform::Twips(1) + 0.5);  // twips to the pixel
  ASSERT_EQ(k, 15);
  EXPECT_EQ(text1->geometry(), QRect(96, 16, 100, 20));
  auto* inFrame = f.Get<QLineEdit>("Text0(3)");
  ASSERT_NE(inFrame, nullptr);
  // A control whose table entry names a container is parented to that frame, and its position is
  // relative to the frame. Text0(3) at (150, 450) twips therefore sits at (10, 30) inside Frame1.
  EXPECT_EQ(inFrame->parentWidget(), f.Get<QGroupBox>("Frame1")) << "placed inside its frame";
  EXPECT_EQ(inFrame->pos(), QPoint(10, 30));
  // Text2's entry sets the read-only flag. Text1 leaves it unset, so it stays editable.
  EXPECT_TRUE(f.Get<QPlainTextEdit>("Text2")->isReadOnly());
  EXPECT_FALSE(text1->isReadOnly());
  EXPECT_EQ(f.Get<QPushButton>("Command1")->font().pointSizeF(), 12);
  EXPECT_TRUE(f.Get<QPushButton>("Command1")->font().bold());
  EXPECT_NE(f.Control("Line1"), nullptr);
  // Get<T> casts the named control to T and returns null when the control is of another type. It
  // does not fail in that case.
  EXPECT_EQ(f.Get<QPushButton>("Text1"), nullptr) << "a control of another type is not returned";

  f.SetText("Text1", "3");
  f.SetText("Text2", "第一行\n第二行");
  EXPECT_EQ(f.Text("Text1"), "3");
  EXPECT_EQ(f.Text("Text2"), "第一行\n第二行");
  EXPECT_EQ(f.Text("Label1"), "跨数");
  EXPECT_EQ(f.Text("Frame1"), "荷载");
  // Text returns the caption for labels and frames and the contents for boxes. An unknown name
  // gives an empty string.
  EXPECT_EQ(f.Text("NoSuch"), "");
}

TEST(Forms, MenuItemsByName) {
  Form f("Form10", "游览，打印窗", 7620, 6105, {});
  // Items added under the same top caption share one menu. An empty item caption makes the top
  // entry itself the action, so exit->text() is the top caption.
  QAction* lone = f.AddMenuItem("浏 览", "第一页", "Lone");
  f.AddMenuItem("浏 览", "第二页", "Ltwo");
  QAction* exit = f.AddMenuItem("退 出", "", "Exit");
  EXPECT_EQ(testing_support::FindAction(&f, "Lone"), lone);
  EXPECT_EQ(f.MenuItem("Exit"), exit);
  EXPECT_EQ(lone->text(), "第一页");
  EXPECT_EQ(exit->text(), "退 出");
  EXPECT_EQ(lone->parent(), f.MenuItem("Ltwo")->parent()) << "one top menu for both";
  int exits = 0;
  QObject::connect(exit, &QAction::triggered, [&] { ++exits; });
  testing_support::Trigger(&f, "Exit");
  EXPECT_EQ(exits, 1);
}

TEST(ScriptedForms, AFormIsFilledAndClickedByItsHandler) {
  ScriptedUi ui;
  ui.Install();
  Form f("Form1A", "原始数据", 6000, 4000, Controls());
  QString seen;
  WireOk(f, &seen);
  // ExpectForm's handler receives the dialog while ShowModal runs. It fills and clicks the dialog
  // the way an engineer would, and the log records the form's object name and how it ended.
  ui.ExpectForm("Form1A", [](QDialog* d) {
    testing_support::SetControlText(d, "Text1", "4");
    testing_support::Click(d, "Command1");
  });
  EXPECT_EQ(platform::TheUi().ShowModal(&f), QDialog::Accepted);
  EXPECT_EQ(seen, "4");
  ASSERT_EQ(ui.log().size(), 1u);
  EXPECT_EQ(ui.log()[0].kind, "form");
  EXPECT_EQ(ui.log()[0].text, "Form1A");
  EXPECT_EQ(ui.log()[0].answer, "Accepted");
}

TEST(ScriptedUi, AnswersInOrderAndLogsEveryPrompt) {
  ScriptedUi ui;
  ui.Install();
  // The answers are consumed in call order, and the optional second argument must appear in the
  // prompt's text. This script has five steps for six calls, because the OK-only message needs no
  // step.
  ui.AnswerInput("3", "跨数").CancelInput().AnswerMessage(platform::Yes).AnswerFile("/tmp/a.Txt").CancelFile();
  platform::Ui& u = platform::TheUi();
  EXPECT_EQ(u.Input("请输入跨数", "输入框", "1", 1000, 2000), std::optional<QString>("3"));
  EXPECT_EQ(u.Input("层高", "输入框", ""), std::nullopt);
  EXPECT_EQ(u.Message("文件已存在，覆盖吗？", platform::YesNo + platform::Question, 0, "询问框"), platform::Yes);
  EXPECT_EQ(u.Message("计算完毕"), platform::Ok) << "an OK-only box answers itself";
  EXPECT_EQ(u.OpenFile("Text File (*.Txt)|*.Txt"), std::optional<QString>("/tmp/a.Txt"));
  EXPECT_EQ(u.SaveFile("Text File (*.Txt)|*.Txt"), std::nullopt);
  EXPECT_TRUE(ui.ScriptDone());
  // An input line reads kind|title|text|default|x|y, with -1 for an unplaced box. A message line
  // splits the style sum into a buttons part and an icon part. File lines end with the filter,
  // whose own '|' is kept.
  EXPECT_EQ(ui.LogLines(), QStringList({
                               "input|输入框|请输入跨数|1|1000|2000",
                               "input|输入框|层高||-1|-1",
                               "message|询问框|文件已存在，覆盖吗？|4|32",
                               "message||计算完毕|0|0",
                               "open||Text File (*.Txt)|*.Txt",
                               "save||Text File (*.Txt)|*.Txt",
                           }));
  // Messages() keeps only message texts, in order, and leaves out inputs and file dialogs.
  EXPECT_EQ(ui.Messages(), QStringList({"文件已存在，覆盖吗？", "计算完毕"}));
}

// Every program says an error through this one call: its title, the warning icon and OK.
TEST(ScriptedUi, AnErrorIsOneBoxUnderTheErrorTitle) {
  ScriptedUi ui;
  ui.Install();
  // ShowError logs a single message titled 出错窗口, with the OK-only buttons part (0) and the warning
  // icon part (48).
  platform::ShowError("文件无法打开");
  EXPECT_EQ(ui.LogLines(), QStringList({"message|出错窗口|文件无法打开|0|48"}));
}

TEST(ScriptedUi, AnUnexpectedPromptFailsTheTestAndIsCancelled) {
  {
    ScriptedUi ui;
    std::optional<QString> got = QString("x");
    // got starts non-empty so that the check proves the unscripted Input returned nullopt, which
    // is the same as a cancel.
    EXPECT_NONFATAL_FAILURE(got = ui.Input("层数", "输入框", ""), "script has run out");
    EXPECT_EQ(got, std::nullopt);
  }
  {
    ScriptedUi ui;
    ui.AnswerInput("2");
    platform::Answer a = platform::Yes;
    // When the prompt kind does not match the next step, the step is not consumed. The question is
    // answered No, and the following Input still takes the "2".
    EXPECT_NONFATAL_FAILURE(a = ui.Message("继续吗？", platform::YesNo), "expects a input");
    EXPECT_EQ(a, platform::No) << "a question nobody scripted is answered No";
    EXPECT_EQ(ui.Input("跨数", "输入框", ""), std::optional<QString>("2")) << "the script goes on";
  }
  {
    ScriptedUi ui;
    ui.AnswerInput("2", "跨数");
    EXPECT_NONFATAL_FAILURE(ui.Input("层数", "输入框", ""), "is not the expected one");
  }
  // The destructor reports any step left unused, so a script that asks for too much fails the
  // test.
  EXPECT_NONFATAL_FAILURE({ ScriptedUi ui; ui.AnswerMessage(platform::Ok); }, "unused step");
  {
    ScriptedUi ui;
    Form f("Form8", "", 3000, 2000, {});
    int r = 1;
    EXPECT_NONFATAL_FAILURE(r = ui.ShowModal(&f), "Unexpected form Form8");
    // An unscripted form is reported as a failure and rejected without being shown.
    EXPECT_EQ(r, QDialog::Rejected);
  }
}

// Each case pairs an old "description|pattern" filter string with the Qt name filters expected
// from it.
struct FilterCase {
  const char* old;
  QStringList qt;
};

class Filters : public ::testing::TestWithParam<FilterCase> {};

TEST_P(Filters, OldFormToQt) { EXPECT_EQ(platform::QtNameFilters(GetParam().old), GetParam().qt); }

// Each pattern is kept, then followed by its lower- and upper-case forms unless those are already
// present, so *.Txt gives *.Txt *.txt *.TXT. A description without parentheses gets the patterns
// appended. Patterns joined with ';' become space-separated, and *.* stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Old, Filters,
    ::testing::Values(FilterCase{"Text File (*.Txt)|*.Txt", {"Text File (*.Txt *.txt *.TXT)"}},
                      FilterCase{"Data (*.Lia)|*.Lia|All (*.*)|*.*", {"Data (*.Lia *.lia *.LIA)", "All (*.*)"}},
                      FilterCase{"Wall|*.tl", {"Wall (*.tl *.TL)"}},
                      FilterCase{"Dat files (*.dat;*.Dat)|*.dat;*.Dat", {"Dat files (*.dat *.DAT *.Dat)"}}),
    [](const auto& info) { return testing_support::CaseName(info.param.old); });

using testing_support::WhenOpen;

TEST(QtDialogs, MessageBoxTitleIconButtonsAndAnswer) {
  platform::SetProgramName("frame");
  WhenOpen<QMessageBox>([](QMessageBox* b) {
    // With no title given, the box takes the name set by SetProgramName.
    EXPECT_EQ(b->windowTitle(), "frame") << "no title: the program's name";
    EXPECT_EQ(b->text(), "文件未运行，或其它错误。");
    EXPECT_EQ(b->icon(), QMessageBox::Question);
    EXPECT_EQ(b->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    b->button(QMessageBox::No)->click();
  });
  EXPECT_EQ(platform::QtUi().Message("文件未运行，或其它错误。", platform::YesNo, platform::Question), platform::No);

  WhenOpen<QMessageBox>([](QMessageBox* b) {
    EXPECT_EQ(b->windowTitle(), "出错窗口");
    EXPECT_EQ(b->icon(), QMessageBox::Critical);
    // Closing the box without a button is answered Cancel, the escape answer of OK/Cancel.
    b->reject();  // closed with Esc or the close box
  });
  EXPECT_EQ(platform::QtUi().Message("设置有错.", platform::OkCancel + platform::Critical, 0, "出错窗口"),
            platform::Cancel);
}

TEST(QtDialogs, QtsOwnTextsAreChinese) {
  // After the translations are installed, the default locale is Chinese and Qt's standard button
  // texts are translated.
  platform::InstallChineseTranslations(*qApp);
  EXPECT_EQ(QLocale().language(), QLocale::Chinese);
  WhenOpen<QMessageBox>([](QMessageBox* b) {
    EXPECT_EQ(b->button(QMessageBox::Cancel)->text().remove('&'), "取消");
    b->button(QMessageBox::Ok)->click();
  });
  EXPECT_EQ(platform::QtUi().Message("继续", platform::OkCancel), platform::Ok);
}

TEST(QtDialogs, InputBoxAtItsPositionWithItsDefault) {
  WhenOpen<QInputDialog>([](QInputDialog* d) {
    EXPECT_EQ(d->windowTitle(), "输入框");
    EXPECT_EQ(d->labelText(), "请输入第1跨跨度");
    EXPECT_EQ(d->textValue(), "6");
    // The x and y given to Input are in twips and go through Px to place the dialog.
    EXPECT_EQ(d->pos(), QPoint(platform::Px(3000), platform::Px(1500)));
    d->setTextValue("7.5");
    d->accept();
  });
  EXPECT_EQ(platform::QtUi().Input("请输入第1跨跨度", "输入框", "6", 3000, 1500), std::optional<QString>("7.5"));
  WhenOpen<QInputDialog>([](QInputDialog* d) { d->reject(); });
  EXPECT_EQ(platform::QtUi().Input("层高", "输入框", ""), std::nullopt);
}

TEST(QtDialogs, OpenDialogMatchesExtensionsInAnyCase) {
  testing_support::TempProgramFolder dir;
  for (const char* name : {"a.txt", "B.TXT", "c.Txt", "d.dat"}) {
    QFile f(dir.File(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QDir::setCurrent(dir.path());
  WhenOpen<QFileDialog>([&](QFileDialog* d) {
    // The Qt file dialog is required here rather than the native one. Without it, its fileNameEdit
    // child cannot be found and typed into.
    EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(d->nameFilters(), QStringList{"Text File (*.Txt *.txt *.TXT)"});
    d->setDirectory(dir.path());
    auto* name = d->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    // The name is typed in upper case. The dialog must still accept it because the filter lists
    // every case form of the extension.
    name->setText("B.TXT");  // typed by the engineer
    QMetaObject::invokeMethod(d, "accept");
  });
  EXPECT_EQ(platform::QtUi().OpenFile("Text File (*.Txt)|*.Txt"), std::optional<QString>(dir.File("B.TXT")));
  WhenOpen<QFileDialog>([](QFileDialog* d) { d->reject(); });
  EXPECT_EQ(platform::QtUi().SaveFile("Text File (*.Txt)|*.Txt"), std::nullopt);
}

// With no printer installed, the set-up dialog opens on the PDF file in the program folder,
// its box showing the whole path.
TEST(QtDialogs, PrinterSetupOffersThePdfFileWhenNoPrinterIsInstalled) {
  // The PDF fallback applies only without a printer, so the test is skipped where one exists.
  if (platform::PrinterInstalled()) GTEST_SKIP() << "a printer is installed here";
  testing_support::TempProgramFolder dir;
  QString fileAtOpen;
  WhenOpen<QPrintDialog>([&](QPrintDialog* d) {
    fileAtOpen = d->printer()->outputFileName();
    EXPECT_EQ(d->printer()->outputFormat(), QPrinter::PdfFormat);
    QLineEdit* box = nullptr;
    for (QLineEdit* b : d->findChildren<QLineEdit*>())
      if (b->text() == fileAtOpen) box = b;
    if (box == nullptr) {
      ADD_FAILURE() << "no box shows the output file";
    } else {
      // The dialog is resized to fit and events are processed, so the box has its laid-out width
      // before its text is measured.
      box->window()->adjustSize();
      QCoreApplication::processEvents();
      // The usable width excludes the box's text margins. The whole output path must fit in it.
      const int inside = box->contentsRect().width() - box->textMargins().left() - box->textMargins().right();
      EXPECT_GE(inside, box->fontMetrics().horizontalAdvance(fileAtOpen)) << "the path is cut";
    }
    d->reject();
  });
  // PrinterSetup reports false when the dialog is cancelled.
  EXPECT_FALSE(platform::QtUi().PrinterSetup(1, 1)) << "cancel is reported as not set up";
  EXPECT_EQ(fileAtOpen, dir.File("打印输出.pdf"));
}

// The file dialogs start in the current project's folder, else in the program folder.
TEST(QtDialogs, FileDialogsOpenInTheProjectsFolder) {
  testing_support::TempProgramFolder dir;
  QDir(dir.path()).mkdir("projects");
  const QString projects = QDir(dir.File("projects")).absolutePath();
  QString project;
  auto owner = std::make_unique<QObject>();
  struct Case {
    const char* what;
    std::function<void()> arrange;
    QString folder;
  };
  // The cases run in order, and each arrange builds on the state left by the one before. In the
  // last case the project is valid again, but its owner is destroyed, and the dialogs fall back to
  // the program folder. The registration lives only as long as its owner object.
  const Case cases[] = {
      {"no program says where", [] { platform::SetProjectFile(nullptr, {}); }, dir.path()},
      {"no project yet", [&] { platform::SetProjectFile(owner.get(), [&] { return project; }); },
       dir.path()},
      {"a project", [&] { project = projects + "/渠道.Dat"; }, projects},
      {"its folder gone", [&] { project = dir.File("gone") + "/a.Txt"; }, dir.path()},
      {"the program ended", [&] {
         project = projects + "/渠道.Dat";
         owner.reset();
       }, dir.path()},
  };
  for (const Case& c : cases) {
    c.arrange();
    // Both sides are made absolute, so differences in path form do not matter.
    EXPECT_EQ(QDir(platform::DialogFolder()).absolutePath(), QDir(c.folder).absolutePath()) << c.what;
  }

  auto program = std::make_unique<QObject>();
  platform::SetProjectFile(program.get(), [&] { return projects + "/渠道.Dat"; });
  // The open dialog and the save dialog both start in the project's folder.
  for (const bool save : {false, true}) {
    QString startedIn;
    WhenOpen<QFileDialog>([&](QFileDialog* d) {
      startedIn = d->directory().absolutePath();
      d->reject();
    });
    if (save) {
      platform::QtUi().SaveFile("Text File (*.Dat)|*.Dat");
    } else {
      platform::QtUi().OpenFile("Text File (*.Dat)|*.Dat");
    }
    EXPECT_EQ(startedIn, projects) << (save ? "save" : "open");
  }
  // The registration is cleared so that later tests start from the program folder.
  platform::SetProjectFile(nullptr, {});
}

// Set-up prints nothing: confirming the dialog never asks whether to overwrite the PDF file
// an earlier print left, and that file stays as it was until a print starts.
TEST(QtDialogs, PrinterSetupLeavesAnEarlierPdfAlone) {
  if (platform::PrinterInstalled()) GTEST_SKIP() << "a printer is installed here";
  testing_support::TempProgramFolder dir;
  // The PDF is written before set-up with known bytes, so any overwrite or truncation during
  // set-up shows up in the final comparison.
  platform::UsePdfFallbackIfNoPrinter();
  const QString pdf = platform::PdfFallbackPath();
  {
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF earlier print");
  }
  QStringList questions;
  WhenOpen<QPrintDialog>([&](QPrintDialog* d) {
    // Whatever box the dialog raises while it is confirmed is noted and answered No, and
    // the dialog is then cancelled.
    auto* watch = new QTimer;
    // Confirming may raise a box inside nested event loops the handler cannot wait on, so a timer
    // polls every 20 ms. It records the box's text, answers No, and cancels the dialog from a
    // later event-loop turn.
    QObject::connect(watch, &QTimer::timeout, [&questions, d] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        questions << box->text();
        box->reject();
        QTimer::singleShot(0, d, [d] { d->reject(); });
      }
    });
    // The timer has no parent, so it is stopped and deleted when the dialog finishes, however it
    // ends.
    QObject::connect(d, &QDialog::finished, watch, [watch] {
      watch->stop();
      watch->deleteLater();
    });
    watch->start(20);
    // The default button is clicked to confirm the way a user would. accept() is used only when
    // the dialog has no default button.
    for (QPushButton* b : d->findChildren<QPushButton*>()) {
      if (b->isDefault()) {
        b->click();
        return;
      }
    }
    d->accept();
  });
  const bool set = platform::QtUi().PrinterSetup(1, 1);
  // Processing events lets the timer's pending deleteLater run before the checks.
  QCoreApplication::processEvents();
  EXPECT_TRUE(questions.isEmpty()) << questions.join(" / ").toStdString();
  EXPECT_TRUE(set);
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("%PDF earlier print"));
  // Hidden files are included, so set-up has left no temporary or partial file next to the PDF.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"打印输出.pdf"});
}

}  // namespace
