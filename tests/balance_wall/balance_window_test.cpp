// Window-level tests of Ostrake: the menu states, the two input forms walked through the
// scripted modal services, the project-file commands (Save writes under the name chosen),
// bad files and cancelled dialogs, the results window's printer set-up, the guards, help,
// and the section drawing as a sheet.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolBar>
#include <map>
#include <set>

#include "balance_wall/balance_app.h"
#include "balance_wall/balance_form.h"
#include "balance_wall/balance_geometry.h"
#include "balance_wall/balance_core.h"
#include "wall/wall_file.h"
#include "common/messages.h"
#include "common/textfile.h"
#include "tests/wall/wall_test_support.h"
#include "platform/canvas.h"
#include "platform/program.h"
#include "platform/ui.h"
#include "shell/mainwindow.h"
#include "shell/viewer.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/widgets.h"

namespace {

using testing_support::Click;
using testing_support::ControlText;
using testing_support::ScriptedUi;
using testing_support::SetControlText;
using testing_support::TempProgramFolder;
using wall::WallData;

void Example(WallData& d) {
  d.C = "衡重一";
  d.B0 = 0.5f, d.B1 = 0.8f, d.B2 = 0.5f, d.B3 = 0.6f, d.B4 = 0.8f, d.B5 = 1, d.BD = 3;
  d.H0 = 6, d.H1 = 0.6f, d.H2 = 2, d.H3 = 1.5f, d.H4 = 2.5f;
  d.C0 = 2.2f, d.C1 = 1.8f, d.C2 = 1.9f, d.C3 = 2.4f, d.f = 0.45f, d.F1 = 30, d.F2 = 35, d.B = 0;
}

// The twenty boxes of Form6 with the example wall.
const std::map<QString, QString> kExampleBoxes = {
    {"Text0", "0.5"},  {"Text1", "0.8"},  {"Text2", "0.5"},  {"Text3", "0.6"},
    {"Text4", "0.8"},  {"Text5", "1"},    {"Text6", "3"},    {"Text7", "6"},
    {"Text8", "0.6"},  {"Text9", "2"},    {"Text10", "1.5"}, {"Text11", "2.5"},
    {"Text12", "2.2"}, {"Text13", "1.8"}, {"Text14", "1.9"}, {"Text15", "2.4"},
    {"Text16", "0.45"}, {"Text17", "30"}, {"Text18", "35"},  {"Text19", "0"}};

std::function<void(QDialog*)> Fill(std::map<QString, QString> boxes, const QString& button) {
  return [boxes, button](QDialog* d) {
    for (const auto& [name, text] : boxes) SetControlText(d, name, text);
    Click(d, button);
  };
}

class OstrakeTest : public ::testing::Test {
 protected:
  void SetUp() override { ui.Install(); }

  QString Path(const QString& name) const { return folder.File(name); }
  bool Enabled(const QString& item) { return program.Main().Item(item)->isEnabled(); }
  bool TextEnabled() { return wall::TopMenu(&program.Main(), "Text")->menuAction()->isEnabled(); }
  void WriteExample(const QString& name) {
    WallData d;
    Example(d);
    ASSERT_TRUE(wall::WriteWallProject(wall::WallProgram::Balance, Path(name).toStdString(), d).ok);
  }
  void OpenExample(const QString& name = "ex.dat") {
    WriteExample(name);
    ui.AnswerFile(Path(name));
    program.Open();
  }
  WallData ReadBack(const QString& name) {
    WallData d;
    EXPECT_TRUE(wall::ReadWallProject(wall::WallProgram::Balance, Path(name).toStdString(), d).ok);
    return d;
  }

