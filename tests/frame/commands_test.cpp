// The frame window's File and Compute commands, driven through scripted dialogs: cancelled
// dialogs, refused files, Save before any file, and Compute writing both pages.
#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <QFile>
#include <filesystem>

#include "common/textfile.h"
#include "frame/compute_command.h"
#include "frame/file_commands.h"
#include "frame/model.h"
#include "frame/project_file.h"
#include "shell/mainwindow.h"
#include "tests/frame/frame_builder.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/widgets.h"

namespace {

using testing_support::ScriptedUi;
using testing_support::TempProgramFolder;

// A profile with just the File, input, compute and results items the installed commands touch; of
// these, only mnuNew and mnuOpen are left out of disabledAtLoad, so every other item starts off.
shell::Profile Menus() {
  shell::Profile p;
  p.name = "frame";
  p.caption = "框架结构计算";
  for (const char* n : {"mnuNew", "mnuOpen", "mnuSave", "mnuSaveAs"})
    p.menus.push_back({"文件(&F)", n, n, "mFile"});
  for (const char* n : {"Input1", "Data2", "Link"}) p.menus.push_back({n, "", n});
  p.menus.push_back({"成果(&T)", "浏览或打印成果", "Print1", "Text"});
  p.menus.push_back({"成果(&T)", "浏览或打印成果图", "pic", "Text"});
  p.disabledAtLoad = {"mnuSave", "mnuSaveAs", "Data2", "Input1", "Link", "Print1", "pic"};
  return p;
}

// The scripted UI is installed before the window is built, so every dialog and message goes to the
// script; both command sets share the one project, which the tests read directly.
struct Commands : ::testing::Test {
  ScriptedUi ui;
  TempProgramFolder folder;
  std::unique_ptr<shell::MainWindow> main;
  frame::Project project;
  void SetUp() override {
    ui.Install();
    main = std::make_unique<shell::MainWindow>(Menus());
    frame::InstallFileCommands(*main, project);
    frame::InstallCompute(*main, project);
  }
  // Item is dereferenced unchecked, so only names that Menus() creates may be passed.
  bool On(const char* item) { return main->Item(item)->isEnabled(); }
  QString Example() { return QStringLiteral(TEST_DATA_DIR "/example.Txt"); }
};

// Three cancels are queued, one each for New, Open and Save As; the project is named and sized
// before Save As so that only the cancel keeps it from writing, and none of the three may leave a
// message, a file path or the input switched on.
TEST_F(Commands, CancelledDialogsDoNothing) {
  ui.CancelFile().CancelFile().CancelFile();
  main->Run("mnuNew");
  main->Run("mnuOpen");
  project.ProjectName = "x";
  project.Resize(1, 2);
  main->Run("mnuSaveAs");
  EXPECT_TRUE(ui.Messages().isEmpty());
  EXPECT_TRUE(project.FilePath.empty());
  EXPECT_FALSE(On("Input1"));
}

// New names a project that does not exist yet: the file is only written at the end of
// the input walk, so New keeps the name, switches the input on and writes nothing.
TEST_F(Commands, NewNamesAFileThatDoesNotExistYet) {
  // The process id keeps parallel runs from sharing the name, and the file is removed first so
  // that its absence afterwards shows New wrote nothing.
  const QString name = QDir::temp().filePath(QStringLiteral("新框架-%1.Txt").arg(QCoreApplication::applicationPid()));
  QFile::remove(name);
  ui.AnswerFile(name);
  main->Run("mnuNew");
  EXPECT_EQ(QString::fromStdString(project.FilePath), name);
  EXPECT_TRUE(On("Input1"));
  EXPECT_FALSE(QFile::exists(name));
  EXPECT_EQ(ui.Messages().value(0), "文件已建立,请进行资料的输入.");
}

// Print1 and pic stay off after Open and come on only once Link has run; Link leaves Rounds at 21
// and writes QX-1b.out in the program folder, which must match the stored page byte for byte.
TEST_F(Commands, OpenEnablesTheCommandsAndComputeWritesBothPages) {
  ui.AnswerFile(Example());
  main->Run("mnuOpen");
  EXPECT_EQ(ui.Messages().value(0), "文件已打开,可进行校对或运算。");
  EXPECT_TRUE(On("Link") && On("mnuSave") && On("Data2") && On("Input1"));
  EXPECT_FALSE(On("Print1") || On("pic"));
  EXPECT_EQ(project.N, 2);
  main->Run("Link");
  EXPECT_EQ(ui.Messages().value(1), "已运算完毕,可进行浏览或打印");
  EXPECT_TRUE(On("Print1") && On("pic"));
  EXPECT_EQ(project.Rounds, 21);
  EXPECT_EQ(common::ReadBytes(folder.File("QX-1b.out").toStdString()),
            common::ReadBytes(TEST_DATA_DIR "/example_QX-1b.out"));
}

// The bad file holds only a three-item header and one more line; its error is the fourth logged
// entry, and the project keeps the example's name and path.
TEST_F(Commands, ABadFileIsRefusedAndTheProjectStays) {
  ui.AnswerFile(Example());
  main->Run("mnuOpen");
  QFile bad(folder.File("bad.Txt"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("\"x\",2,3,0\r\n4.5\r\n");
  bad.close();
  ui.AnswerFile(folder.File("bad.Txt"));
  main->Run("mnuOpen");
  ASSERT_EQ(ui.log().size(), 4u);
  EXPECT_EQ(ui.log()[3].title, "出错窗口");
  EXPECT_TRUE(ui.log()[3].text.contains("行")) << ui.log()[3].text.toStdString();
  EXPECT_EQ(project.ProjectName, "例一");
  EXPECT_EQ(project.FilePath, Example().toStdString());
}

// The program folder starts empty, so is_empty shows that Save wrote no file at all.
TEST_F(Commands, SaveBeforeNewOrOpenSaysSoAndWritesNothing) {
  main->Run("mnuSave");
  ASSERT_EQ(ui.log().size(), 1u);
  EXPECT_EQ(ui.log()[0].title, "出错窗口");
  EXPECT_TRUE(std::filesystem::is_empty(folder.path().toStdString()));
}

// Save As copies the opened example byte for byte and makes the copy the project's path, so the
// following Save writes there.
TEST_F(Commands, SaveAndSaveAsWriteTheProject) {
  ui.AnswerFile(Example());
  main->Run("mnuOpen");
  ui.AnswerFile(folder.File("copy.txt"));
  main->Run("mnuSaveAs");
  EXPECT_EQ(ui.log().back().text, "文件已另存盘");
  EXPECT_EQ(ui.log().back().title, "提示框");
  EXPECT_EQ(project.FilePath, folder.File("copy.txt").toStdString());
  EXPECT_EQ(common::ReadBytes(folder.File("copy.txt").toStdString()),
            common::ReadBytes(Example().toStdString()));
  main->Run("mnuSave");
  EXPECT_EQ(ui.log().back().text, "文件已存盘");
}

// Link with nothing opened logs exactly one error, leaves the results commands off and writes no
// QX-1a.out.
TEST_F(Commands, ComputeRefusesAFrameItCannotCompute) {
  main->Run("Link");
  ASSERT_EQ(ui.log().size(), 1u);
  EXPECT_EQ(ui.log()[0].text, "文件未打开或未建立，或其它错误。");
  EXPECT_EQ(ui.log()[0].title, "出错窗口");
  EXPECT_FALSE(On("Print1"));
  EXPECT_FALSE(QFile::exists(folder.File("QX-1a.out")));
}

}  // namespace