  TempProgramFolder folder;
  ScriptedUi ui;
  shell::MainWindow window{wall::BalanceApp::MakeProfile()};
  wall::BalanceApp program{window};
};

// The file dialogs start in the folder of the project named or opened.
TEST_F(OstrakeTest, FileDialogsFollowTheProject) {
  EXPECT_EQ(platform::DialogFolder(), folder.path());
  QDir(folder.path()).mkdir("walls");
  OpenExample("walls/ex.dat");
  EXPECT_EQ(platform::DialogFolder(), folder.File("walls"));
}

TEST_F(OstrakeTest, MenusFollowTheProjectState) {
  for (const char* item : {"mnuSave", "mnuSaveAs", "Input1", "Data2", "Out"})
    EXPECT_FALSE(Enabled(item)) << item;
  EXPECT_FALSE(TextEnabled());
  EXPECT_TRUE(Enabled("mnuNew"));

  ui.AnswerFile(Path("n.dat"));
  program.New();
  EXPECT_EQ(ui.Messages(), QStringList{"工程项目已建立，可进行基本资料输入"});
  EXPECT_TRUE(Enabled("Input1"));
  EXPECT_FALSE(Enabled("Data2"));
  EXPECT_EQ(program.Data().FileOK, 1);
  EXPECT_FALSE(QFile::exists(Path("n.dat")));  // New writes nothing

  OpenExample();
  for (const char* item : {"mnuSave", "mnuSaveAs", "Data2", "Out"}) EXPECT_TRUE(Enabled(item));
  EXPECT_FALSE(TextEnabled());
  program.Main().Run("Out");
  EXPECT_TRUE(TextEnabled());
  EXPECT_EQ(program.Data().RunOK, 1);
  EXPECT_EQ(ui.Messages().last(), "已运算完毕,可进行浏览或打印");
  OpenExample();  // Open switches the results menu off again
  EXPECT_FALSE(TextEnabled());
}

TEST_F(OstrakeTest, InputWalkAsksForTheNameAgainAndForEveryEmptyValue) {
  ui.AnswerFile(Path("w.dat"));
  program.New();
  ui.ClearLog();
  auto boxes = kExampleBoxes;
  boxes.erase("Text2");   // B2
  boxes["Text6"] = " ";   // blanks only: 0 without a prompt
  boxes.erase("Text19");  // B
  ui.ExpectForm("Form6A", [](QDialog* d) {
      EXPECT_EQ(ControlText(d, "Text1"), "");
      Click(d, "Command1");  // empty name: said, shown again
    })
      .ExpectForm("Form6A", Fill({{"Text1", " 衡重 一"}}, "Command1"))
      .ExpectForm("Form6", [boxes](QDialog* d) {
        EXPECT_EQ(ControlText(d, "Text0"), "");  // new input: empty boxes
        Fill(boxes, "Command1")(d);
      })
      .AnswerInput("0,5", "B2=")
      .AnswerInput("0.5", "B2=")
      .AnswerInput("-5", "B=");
  program.Main().Run("Input1");
  EXPECT_TRUE(ui.ScriptDone());

  const WallData& d = program.Data();
  EXPECT_EQ(d.C, " 衡重 一");
  EXPECT_FLOAT_EQ(d.B2, 0.5f);
  EXPECT_FLOAT_EQ(d.BD, 0);
  EXPECT_FLOAT_EQ(d.B, -5);
  EXPECT_FLOAT_EQ(d.F2, 35);
  EXPECT_EQ(d.Mode, 0);
  EXPECT_EQ(d.RunOK, 0);
  EXPECT_EQ(ui.Messages(), (QStringList{"工程名称未输入", "前坡斜宽 B2 未输入,补输！",
                                        common::kNotANumber, "墙顶背填土角 b 未输入,补输！"}));
  for (const auto& e : ui.log()) {
    if (e.kind != "input") continue;
    EXPECT_EQ(e.title, "校对或修改框");
    EXPECT_EQ(e.x, 1000);
    EXPECT_EQ(e.y, 4300);
    EXPECT_EQ(e.defaultText, "0");
  }
  const WallData back = ReadBack("w.dat");
  EXPECT_EQ(back.C, " 衡重 一");
  EXPECT_FLOAT_EQ(back.B, -5);
  for (const char* item : {"mnuSave", "mnuSaveAs", "Data2", "Out"}) EXPECT_TRUE(Enabled(item));
}

TEST_F(OstrakeTest, OkOnAnEmptyValuesFormAsksTwentyTimesInBoxOrder) {
  const QStringList prompts = {
      "请补输墙顶宽     (单位:米)                  B0=",
      "请补输前址宽     (单位:米)                  B1=",
      "请补输前坡斜宽   (单位:米)                  B2=",
      "请补输后坡上部宽 (单位:米)                  B3=",
      "请补输后坡下部宽 (单位:米)                  B4=",
      "请补输后平台宽   (单位:米)                  B5=",
      "请补输底宽       (单位:米)                  BD=",
      "请补输挡墙全高   (单位:米)                  H0=",
      "请补输挡墙底板厚 (单位:米)                  H1=",
      "请补输墙背下部反斜高(单位:米)               H2=",
      "请补输墙背斜坡下部高(单位:米)               H3=",
      "请补输墙背斜坡上部高(单位:米)               H4=",
      "请补输墙身砌石体自重(单位:吨/立米)          C0=",
      "请补输墙背填土湿重  (单位:吨/立米)          C1=",
      "请补输墙背反斜挖土部分土重(单位:吨/立米)    C2=",
      "请补输墙底板砼自重   (单位:吨/立米)         C3=",
      "请补输墙身与基础摩擦系数                      F=",
      "请补输墙背填土摩擦角 (单位:度)              F1=",
      "请补输墙背下部反斜挖土摩擦角(单位:度)       F2=",
      "请补输输入墙背上部填土倾角 (单位:度)          B=",
  };
  ui.AnswerFile(Path("e.dat"));
  program.New();
  ui.ClearLog();
  ui.ExpectForm("Form6A", Fill({{"Text1", "名"}}, "Command1"))
      .ExpectForm("Form6", Fill({}, "Command1"));
  QStringList answers;
  for (int i = 1; i <= 20; ++i) answers << QString::number(i);
  ui.AnswerInputs(answers);
  program.Input();
  EXPECT_EQ(ui.Prompts(), prompts);
  const QStringList messages = ui.Messages();
  ASSERT_EQ(messages.size(), 20);
  EXPECT_EQ(messages[5], "后平台宽 B5 未输入.补输！");
  EXPECT_EQ(messages[7], "挡墙高 H0 未输入 ,补输！");
  EXPECT_EQ(messages[18], "墙背下部反斜挖土的摩擦角 f2 未输入,补输！");
  EXPECT_FLOAT_EQ(program.Data().BD, 7);
  EXPECT_FLOAT_EQ(program.Data().B, 20);
}

TEST_F(OstrakeTest, CheckShowsTheStoredValuesAndCancelKeepsNothingOfTheWalk) {
  OpenExample();
  program.Data().RunOK = 1;
  const std::string file = common::ReadBytes(Path("ex.dat").toStdString()).value_or("");
  ui.ExpectForm("Form6A", [](QDialog* d) {
      EXPECT_EQ(ControlText(d, "Text1"), "衡重一");
      Click(d, "Command1");
    })
      .ExpectForm("Form6", [](QDialog* d) {
        EXPECT_EQ(ControlText(d, "Text0"), "0.5");
        EXPECT_EQ(ControlText(d, "Text7"), "6");
        EXPECT_EQ(ControlText(d, "Text16"), "0.45");
        SetControlText(d, "Text0", "0.7");
        Click(d, "Command2");  // cancel: nothing of the walk is kept
      });
  program.Main().Dispatch("Data");
  EXPECT_TRUE(ui.ScriptDone());
  EXPECT_FLOAT_EQ(program.Data().B0, 0.5f);
  EXPECT_EQ(program.Data().RunOK, 1);
  EXPECT_EQ(ui.Messages(), QStringList{common::kWalkCancelled});
  EXPECT_EQ(common::ReadBytes(Path("ex.dat").toStdString()), file);
}

// Bad answers in the check walk's two forms and the prompts after them: each is said and asked
// again until the stored value is given back; the project in memory and on disk is as it was.
TEST_F(OstrakeTest, BadAnswersInTheWalkLeaveTheProjectAsItWas) {
  const QString cancel = "<cancel>";
  const struct {
    QString name;         // typed into Form6A first ("衡重一" keeps it; cancel: the form's cancel)
    QString box, bad;     // a box of Form6 and what is typed into it (no box: OK as shown)
    QStringList answers;  // the prompts' answers, the last one good
    QString message;      // empty: none
  } cases[] = {
      {"", "", "", {}, "工程名称未输入"},
      {"衡\"重一", "", "", {}, "工程名称中不能有双引号"},
      {cancel, "", "", {}, common::kWalkCancelled},  // a cancel ends the walk
      {"衡重一", "Text0", "", {"", "abc", "1e39", "-1e39", "0.5"}, "墙顶宽 B0 未输入,补输！"},
      {"衡重一", "Text0", "", {"abc", cancel}, common::kWalkCancelled},
      {"衡重一", "Text7", "1e39", {"6"}, "挡墙高 H0 未输入 ,补输！"},
      {"衡重一", "Text18", "-4e38", {"35"}, "墙背下部反斜挖土的摩擦角 f2 未输入,补输！"},
  };
  for (const auto& c : cases) {
    OpenExample();
    const std::string before = common::ReadBytes(Path("ex.dat").toStdString()).value_or("");
    ui.ClearLog();
    ui.ExpectForm("Form6A", [&](QDialog* d) {
      if (c.name == cancel) return Click(d, "Command2");
      SetControlText(d, "Text1", c.name);
      Click(d, "Command1");
    });
    if (c.name != cancel && c.name != "衡重一") ui.ExpectForm("Form6A", Fill({{"Text1", "衡重一"}}, "Command1"));
    if (c.name != cancel)
      ui.ExpectForm("Form6", [&](QDialog* d) {
        if (!c.box.isEmpty()) SetControlText(d, c.box, c.bad);
        Click(d, "Command1");
      });
    for (const QString& a : c.answers) a == cancel ? ui.CancelInput() : ui.AnswerInput(a);
    program.Main().Dispatch("Data");
    EXPECT_TRUE(ui.ScriptDone()) << c.message.toStdString();
    if (c.message.isEmpty()) {
      EXPECT_TRUE(ui.Messages().isEmpty()) << ui.Messages().join("\n").toStdString();
    }
    EXPECT_TRUE(ui.Messages().join("\n").contains(c.message))
        << c.message.toStdString() << " in\n" << ui.Messages().join("\n").toStdString();
    EXPECT_EQ(program.Data().C, "衡重一");
    EXPECT_EQ(ui.Messages().filter(common::kWalkCancelled).size(), c.message == common::kWalkCancelled ? 1 : 0);
    EXPECT_EQ(common::ReadBytes(Path("ex.dat").toStdString()), before) << c.message.toStdString();
  }
}

// Values a wall cannot have: the computation says why, writes neither page and leaves the
// results closed.
TEST_F(OstrakeTest, ValuesWithoutAWallAreRefusedByTheComputation) {
  wall::ExpectRefused(
      {{&WallData::H0, 0, "挡墙全高 H0 为零"},
       {&WallData::H2, 0, "墙背下部反斜高 H2 为零"},
       {&WallData::C3, 0, "墙底板砼自重 C3 为零"},
       {&WallData::F1, 10, "土压力系数无解"},  // below the backfill angle
       {&WallData::H3, -2.5f, "墙背斜坡高 H3+H4 为零"}},
      [this]() -> WallData& {
        OpenExample();
        ui.ClearLog();
        return program.Data();
      },
      [this] {
        program.Main().Run("Out");
        return ui.Messages().join("\n").toStdString();
      },
      {Path(wall::kBalancePage1).toStdString(), Path(wall::kBalancePage2).toStdString()});
}

TEST_F(OstrakeTest, SaveWritesUnderTheNameChosenAndCancelWritesNothing) {
  // Without a project Save says so and shows no dialog.
  program.Main().Dispatch("Save");
  EXPECT_EQ(ui.Messages(), QStringList{"文件未建立或打开，或其它错误，退出后纠正"});
  EXPECT_EQ(ui.log().back().title, "出错窗口");

  OpenExample("a.dat");
  program.Data().B0 = 0.9f;
  ui.AnswerFile(Path("b.dat"));
  program.Save();
  EXPECT_FLOAT_EQ(ReadBack("b.dat").B0, 0.9f);
  EXPECT_FLOAT_EQ(ReadBack("a.dat").B0, 0.5f);  // the old file is left alone
  EXPECT_EQ(QString::fromStdString(program.Data().FilePath), Path("b.dat"));

  program.Data().B0 = 0.4f;
  ui.CancelFile();
  program.Save();
  EXPECT_FLOAT_EQ(ReadBack("b.dat").B0, 0.9f);

  ui.AnswerFile(Path("c.dat"));
  program.SaveAs();
  EXPECT_FLOAT_EQ(ReadBack("c.dat").B0, 0.4f);
  EXPECT_EQ(QString::fromStdString(program.Data().FilePath), Path("c.dat"));
}

TEST_F(OstrakeTest, CancelledOrBadOpenChangesNothing) {
  ui.CancelFile();
  program.New();
  EXPECT_EQ(program.Data().FileOK, 0);
  EXPECT_FALSE(Enabled("Input1"));

  OpenExample();
  program.Main().Run("Out");
  ASSERT_EQ(program.Data().RunOK, 1);
  ui.CancelFile();
  program.Open();
  EXPECT_EQ(program.Data().RunOK, 1);
  EXPECT_TRUE(TextEnabled());

  // Fewer records than the program writes: refused with the line, nothing changes.
  QFile bad(Path("short.dat"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("\"x\",1,2,3,4,5,6,7\r\n1,2,3,4,5\r\n");
  bad.close();
  ui.ClearLog();
  ui.AnswerFile(Path("short.dat"));
  program.Open();
  ASSERT_EQ(ui.log().size(), 2u);
  EXPECT_EQ(ui.log()[1].title, "出错窗口");
  EXPECT_EQ(program.Data().C, "衡重一");
  EXPECT_EQ(program.Data().RunOK, 1);
  EXPECT_TRUE(TextEnabled());
  EXPECT_EQ(QString::fromStdString(program.Data().FilePath), Path("ex.dat"));
}

TEST_F(OstrakeTest, GuardsResultsWindowAndItsPrinterSetup) {
  for (const QString& key : {QString("Link"), QString("Pic"), QString("Out")})
    program.Main().Dispatch(key);
  ASSERT_EQ(ui.log().size(), 3u);
  EXPECT_EQ(ui.log()[0].text, "文件未运行或其它错误，退出后纠正");
  EXPECT_EQ(ui.log()[1].text, "文件未运行或其它错误，退出后纠正");
  EXPECT_EQ(ui.log()[2].text, "文件未打开或其它错误，退出后纠正");
  for (const auto& e : ui.log()) EXPECT_EQ(e.title, "出错窗口");

  OpenExample();
  program.Main().Dispatch("Out");
  program.Main().Dispatch("Link");
  shell::ReportViewer* viewer = program.Main().Viewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->windowTitle(), "衡重式档墙游览打印窗口");
  viewer->MenuItem("Ltwo")->trigger();
  EXPECT_TRUE(viewer->Box()->toPlainText().contains("第 2 页"));
  viewer->MenuItem("Lone")->trigger();
  EXPECT_TRUE(viewer->Box()->toPlainText().contains("第 1 页"));

  // The set-up advises the paper first, also when the dialog is then cancelled.
  ui.ClearLog();
  ui.AnswerPrinter(false).AnswerPrinter(true);
  viewer->MenuItem("Comman1C")->trigger();
  viewer->MenuItem("Comman1C")->trigger();
  EXPECT_EQ(ui.Messages(), (QStringList{"打印机纸张宜设为 A4 纵向打印", "设置有错.",
                                        "打印机纸张宜设为 A4 纵向打印",
                                        "已设置,可指定打印页,可进行打印."}));

  program.Main().Dispatch("Pic");
  ASSERT_NE(program.Drawing(), nullptr);
  EXPECT_EQ(program.Drawing()->windowTitle(), "Form3");
  // The drawing window's own set-up has no advice.
  ui.ClearLog();
  ui.AnswerPrinter(true);
  program.Drawing()->MenuItem("Comman1C")->trigger();
  EXPECT_EQ(ui.Messages(), QStringList{"已设置,可指定打印页,进行打印."});
}

// The main window's title bar (a close button only, the taskbar entry kept), the menu bar as
// the engineer sees it, and the toolbar's keys with their tips.
TEST_F(OstrakeTest, TitleBarMenuCaptionsAndToolbarTips) {
  EXPECT_EQ(testing_support::TitleBar(program.Main()), QStringList{"close"});
  QStringList tree;
  for (QAction* top : program.Main().menuBar()->actions()) {
    QString entry = top->text();
    if (top->menu()) {
      QStringList items;
      for (QAction* a : top->menu()->actions()) items << a->text();
      entry += "[" + items.join("|") + "]";
    }
    tree << entry;
  }
  EXPECT_EQ(tree, (QStringList{"文件(&F)[新建|打开|保存|另存为]", "输入资料", "校对", "运算",
                               "成果[浏览或打印成果|显示或打印成果图]", "邦助[说 明]", "退出"}));
  QStringList tips;
  for (QAction* b : program.Main().Toolbar()->actions())
    tips << b->data().toString() + " " + b->toolTip();
  EXPECT_EQ(tips, (QStringList{"Open 打开文件", "Save 保存文件", "Data 校对文件", "Out 运算",
                               "Link 浏览或打印成果表", "Pic 显示或打印成果图", "Quit 退出"}));
  ui.CancelFile();
  program.Main().Dispatch("Open");
  ASSERT_EQ(ui.log().size(), 1u);
  EXPECT_EQ(ui.log()[0].kind, "open");
  EXPECT_EQ(ui.log()[0].text, "Text File (*.Dat)|*.dat");
}

// The labels and unit labels of Form6 stand beside or above their boxes without covering
// any box, so every box can be clicked and read whole.
TEST(OstrakeForm6, NoLabelCoversABox) {
  WallData d;
  wall::BalanceValuesForm form(d);
  const auto boxes = form.findChildren<QLineEdit*>();
  ASSERT_EQ(boxes.size(), 20);
  for (QLabel* label : form.findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;  // the picture itself
    const QRect l(label->mapTo(&form, QPoint(0, 0)), label->size());
    for (QLineEdit* box : boxes) {
      const QRect b(box->mapTo(&form, QPoint(0, 0)), box->size());
      EXPECT_FALSE(l.intersects(b)) << label->text().toStdString() << " covers "
                                    << box->objectName().toStdString();
    }
  }
}

// Every label of Form6 stands on one plain colour of the wall picture, the wall's, the soil's
// or the background's: no outline, dimension line or pointer runs under its text.
TEST(OstrakeForm6, LabelsStandClearOfThePicturesLines) {
  WallData d;
  wall::BalanceValuesForm form(d);
  auto* picture = form.findChild<QWidget*>("Picture1");
  ASSERT_NE(picture, nullptr);
  const QImage image = wall::BalanceSectionPicture();
  const double sx = double(image.width()) / picture->width();
  const double sy = double(image.height()) / picture->height();
  for (QLabel* label : picture->findChildren<QLabel*>()) {
    if (label->text().isEmpty() || label->parentWidget() != picture) continue;
    const int textWidth = QFontMetrics(label->font()).horizontalAdvance(label->text());
    const QRect r(label->pos(), QSize(std::min(textWidth, label->width()), label->height()));
    std::set<QRgb> colours;
    for (int y = int(r.top() * sy); y <= int(r.bottom() * sy); ++y)
      for (int x = int(r.left() * sx); x <= int(r.right() * sx); ++x)
        if (image.rect().contains(x, y)) colours.insert(image.pixel(x, y));
    EXPECT_EQ(colours.size(), 1u) << label->text().toStdString();
  }
}

// Each toolbar button carries a picture of its own: "Out" computes and "Link" shows the
// results, so they must not look alike.
TEST_F(OstrakeTest, ToolbarButtonsLookDifferent) {
  std::vector<std::pair<QString, QImage>> pictures;
  for (QAction* button : program.Main().Toolbar()->actions())
    pictures.push_back({button->data().toString(), button->icon().pixmap(17, 17).toImage()});
  ASSERT_EQ(pictures.size(), 7u);
  for (size_t i = 0; i < pictures.size(); ++i)
    for (size_t j = i + 1; j < pictures.size(); ++j)
      EXPECT_NE(pictures[i].second, pictures[j].second)
          << pictures[i].first.toStdString() << " " << pictures[j].first.toStdString();
}

TEST_F(OstrakeTest, HelpWindowShowsTheBalanceWallTextEditable) {
  program.Main().Run("Help");
  auto* help = program.Main().findChild<QDialog*>("Form8");
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->windowTitle(), "Form8");
  auto* box = help->findChild<QPlainTextEdit*>("Text1");
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isReadOnly());
  EXPECT_TRUE(box->toPlainText().contains("三；当菜单项中出现灰色，表示该项暂且不能使用。"));
  EXPECT_TRUE(QFile::exists(Path("Tt-1.Txt")));
}

TEST_F(OstrakeTest, HelpWindowShowsItsTextWhenTheFolderCannotBeWritten) {
  platform::SetProgramFolder(Path("no/such/folder"));
  program.Main().Run("Help");
  platform::SetProgramFolder(folder.path());
  ASSERT_EQ(ui.log().size(), 1u);
  EXPECT_EQ(ui.log()[0].title, "出错窗口");
  auto* box = program.Main().findChild<QDialog*>("Form8")->findChild<QPlainTextEdit*>("Text1");
  EXPECT_TRUE(box->toPlainText().contains("六；打印机属性中：纸张用A4，纵向打印较为适宜。"));
}

// Both layouts of the vertical sections, as the lines and texts of the sheet.
TEST(OstrakeDrawing, SheetLinesAndTexts) {
  struct Case {
    float BD;
    bool hasE;
  };
  for (const Case& k : {Case{3, true}, Case{2.5f, false}}) {
    WallData d;
    Example(d);
    d.B0 = 0.35f;
    d.BD = k.BD;
    const wall::WallDrawing drawing = wall::BalanceSectionDrawing(d, draw::Target::Window);
    ASSERT_TRUE(drawing.ok);
    const auto lines = draw::LinesOf(drawing.steps);
    ASSERT_GE(lines.size(), 10u);
    const double WS = 0.8 + 0.35 + 0.6 + 0.8 + 1, DX = 0.1 * WS, DY = 0.1 * 6.6;
    EXPECT_NEAR(lines[0].x1, DX + 0.8, 1e-5);  // point 1, the crest's front corner
    EXPECT_NEAR(lines[0].y1, DY, 1e-5);
    EXPECT_NEAR(lines[9].x2, DX + 0.8, 1e-5);  // point 11 closes the outline
    EXPECT_NEAR(lines[9].y2, DY, 1e-5);
    EXPECT_NEAR(lines[4].x2, DX + k.BD, 1e-5);  // point 6, rear end of the base
    QStringList texts;
    for (const auto& t : draw::StepsOf(drawing.steps, draw::Step::Text))
      texts << QString::fromStdString(t.text);
    for (const char* t : {" 350 ", " 800 ", " 6000 ", " 600 ", "F'", "C'", "D'", "尺寸单位：毫米",
                          " 工程断面图 "})
      EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    EXPECT_EQ(texts.contains("E'"), k.hasE);
    EXPECT_TRUE(draw::StepsOf(drawing.steps, draw::Step::EndDoc).empty());
  }
}

}  // namespace
