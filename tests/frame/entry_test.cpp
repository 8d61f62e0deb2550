// Data entry of the frame, scripted: the header dialog, the load-table windows, the input
// and check walks on the main window, and a whole example entered, computed and re-checked.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <functional>
#include <map>

#include "common/messages.h"
#include "frame/engine.h"
#include "frame/forms.h"
#include "frame/loadtables.h"
#include "frame/project_file.h"
#include "frame/walks.h"
#include "platform/canvas.h"
#include "platform/twips.h"
#include "shell/mainwindow.h"
#include "tests/frame/frame_builder.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/widgets.h"

namespace frame {
namespace {

using platform::Answer;
using testing_support::Click;
using testing_support::ScriptedUi;
using testing_support::SetControlText;

shell::Profile TestProfile() {
  shell::Profile p;
  p.name = "frame";
  p.caption = "框架结构计算";
  p.menus = {{"文件(&F)", "保存", "mnuSave", "mFile"}, {"文件(&F)", "另存为", "mnuSaveAs", "mFile"},
             {"输入资料(&I)", "", "Input1"},          {"校对资料(&D) ", "", "Data2"},
             {"运算(&L)", "", "Link"},                {"成果(&T)", "浏览或打印成果", "Print1", "Text"},
             {"成果(&T)", "浏览或打印成果图", "pic", "Text"}};
  p.disabledAtLoad = {"mnuSave", "mnuSaveAs", "Data2", "Input1", "Link", "Print1", "pic"};
  p.background = [] {  // a corner picture, as the program's main window has
    QImage image(180, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
  };
  return p;
}

using Fill = std::vector<std::pair<int, QString>>;

// Fills the named boxes of a shown form and presses its OK.
std::function<void(QDialog*)> Confirm(Fill boxes, std::vector<QString>* titles = nullptr,
                                      const QString& title = "Label3") {
  return [boxes, titles, title](QDialog* d) {
    if (titles) {
      auto* l = d->findChild<QLabel*>(title);
      titles->push_back(l ? l->text() : QString());
    }
    for (const auto& [box, text] : boxes) SetControlText(d, QStringLiteral("Text%1").arg(box), text);
    Click(d, "Command1");
  };
}

std::function<void(QDialog*)> HeaderFill(const QString& name, const QString& n, const QString& p,
                                         const QString& nc) {
  return [=](QDialog* d) {
    SetControlText(d, "Text1", name);
    SetControlText(d, "Text2", n);
    SetControlText(d, "Text3", p);
    SetControlText(d, "Text4", nc);
    Click(d, "Command1");
  };
}

QByteArray ReadAll(const std::string& path) {
  QFile f(QString::fromStdString(path));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Entry : public testing::Test {
 protected:
  void SetUp() override {
    ui.Install();
    main.Page().SetSurface(&page);
    project.FilePath = folder.File("框架.Txt").toStdString();
  }
  void TearDown() override { main.Page().SetSurface(nullptr); }

  // The texts printed on the main window since it was last cleared.
  QStringList PageText() const {
    QStringList t;
    for (const auto& op : page.ops()) {
      if (op.kind == platform::OpKind::Clear) t.clear();
      if (op.kind == platform::OpKind::Text) t << op.text;
    }
    return t;
  }
  QStringList AllPageText() const {
    QStringList t;
    for (const auto& op : page.ops())
      if (op.kind == platform::OpKind::Text) t << op.text;
    return t;
  }
  // The log as "kind|text" lines, forms with their title label where the test kept it.
  QStringList Sequence() const {
    QStringList s;
    for (const auto& e : ui.log()) s << e.kind + "|" + e.text;
    return s;
  }
  bool FileWritten() const { return QFile::exists(QString::fromStdString(project.FilePath)); }

  testing_support::TempProgramFolder folder;
  shell::Profile profile = TestProfile();
  shell::MainWindow main{profile};
  platform::RecordingSurface page;
  ScriptedUi ui;
  Project project;
};

// ---------------------------------------------------------------- header dialog

TEST_F(Entry, HeaderDialogStoresTheCountsAndTellsWhatIsMissing) {
  const QString kBadCounts = "框架层数和柱排数应为正整数，悬臂梁条数应为0或正整数，节点总数不能超过32767";
  struct Case {
    const char *name, *n, *p, *nc;
    int N, P, NC, retry;
    QStringList messages;
  };
  const Case cases[] = {
      {"例一", "2", "3", "", 2, 3, 0, 0, {}},
      {"例一", "", "", "1", 0, 0, 1, 1, {"框架层数未输入", "框架立柱数未输入"}},
      {"", "2.5", "3.5", "4层", 2, 4, 4, 1, {"工程名称未输入"}},
      {"a\"b", "1", "2", "0", 1, 2, 0, 1, {"工程名称中不能有双引号或换行"}},
      {"坝", "-1", "2", "0", 0, 2, 0, 1, {kBadCounts}},
      {"坝", "200", "200", "0", 200, 200, 0, 1, {kBadCounts}},
      // Counts of 0 would size no tables: refused like the negative ones.
      {"坝", "0", "2", "0", 0, 2, 0, 1, {kBadCounts}},
      {"坝", "2", "零", "", 2, 0, 0, 1, {kBadCounts}},
      {"坝", "2", "3", "-1", 2, 3, 0, 1, {kBadCounts}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui.ClearLog();
    Project p;
    HeaderForm f(p);
    SetControlText(&f, "Text1", c.name);
    SetControlText(&f, "Text2", c.n);
    SetControlText(&f, "Text3", c.p);
    SetControlText(&f, "Text4", c.nc);
    Click(&f, "Command1");
    EXPECT_EQ(p.ProjectName, c.name);
    EXPECT_EQ(p.N, c.N);
    EXPECT_EQ(p.P, c.P);
    EXPECT_EQ(p.NC, c.NC);
    EXPECT_EQ(p.Retry, c.retry);
    EXPECT_EQ(ui.Messages(), c.messages);
  }
}

TEST_F(Entry, HeaderDialogInCheckModeLocksTheCounts) {
  project.Mode = 1;
  project.ProjectName = "坝";
  project.N = 2;
  project.P = 3;
  HeaderForm f(project);
  for (const char* box : {"Text2", "Text3", "Text4"})
    EXPECT_TRUE(f.Get<QLineEdit>(box)->isReadOnly()) << box;
  EXPECT_FALSE(f.Get<QLineEdit>("Text1")->isReadOnly());
  EXPECT_EQ(f.Text("Label4(3)"), "校对时不能修改");
  EXPECT_EQ(f.Text("Text3"), "3");
  EXPECT_EQ(f.Text("Text4"), "0");
  Click(&f, "Command2");  // Cancel changes nothing
  EXPECT_EQ(project.ProjectName, "坝");
}

// ---------------------------------------------------------------- load-table windows

TEST_F(Entry, LoadTableShowsStoredValuesInCheckModeOnly) {
  Project p;
  p.Resize(2, 3);
  p.H1(1) = 4;
  p.H1(2) = 4;
  p.I = 1;
  p.J = 2;
  p.K = 2;
  p.CQ(2) = 2.5f;
  p.CP1(2) = -3;
  p.CAP1(2) = 1.2f;
  p.Mode = 0;
  auto input = MakeForm7(p);
  EXPECT_EQ(input->windowTitle(), "下柱选");
  EXPECT_EQ(input->Text("Label3"), "第2节点下柱荷载表");
  EXPECT_EQ(input->Text("Text1"), "");
  p.Mode = 1;
  auto check = MakeForm7(p);
  EXPECT_EQ(check->Text("Text1"), "2.5");
  EXPECT_EQ(check->Text("Text2"), "");
  EXPECT_EQ(check->Text("Text6"), "-3");
  EXPECT_EQ(check->Text("Text7"), "1.2");
  Click(check.get(), "Command1");  // confirming unchanged keeps the loads
  EXPECT_EQ(p.CQ(2), 2.5f);
  EXPECT_EQ(p.CAP1(2), 1.2f);
  EXPECT_NEAR(p.MF(2, kDown), 2.5 * 16 / 12 - 3 * 1.44 * 2.8 / 16, 1e-5);

  auto culvert = MakeForm7(p, LoadTexts("culvert"));
  EXPECT_EQ(culvert->windowTitle(), "下侧墙荷载输入框");
  EXPECT_EQ(culvert->Text("Label3"), "第2节点下侧墙荷载表");
  EXPECT_EQ(culvert->Text("Frame1"), "下侧墙荷载输入：");
}

TEST_F(Entry, LoadTableRefusesAPositionOffTheMemberAndStaysOpen) {
  Project p;
  p.Resize(1, 2);
  p.L1(1) = 6;
  p.J = 1;
  p.K = 1;
  auto f = MakeForm8(p);
  f->show();
  SetControlText(f.get(), "Text12", "3");
  SetControlText(f.get(), "Text13", "7");
  Click(f.get(), "Command1");
  ASSERT_EQ(ui.log().size(), 1u);
  EXPECT_EQ(ui.log()[0].text, "集中(二)的A超出构件范围，应在0至6米之间，请改正。");
  EXPECT_EQ(ui.log()[0].title, "出错窗口");
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(p.BP2(1), 0);  // nothing stored
  SetControlText(f.get(), "Text13", "2");
  Click(f.get(), "Command1");
  EXPECT_FALSE(f->isVisible());
  EXPECT_NEAR(p.MF(1, kRight), -8.0 / 3, 1e-5);

  // A span of zero takes no point load; an empty load box is no load, a 0 is one.
  p.L1(1) = 0;
  ui.ClearLog();
  auto g = MakeForm8(p);
  SetControlText(g.get(), "Text11", "2");
  Click(g.get(), "Command1");
  EXPECT_TRUE(ui.log().empty());
  auto h = MakeForm8(p);
  SetControlText(h.get(), "Text10", "0");
  Click(h.get(), "Command1");
  ASSERT_EQ(ui.Messages().size(), 1);
  EXPECT_EQ(ui.Messages()[0], "构件长度为0，不能输入集中(一)的p，请改正。");
}

TEST_F(Entry, CantileverTablesTitlesAndCheckMode) {
  Project p;
  p.Resize(1, 2);
  p.I = 2;
  p.L(2, kRight) = 2;
  p.RCQ(2) = 3;
  p.Mode = 1;
  auto f = MakeCantileverForm(p, Side::Right);
  EXPECT_EQ(f->objectName(), "Form9");
  EXPECT_EQ(f->windowTitle(), "右悬臂梁荷载选择窗口");
  EXPECT_EQ(f->Text("Label1"), "第2节点右悬臂梁荷载表");
  EXPECT_EQ(f->Text("Text1"), "3");
  Click(f.get(), "Command1");
  EXPECT_NEAR(p.MF(2, kRight), -6, 1e-6);
  p.I = 1;
  auto g = MakeCantileverForm(p, Side::Left);
  EXPECT_EQ(g->objectName(), "Form6");
  EXPECT_EQ(g->Text("Label1"), "第1节点左悬臂梁荷载表");
  EXPECT_EQ(g->Text("Command1"), " 确  定");
}

// ---------------------------------------------------------------- input walk

TEST_F(Entry, InputWalkOneStoreyTwoRowsAsksInOrder) {
  std::vector<QString> titles;
  ui.ExpectForm("Form1A", HeaderFill("甲", "1", "2", "0"))
      .AnswerInputs({"6", "3.6"})
      .AnswerMessage(platform::No, "所有立柱是否统一断面")
      .AnswerMessage(platform::No, "所有横梁是否统一断面")
      .AnswerInputs({"0.25", "0.5", "0.3", "0.4", "0.3", "0.45"})
      .ExpectForm("Form8", Confirm({{1, "2"}}, &titles, "Label6"))
      .AnswerMessage(platform::No, "立柱除了第一排外")
      .ExpectForm("Form7", Confirm({}, &titles))
      .ExpectForm("Form7", Confirm({{1, "1"}}, &titles));
  InputWalk(main, project);
  EXPECT_TRUE(ui.ScriptDone());
  const QStringList expected = {
      "form|Form1A",
      "input|请输入第 1 跨长(由左至右,单位:米) L1(1)=",
      "input|请输入第 1 层的高(由下至上,单位:米) H1(1)=",
      "message|所有立柱是否统一断面",
      "message|所有横梁是否统一断面",
      "input|输入第 1 节点的右梁断面的宽  (单位:米)   B2(1,右)=",
      "input|输入第 1 节点的右梁断面的高  (单位:米)   H2(1,右)=",
      "input|输入第 1 节点的下柱断面的宽  (单位:米)  B2(1,下)=",
      "input|输入第 1 节点的下柱断面的高  (单位:米)  H2(1,下)=",
      "input|输入第 2 节点的下柱断面的宽  (单位:米)  B2(2,下)=",
      "input|输入第 2 节点的下柱断面的高  (单位:米)  H2(2,下)=",
      "form|Form8",
      "message|立柱除了第一排外，其它的侧压力是否都为0",
      "form|Form7",
      "form|Form7",
      "message|柱和梁荷载资料已输完，注意存盘。",
  };
  EXPECT_EQ(Sequence(), expected);
  EXPECT_EQ(titles, (std::vector<QString>{"第1节点右梁荷载表", "第2节点下柱荷载表", "第1节点下柱荷载表"}));
  for (const auto& e : ui.log())
    if (e.kind == "input") {
      EXPECT_EQ(e.title, "输入框");
      EXPECT_EQ(e.x, 4200);
      EXPECT_EQ(e.y, 4200);
      EXPECT_EQ(e.defaultText, "0");
    }
  EXPECT_EQ(ui.log()[3].title, "询问框");
  EXPECT_EQ(ui.log()[3].buttons, platform::YesNo);
  EXPECT_EQ(project.KC, 7);
  EXPECT_EQ(project.KS, 7);
  EXPECT_EQ(project.B2(2, kLeft), 0.25f);  // copied from node 1's right beam
  EXPECT_EQ(project.H2(2, kLeft), 0.5f);
  EXPECT_EQ(project.H2(1, kLeft), 0);
  EXPECT_EQ(project.H2(2, kRight), 0);
  EXPECT_NEAR(project.MF(1, kRight), -6, 1e-5);
  EXPECT_NEAR(project.MFG(1), -3.6 * 3.6 / 12, 1e-5);
  EXPECT_TRUE(FileWritten());
  EXPECT_EQ(project.Rounds, 0);
  EXPECT_TRUE(main.Item("Data2")->isEnabled());
  EXPECT_TRUE(main.Item("mnuSave")->isEnabled());
}

TEST_F(Entry, InputWalkWithoutSideLoadsShowsOnlyTheFirstRow) {
  std::vector<QString> titles;
  ui.ExpectForm("Form1A", HeaderFill("乙", "2", "3", "0"))
      .AnswerInputs({"4", "4", "3", "3"})
      .AnswerMessage(platform::Yes)
      .AnswerMessage(platform::Yes)
      .AnswerInputs({"0.3", "0.4", "0.25", "0.5"});
  for (int i = 0; i < 4; ++i) ui.ExpectForm("Form8", Confirm({}));
  ui.AnswerMessage(platform::Yes, "立柱除了第一排外")
      .ExpectForm("Form7", Confirm({{1, "1"}}, &titles))
      .ExpectForm("Form7", Confirm({{1, "1"}}, &titles));
  InputWalk(main, project);
  EXPECT_TRUE(ui.ScriptDone());
  EXPECT_EQ(titles, (std::vector<QString>{"第4节点下柱荷载表", "第1节点下柱荷载表"}));
  EXPECT_EQ(project.B2(5, kDown), 0.3f);  // the uniform sections
  EXPECT_EQ(project.H2(2, kRight), 0.5f);
  EXPECT_EQ(project.H2(4, kUp), 0);
  EXPECT_NEAR(project.MF(4, kDown), 0.75, 1e-5);
  // The pages of the walk: the second showing on even rows in green, the notes.
  const QStringList all = AllPageText();
  EXPECT_TRUE(all.contains(" 选输第  4  节点下柱端的荷载组合资料"));
  EXPECT_TRUE(all.contains(" 选输第 2 节点右梁端的荷载组合资料"));
  EXPECT_TRUE(all.contains("注意1,荷载方向与图相反时,把q或P为负值"));
}

TEST_F(Entry, InputWalkOneColumnRowMarksCompoundColumnsAndRightCantilevers) {
  ui.ExpectForm("Form1A", HeaderFill("丙", "2", "1", "1"))
      .AnswerInputs({"3", "3"})
      .AnswerMessage(platform::Yes)
      .AnswerMessage(platform::No)
      .AnswerInputs({"0.3", "0.4"})
      .AnswerMessage(platform::No, "立柱除了第一排外")
      .AnswerInputs({"2", "0.25", "0.4", "1.5"})
      .ExpectForm("Form9", Confirm({{1, "2"}}));
  InputWalk(main, project);
  EXPECT_TRUE(ui.ScriptDone());
  for (const auto& e : ui.log()) EXPECT_NE(e.text, "Form8");
  EXPECT_TRUE(AllPageText().contains("    2,该柱为复式框架柱,柱高跨应"));
  EXPECT_TRUE(AllPageText().contains("     3 + 3 米"));
  EXPECT_EQ(project.L(2, kRight), 1.5f);
  EXPECT_NEAR(project.MF(2, kRight), -2 * 1.5 * 1.5 / 2, 1e-5);
  EXPECT_TRUE(FileWritten());
}

// Where each table is placed and in which colour its page is printed: the beams by the
// parity of their row, the columns by that of the node (or of the storey when only the first
// row has side loads), the cantilevers always at the same place in green. A table stands at
// its place, moved right only as far as it takes to leave the page's lines readable.
TEST_F(Entry, InputWalkPlacesTheTablesAndColoursTheirPages) {
  const QColor white(255, 255, 255), green(0, 255, 0);
  struct Shown {
    QString form;
    QPoint at;
  };
  std::vector<Shown> shown;
  // The page's lines on the screen, as they stand when a table opens.
  auto lines = [&] {
    std::vector<QRect> r;
    for (const auto& op : page.ops()) {
      if (op.kind == platform::OpKind::Clear) r.clear();
      if (op.kind != platform::OpKind::Text) continue;
      const QFontMetrics fm(op.font);
      const QPoint at = main.PageBox()->mapToGlobal(op.dev1.toPoint());
      r.push_back(QRect(at, QSize(fm.horizontalAdvance(op.text), fm.height())));
    }
    return r;
  };
  auto at = [&](Fill boxes) {
    return [&, boxes](QDialog* d) {
      shown.push_back({d->objectName(), d->pos()});
      for (const QRect& line : lines())
        EXPECT_FALSE(QRect(d->pos(), d->size()).intersects(line))
            << d->objectName().toStdString() << " covers a line of its page";
      Confirm(boxes)(d);
    };
  };
  auto where = [](double x, double y) { return QPoint(platform::Px(x), platform::Px(y)); };
  // The colour of each load page's first line, in order.
  auto pageColours = [&] {
    std::vector<QColor> c;
    for (const auto& op : page.ops())
      if (op.kind == platform::OpKind::Text && op.text.startsWith(" 选输第")) c.push_back(op.color);
    return c;
  };
  const struct {
    const char* what;
    const char *n, *p;
    bool sideLoads;
    std::vector<Shown> forms;
    std::vector<QColor> colours;
  } cases[] = {
      {"three rows, side loads on every column", "2", "3", true,
       {{"Form8", where(4500, 1000)}, {"Form8", where(5000, 200)},    // nodes 1, 2
        {"Form8", where(4500, 1000)}, {"Form8", where(5000, 200)},    // nodes 4, 5
        {"Form7", where(5500, 200)}, {"Form7", where(5500, 1000)},    // nodes 6, 5
        {"Form7", where(5500, 200)}, {"Form7", where(5500, 1000)},    // nodes 4, 3
        {"Form7", where(5500, 200)}, {"Form7", where(5500, 1000)},    // nodes 2, 1
        {"Form6", where(5000, 200)}, {"Form9", where(5000, 200)}},    // nodes 4, 6
       {white, green, white, green, white, green, white, green, white, green, green, green}},
      {"two rows, side loads on the first row only", "2", "2", false,
       {{"Form8", where(4500, 1000)}, {"Form8", where(4500, 1000)},   // nodes 1, 3
        {"Form7", where(5500, 200)}, {"Form7", where(5500, 1000)},    // node 3 (storey 2), node 1
        {"Form6", where(5000, 200)}, {"Form9", where(5000, 200)}},    // nodes 3, 4
       {white, white, white, green, green, green}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    shown.clear();
    page.clear();
    project = Project{};
    project.FilePath = folder.File(QStringLiteral("%1.Txt").arg(c.p)).toStdString();
    const bool three = QString(c.p) == "3";
    ui.ExpectForm("Form1A", HeaderFill("癸", c.n, c.p, "2"))
        .AnswerInputs(three ? QStringList{"4", "4", "3", "3"} : QStringList{"4", "3", "3"})
        .AnswerMessage(platform::Yes)
        .AnswerMessage(platform::Yes)
        .AnswerInputs({"0.3", "0.4", "0.25", "0.5"});
    for (int i = 0; i < (three ? 4 : 2); ++i) ui.ExpectForm("Form8", at({}));
    ui.AnswerMessage(c.sideLoads ? platform::No : platform::Yes, "立柱除了第一排外");
    for (int i = 0; i < (three ? 6 : 2); ++i) ui.ExpectForm("Form7", at({}));
    ui.AnswerInputs({three ? "4" : "3", "0.2", "0.35", "1.5"})
        .ExpectForm("Form6", at({}))
        .AnswerInputs({three ? "6" : "4", "0.2", "0.35", "1.2"})
        .ExpectForm("Form9", at({}));
    InputWalk(main, project);
    EXPECT_TRUE(ui.ScriptDone());
    ASSERT_EQ(shown.size(), c.forms.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i].form, c.forms[i].form) << i;
      EXPECT_EQ(shown[i].at.y(), c.forms[i].at.y()) << i << " " << shown[i].form.toStdString();
      EXPECT_GE(shown[i].at.x(), c.forms[i].at.x()) << i << " " << shown[i].form.toStdString();
    }
    EXPECT_EQ(pageColours(), c.colours);
  }
}

// Every line of the walk's pages is printed below the window's corner picture.
TEST_F(Entry, InputWalkPrintsItsPagesClearOfThePicture) {
  ui.ExpectForm("Form1A", HeaderFill("丁", "1", "2", "0"))
      .AnswerInputs({"5", "3.6"})
      .AnswerMessage(platform::No)
      .AnswerMessage(platform::Yes)
      .AnswerInputs({"0.25", "0.5", "0.3", "0.4", "0.3", "0.4"})
      .ExpectForm("Form8", Confirm({}))
      .AnswerMessage(platform::No)
      .ExpectForm("Form7", Confirm({}))
      .ExpectForm("Form7", Confirm({}));
  InputWalk(main, project);
  EXPECT_TRUE(ui.ScriptDone());
  const int pictureBottom = profile.background().height();
  int texts = 0;
  for (const auto& op : page.ops()) {
    if (op.kind != platform::OpKind::Text) continue;
    ++texts;
    EXPECT_GE(op.dev1.y(), pictureBottom) << op.text.toStdString();
  }
  EXPECT_GT(texts, 10);
}

TEST_F(Entry, InputWalkStoreyMoments) {
  ui.ExpectForm("Form1A", HeaderFill("丁", "2", "2", "0"))
      .AnswerInputs({"5", "3.6", "3.3"})
      .AnswerMessage(platform::Yes)
      .AnswerMessage(platform::Yes)
      .AnswerInputs({"0.3", "0.4", "0.25", "0.5"})
      .ExpectForm("Form8", Confirm({}))
      .ExpectForm("Form8", Confirm({}))
      .AnswerMessage(platform::No)
      .ExpectForm("Form7", Confirm({{6, "3"}, {7, "1.65"}}))  // node 4: XT = XB = 1.5
      .ExpectForm("Form7", Confirm({}))
      .ExpectForm("Form7", Confirm({{6, "4"}, {7, "1.8"}}))   // node 2: XT = XB = 2
      .ExpectForm("Form7", Confirm({}));
  InputWalk(main, project);
  EXPECT_TRUE(ui.ScriptDone());
  EXPECT_NEAR(project.XC(1), 3, 1e-6);
  EXPECT_NEAR(project.MS(2), 3.3, 1e-5);
  EXPECT_NEAR(project.MS(1), 12, 1e-5);
}

// A cantilever node on neither edge, or off the frame, is refused and asked again: what was
// typed before it is kept and the walk goes on.
TEST_F(Entry, InputWalkAsksAgainForACantileverOffTheEdges) {
  for (const char* node : {"5", "0", "7"}) {
    SCOPED_TRACE(node);
    project = Project{};
    project.FilePath = folder.File(QStringLiteral("c%1.Txt").arg(node)).toStdString();
    ui.ExpectForm("Form1A", HeaderFill("戊", "2", "3", "1"))
        .AnswerInputs({"4", "4", "3", "3"})
        .AnswerMessage(platform::Yes)
        .AnswerMessage(platform::Yes)
        .AnswerInputs({"0.3", "0.4", "0.25", "0.5"});
    for (int i = 0; i < 4; ++i) ui.ExpectForm("Form8", Confirm({}));
    ui.AnswerMessage(platform::Yes).ExpectForm("Form7", Confirm({})).ExpectForm("Form7", Confirm({}));
    ui.AnswerInput(node, "输入第1悬臂梁所在节点号  No=");
    ui.AnswerMessage(platform::Ok, "输入建悬臂梁所在节点,不能建悬臂梁，有错！.");
    ui.AnswerInput("6", "输入第1悬臂梁所在节点号  No=")
        .AnswerInputs({"0.25", "0.4", "1.5"})
        .ExpectForm("Form9", Confirm({{1, "2"}}));
    InputWalk(main, project);
    EXPECT_TRUE(ui.ScriptDone());
    EXPECT_TRUE(FileWritten());
    EXPECT_EQ(project.N, 2);
    EXPECT_EQ(project.No(1), 6);
    EXPECT_EQ(project.L(6, kRight), 1.5f);
  }
}

TEST_F(Entry, NonNumericAnswerIsAskedAgainAndCancelEndsTheWalk) {
  project.ProjectName = "旧";
  project.Rounds = 21;
  ui.ExpectForm("Form1A", HeaderFill("己", "1", "2", "0"))
      .AnswerInput("六米")
      .AnswerMessage(platform::Ok, "输入的不是数，请重新输入。")
      .AnswerInput("")
      .AnswerMessage(platform::Ok, "输入的不是数，请重新输入。")
      .AnswerInput("6")
      .CancelInput("H1(1)=");
  InputWalk(main, project);
  EXPECT_TRUE(ui.ScriptDone());
  const QStringList prompts = ui.Prompts();
  ASSERT_EQ(prompts.size(), 4);
  EXPECT_EQ(prompts[0], prompts[2]);
  EXPECT_FALSE(FileWritten());
  EXPECT_EQ(ui.Messages().value(ui.Messages().size() - 1), common::kWalkCancelled);
  EXPECT_EQ(ui.Messages().filter(common::kWalkCancelled).size(), 1);
  // The project is as it was, so the results of its last computation still belong to it.
  EXPECT_EQ(project.Rounds, 21);
  EXPECT_EQ(project.ProjectName, "旧");
  EXPECT_EQ(project.N, 0);
}

// Cancel in the header dialog, at once or after an OK that found a box empty, ends the
// walk: the chosen file and the project in memory stay as they were.
TEST_F(Entry, HeaderDialogCancelEndsTheWalkAndWritesNothing) {
  const QByteArray before = "\"旧\",1,2,0\r\n";
  auto cancel = [](QDialog* d) { Click(d, "Command2"); };
  for (bool retried : {false, true}) {
    SCOPED_TRACE(retried ? "after a retry" : "at once");
    {
      QFile f(QString::fromStdString(project.FilePath));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(before);
    }
    project.ProjectName = "旧";
    project.Rounds = 21;
    if (retried)
      ui.ExpectForm("Form1A", HeaderFill("", "", "2", "0"))
          .AnswerMessage(platform::Ok, "工程名称未输入")
          .AnswerMessage(platform::Ok, "框架层数未输入");
    ui.ExpectForm("Form1A", cancel);
    InputWalk(main, project);
    EXPECT_TRUE(ui.ScriptDone());
    EXPECT_TRUE(ui.Prompts().isEmpty());
    EXPECT_EQ(ui.Messages().value(ui.Messages().size() - 1), common::kWalkCancelled);
    EXPECT_EQ(ui.Messages().filter(common::kWalkCancelled).size(), 1);
    EXPECT_EQ(ReadAll(project.FilePath), before);
    EXPECT_EQ(project.ProjectName, "旧");
    EXPECT_EQ(project.Rounds, 21);
    ui.ClearLog();
  }
}

// ---------------------------------------------------------------- check walk

TEST_F(Entry, CheckWalkBeforeAnyProjectWritesNothing) {
  project.FilePath.clear();
  ui.AnswerMessage(platform::Ok, "还没有工程资料");
  CheckWalk(main, project);
  EXPECT_TRUE(ui.ScriptDone());
  EXPECT_EQ(ui.log().size(), 1u);
  EXPECT_EQ(ui.log()[0].title, "出错窗口");
}

// A project entered with uniform columns, a left cantilever at node 1 and loads on two
// columns, saved, then opened in a fresh run.
class CheckAfterOpen : public Entry {
 protected:
  void SetUp() override {
    Entry::SetUp();
    ui.ExpectForm("Form1A", HeaderFill("辛", "2", "2", "1"))
        .AnswerInputs({"5", "3", "3"})
        .AnswerMessage(platform::Yes)
        .AnswerMessage(platform::Yes)
        .AnswerInputs({"0.3", "0.4", "0.25", "0.5"})
        .ExpectForm("Form8", Confirm({{1, "2"}}))
        .ExpectForm("Form8", Confirm({}))
        .AnswerMessage(platform::Yes)
        .ExpectForm("Form7", Confirm({{1, "1.5"}}))
        .ExpectForm("Form7", Confirm({{1, "1.5"}}))
        .AnswerInputs({"1", "0.2", "0.35", "1.5"})
        .ExpectForm("Form6", Confirm({{5, "2"}, {6, "1"}}));
    InputWalk(main, project);
    ASSERT_TRUE(ui.ScriptDone());
    ASSERT_EQ(project.KC, 6);
    ui.ClearLog();
  }
};

TEST_F(CheckAfterOpen, AsksEverySectionAndColumnAndKeepsTheCantilever) {
  Project opened;
  std::string error;
  ASSERT_TRUE(OpenProject(project.FilePath, opened, &error)) << error;
  opened.KC = project.KC;  // what the same run remembers, forgotten by the check walk
  opened.KS = project.KS;
  opened.B2C = 0.7f;
  project = opened;
  std::vector<QString> titles;
  ui.ExpectForm("Form1A", [](QDialog* d) {
      EXPECT_TRUE(d->findChild<QLineEdit*>("Text2")->isReadOnly());
      Click(d, "Command1");
    })
      .AnswerInputs({"5", "3", "3"});
  // Sections, every one with its stored value as the default.
  ui.AnswerInputs({"0.3", "0.4", "0.25", "0.5", "0.3", "0.4"})  // node 1: up, right, down
      .AnswerInputs({"0.3", "0.4", "0.3", "0.4"})                 // node 2: up, down
      .AnswerInputs({"0.25", "0.5"})                              // node 3: right
      .ExpectForm("Form8", Confirm({}))
      .ExpectForm("Form8", Confirm({}));
  for (int i = 0; i < 4; ++i) ui.ExpectForm("Form7", Confirm({}, &titles));
  ui.AnswerInputs({"1", "0.2", "0.35", "1.5"}).ExpectForm("Form6", Confirm({}));
  CheckWalk(main, project);
  EXPECT_TRUE(ui.ScriptDone());
  EXPECT_EQ(titles, (std::vector<QString>{"第4节点下柱荷载表", "第3节点下柱荷载表",
                                          "第2节点下柱荷载表", "第1节点下柱荷载表"}));
  for (const auto& e : ui.log()) EXPECT_NE(e.kind + e.title, "message询问框") << e.text.toStdString();
  QStringList defaults;
  for (const auto& e : ui.log())
    if (e.kind == "input") defaults << e.defaultText;
  EXPECT_EQ(defaults, (QStringList{"5", "3", "3", "0.3", "0.4", "0.25", "0.5", "0.3", "0.4", "0.3",
                                   "0.4", "0.3", "0.4", "0.25", "0.5", "1", "0.2", "0.35", "1.5"}));
  const auto& log = ui.log();
  EXPECT_EQ(log[1].title, "校对框");
  EXPECT_EQ(log[1].text, "请校对第 1 跨长(由左至右,单位:米) L1(1)=");
  EXPECT_EQ(log[4].text, "校对第 1 节点的上柱断面的宽  (单位:米)  B2(1,上)=");
  EXPECT_EQ(log[6].text, "输入第 1 节点的右梁断面的宽  (单位:米)   B2(1,右)=");
  EXPECT_EQ(log[6].title, "输入框");
  EXPECT_EQ(project.B2(1, kLeft), 0.2f);  // the cantilever's section survived step 7
  EXPECT_EQ(project.H2(1, kLeft), 0.35f);
  EXPECT_EQ(ui.Messages().back(), "柱和梁荷载资料已校对完,可进行运算。");
}

TEST_F(CheckAfterOpen, SameRunUniformColumnsAreAskedAgainAndWrittenEverywhere) {
  project.H2(3, kDown) = 0.9f;  // a change made in between
  ui.ExpectForm("Form1A", Confirm({}, nullptr, "Label1"))
      .AnswerInputs({"5", "3", "3"})
      .AnswerInput("0.3", "请校对立柱统一断面的宽(单位:米)       柱断面宽=")
      .AnswerInput("0.45", "请校对立柱统一断面的高(单位:米)       柱断面高=")
      .AnswerInput("0.25", "请校对横梁统一断面的宽")
      .AnswerInput("0.5", "请校对横梁统一断面的高")
      .ExpectForm("Form8", Confirm({}))
      .ExpectForm("Form8", Confirm({}))
      .ExpectForm("Form7", Confirm({}))  // the side-load answer Yes still holds
      .ExpectForm("Form7", Confirm({}))
      .AnswerInputs({"1", "0.2", "0.35", "1.5"})
      .ExpectForm("Form6", Confirm({}));
  CheckWalk(main, project);
  EXPECT_TRUE(ui.ScriptDone());
  for (int k : {1, 2}) EXPECT_EQ(project.H2(k, kDown), 0.45f);
  for (int k : {3, 4}) EXPECT_EQ(project.H2(k, kDown), 0.45f);
  EXPECT_EQ(project.H2(1, kUp), 0.45f);
}

// Bad answers in the check walk's prompts: each is said and asked again until the stored value
// is given back, so the project in memory and on disk is as it was; a cancel anywhere ends the
// walk with nothing kept.
TEST_F(CheckAfterOpen, BadAnswersInItsPromptsLeaveTheProjectAsItWas) {
  const QString notANumber = "输入的不是数，请重新输入。";
  const QString cancel = "<cancel>";
  // Spans and storeys, the uniform column and beam sections, the cantilever's node, section
  // and length, each with the value it holds.
  const QStringList good = {"5", "3", "3", "0.3", "0.4", "0.25", "0.5", "1", "0.2", "0.35", "1.5"};
  const struct {
    int prompt;
    QStringList bad;
    QStringList said;
  } cases[] = {
      {0, {"", "五", "5米"}, {notANumber, notANumber, notANumber}},
      {1, {"1e39", "-1e39"}, {"超出", "超出"}},
      {3, {"3e38x"}, {notANumber}},
      {6, {"1e300"}, {"超出"}},
      {7, {"", "-1", "7", "40000", "一"}, {notANumber, "悬臂梁", "悬臂梁", notANumber, notANumber}},
      {10, {"1e39"}, {"超出"}},
      {2, {cancel}, {common::kWalkCancelled}},
      {9, {cancel}, {common::kWalkCancelled}},
  };
  const std::string file = ReadAll(project.FilePath).toStdString();
  const Project before = project;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prompt);
    project = before;
    ui.ClearLog();
    const bool cancelled = c.bad.contains(cancel);
    ui.ExpectForm("Form1A", Confirm({}, nullptr, "Label1"));
    for (int i = 0; i < good.size(); ++i) {
      if (i == c.prompt)
        for (const QString& a : c.bad) a == cancel ? ui.CancelInput() : ui.AnswerInput(a);
      if (i == c.prompt && cancelled) break;
      ui.AnswerInput(good[i]);
      if (i == 6) {
        ui.ExpectForm("Form8", Confirm({})).ExpectForm("Form8", Confirm({}));
        ui.ExpectForm("Form7", Confirm({})).ExpectForm("Form7", Confirm({}));
      }
    }
    if (!cancelled) ui.ExpectForm("Form6", Confirm({}));
    CheckWalk(main, project);
    EXPECT_TRUE(ui.ScriptDone());
    QStringList said = ui.Messages();
    if (!cancelled) said.removeLast();  // the walk's closing message
    ASSERT_EQ(said.size(), c.said.size()) << said.join("\n").toStdString();
    for (int i = 0; i < said.size(); ++i)
      EXPECT_TRUE(said[i].contains(c.said[i])) << said[i].toStdString() << " / " << c.said[i].toStdString();
    EXPECT_EQ(ProjectText(project), ProjectText(before));
    EXPECT_EQ(ReadAll(project.FilePath).toStdString(), file);
  }
}

// ---------------------------------------------------------------- end to end

// Confirms every prompt and table with what it shows.
class AcceptEverything : public platform::Ui {
 public:
  Answer Message(const QString& text, int, int, const QString&) override {
    messages << text;
    return platform::Ok;
  }
  std::optional<QString> Input(const QString&, const QString&, const QString& d, double,
                               double) override {
    return d;
  }
  std::optional<QString> OpenFile(const QString&, const QString&) override { return {}; }
  std::optional<QString> SaveFile(const QString&, const QString&) override { return {}; }
  bool PrinterSetup(int, int) override { return false; }
  std::optional<QFont> ChooseFont(const QFont&) override { return {}; }
  int ShowModal(QDialog* form) override {
    forms << form->objectName();
    if (Closes(form))
      form->reject();  // the window's close box: nothing stored
    else if (auto* ok = form->findChild<QPushButton*>("Command1"))
      ok->click();
    return form->result();
  }
  bool Closes(QDialog* form) const {
    if (close.contains(form->objectName())) return true;
    for (const auto* l : form->findChildren<QLabel*>())
      if (close.contains(l->text())) return true;
    return false;
  }
  QStringList messages, forms;
  QStringList close;  // forms closed without OK: by name, or one table by its title
};

// The example project file, opened and checked with every box confirmed as it stands:
// the left column's tables give back the stored fixed-end values and storey moments, and
// the file is written again byte for byte.
TEST_F(Entry, ExampleFileCheckedUnchangedIsWrittenBackTheSame) {
  const QString copy = folder.File("例一.Txt");
  ASSERT_TRUE(QFile::copy(QStringLiteral(TEST_DATA_DIR "/example.Txt"), copy));
  std::string error;
  ASSERT_TRUE(OpenProject(copy.toStdString(), project, &error)) << error;
  const QByteArray before = ReadAll(project.FilePath);
  AcceptEverything accept;
  platform::SetUi(&accept);
  CheckWalk(main, project);
  ui.Install();
  EXPECT_EQ(accept.forms.count("Form7"), 5);
  EXPECT_EQ(accept.messages.back(), "柱和梁荷载资料已校对完,可进行运算。");
  EXPECT_NEAR(project.MS(1), 3.672, 1e-6);
  EXPECT_NEAR(project.MS(2), 1.089, 1e-6);
  EXPECT_EQ(ReadAll(project.FilePath), before);
}

// What a walk entered for test frame `f`: its fixed-end values are the builder's (textbook
// formulas, or the exact values of a compound column of two sections), and computed from
// its file it gives the builder's results, which are the direct-stiffness solution.
// `opened` receives the project read back from the file.
void ExpectEnteredAsBuilt(const Project& project, const frametest::TestFrame& f, Project* opened) {
  using namespace frametest;
  const Project built = MakeProject(f);
  const int nodes = built.Nodes();
  for (int k = 1; k <= nodes; ++k)
    for (int d = 0; d < 4; ++d) {
      EXPECT_NEAR(project.MF(k, d), built.MF(k, d), 1e-4) << "MF " << k << "," << d;
      EXPECT_NEAR(project.QF(k, d), built.QF(k, d), 1e-4) << "QF " << k << "," << d;
      EXPECT_NEAR(project.M0(k, d), built.M0(k, d), 1e-4) << "M0 " << k << "," << d;
      EXPECT_EQ(project.KQ(k, d), built.KQ(k, d)) << "KQ " << k << "," << d;
    }
  for (int i = 1; i <= built.N; ++i) EXPECT_NEAR(project.MS(i), built.MS(i), 1e-4) << "MS " << i;
  for (int j = 1; j <= built.P; ++j) {
    EXPECT_NEAR(project.MFG(j), built.MFG(j), 1e-4) << "MFG " << j;
    EXPECT_NEAR(project.QFG(j), built.QFG(j), 1e-4) << "QFG " << j;
  }

  std::string error;
  ASSERT_TRUE(OpenProject(project.FilePath, *opened, &error)) << error;
  Project reference = built;
  Analysis a, b;
  ASSERT_TRUE(Analyse(*opened, a).ok);
  ASSERT_TRUE(Analyse(reference, b).ok);
  double scale = 0;
  for (int k = 1; k <= nodes; ++k)
    for (int d = 0; d < 4; ++d) scale = std::max(scale, double(std::fabs(reference.M(k, d))));
  for (int k = 1; k <= nodes; ++k)
    for (int d = 0; d < 4; ++d) {
      EXPECT_NEAR(opened->M(k, d), reference.M(k, d), 1e-4 * scale) << "M " << k << "," << d;
      EXPECT_NEAR(opened->MM(k, d), reference.MM(k, d), 1e-4 * scale) << "MM " << k << "," << d;
      EXPECT_NEAR(opened->Q(k, d), reference.Q(k, d), 1e-4 * scale) << "Q " << k << "," << d;
      EXPECT_NEAR(opened->NA(k, d), reference.NA(k, d), 1e-4 * scale) << "NA " << k << "," << d;
    }
  for (int j = 1; j <= built.P; ++j) {
    EXPECT_NEAR(opened->MG(j), reference.MG(j), 1e-4 * scale);
    EXPECT_NEAR(opened->VG(j), reference.VG(j), 1e-4 * scale);
  }
  ExpectMatchesReference(f);
}

// The start of an input walk of the help text's layout, up to the beam tables: the header,
// spans and heights, and the sections of its table with node 3's lower column `lowerPart`
// high (the lower part of the right column, compound through node 3).
ScriptedUi& ScriptHelpLayout(ScriptedUi& ui, const QString& name, const QString& cantilevers,
                             const QString& lowerPart) {
  return ui.ExpectForm("Form1A", HeaderFill(name, "2", "3", cantilevers))
      .AnswerInputs({"4.5", "4.5", "3.6", "3.3"})
      .AnswerMessage(platform::No, "所有立柱是否统一断面")
      .AnswerMessage(platform::No, "所有横梁是否统一断面")
      // Node 1 upper column, right beam, lower column; node 2 the same without a beam;
      // node 3 both parts of the compound column; the roof beams.
      .AnswerInputs({"0.4", "0.602", "0.4", "1.105", "0.4", "0.6"})
      .AnswerInputs({"0.4", "0.602", "0", "0", "0.4", "0.6"})
      .AnswerInputs({"0.4", "1.11", "0.4", lowerPart})
      .AnswerInputs({"0.4", "0.962", "0.4", "0.962"});
}

// The help text's example with a load of every kind on its members and a cantilever at
// each edge, entered through the input walk.
TEST_F(Entry, HelpExampleEnteredComputedAndCheckedUnchanged) {
  using namespace frametest;
  TestFrame f = HelpExample();
  f.beamLoads[1] = {Uniform(1.2, 4.5), Partial(0.8, 0, 1.5), Partial(0.6, 3.0, 4.5),
                    Triangle(0, 1.1, 4.5), Triangle(0.7, 0, 4.5), Moment(1.4, 1.2),
                    Point(2.0, 2.0), Point(1.5, 3.5)};
  f.beamLoads[4] = {Uniform(2.0, 4.5), Point(3.0, 1.5)};
  f.beamLoads[5] = {Point(-1.0, 4.0), Moment(-0.8, 3.0), Point(0.5, 0.5), Point(0.7, 4.5),
                    Point(1.1, 2.25)};
  f.columnLoads[1] = {Uniform(0.3, 3.6), Triangle(0, 0.4, 3.6), Triangle(0.2, 0, 3.6),
                      Moment(0.9, 1.0), Point(1.2, 2.0), Point(-0.5, 3.0), Point(0.4, 0.5)};
  f.columnLoads[2] = {Point(0.8, 1.2)};
  f.columnLoads[4] = {Uniform(0.3, 3.3), Moment(-0.6, 2.5)};
  f.columnLoads[6] = {Uniform(0.25, 6.9), Point(1.0, 5.0)};  // the compound column, from its foot
  Cantilever left;
  left.node = 4;
  left.left = true;
  left.length = 1.5;
  left.loads = {Uniform(0.5, 1.5), Partial(0.4, 0, 0.6), Triangle(0, 0.9, 1.5), Point(1.3, 1.5 - 1.0)};
  Cantilever right;
  right.node = 6;
  right.left = false;
  right.length = 1.2;
  right.loads = {Uniform(0.6, 1.2), Partial(0.3, 1.2 - 0.5, 1.2), Triangle(0.8, 0, 1.2), Point(0.9, 0.7)};
  f.cantilevers = {left, right};

  ScriptHelpLayout(ui, "例一", "2", "1.11")
      .ExpectForm("Form8", Confirm({{1, "1.2"}, {2, "0.8"}, {3, "1.5"}, {4, "0.6"}, {5, "1.5"},
                                    {6, "1.1"}, {7, "0.7"}, {8, "1.4"}, {9, "1.2"}, {10, "2"},
                                    {11, "2"}, {14, "1.5"}, {15, "3.5"}}))
      .ExpectForm("Form8", Confirm({}))
      .ExpectForm("Form8", Confirm({{1, "2"}, {18, "3"}, {19, "1.5"}}))
      .ExpectForm("Form8", Confirm({{8, "-0.8"}, {9, "3"}, {10, "-1"}, {11, "4"}, {12, "0.5"},
                                    {13, "0.5"}, {16, "0.7"}, {17, "4.5"}, {18, "1.1"}, {19, "2.25"}}))
      .AnswerMessage(platform::No, "立柱除了第一排外")
      .ExpectForm("Form7", Confirm({{1, "0.25"}, {6, "1"}, {7, "5"}}))   // node 6, compound
      .ExpectForm("Form7", Confirm({}))                                  // node 5
      .ExpectForm("Form7", Confirm({{1, "0.3"}, {4, "-0.6"}, {5, "2.5"}}))  // node 4
      .ExpectForm("Form7", Confirm({{8, "0.8"}, {9, "1.2"}}))            // node 2
      .ExpectForm("Form7", Confirm({{1, "0.3"}, {2, "0.4"}, {3, "0.2"}, {4, "0.9"}, {5, "1"},
                                    {6, "1.2"}, {7, "2"}, {8, "-0.5"}, {9, "3"}, {10, "0.4"},
                                    {11, "0.5"}}))                        // node 1
      .AnswerInputs({"4", "0.25", "0.4", "1.5"})
      .ExpectForm("Form6", Confirm({{1, "0.5"}, {2, "0.4"}, {3, "0.6"}, {4, "0.9"}, {5, "1.3"},
                                    {6, "1"}}))
      .AnswerInputs({"6", "0.25", "0.4", "1.2"})
      .ExpectForm("Form9", Confirm({{1, "0.6"}, {2, "0.3"}, {3, "0.5"}, {4, "0.8"}, {5, "0.9"},
                                    {6, "0.7"}}));
  InputWalk(main, project);
  ASSERT_TRUE(ui.ScriptDone());
  ASSERT_TRUE(FileWritten());

  Project opened;
  ExpectEnteredAsBuilt(project, f, &opened);

  // A check walk after Open that confirms everything unchanged writes the same file.
  const QByteArray written = ReadAll(project.FilePath);
  AcceptEverything accept;
  platform::SetUi(&accept);
  CheckWalk(main, opened);
  ui.Install();
  EXPECT_EQ(accept.forms.count("Form7"), 5);
  EXPECT_EQ(accept.messages.back(), "柱和梁荷载资料已校对完,可进行运算。");
  EXPECT_EQ(ReadAll(opened.FilePath), written);

  // Opened afresh, with every column table closed without OK: the storey moments are still
  // those of the stored column loads.
  Project again;
  std::string error;
  ASSERT_TRUE(OpenProject(project.FilePath, again, &error)) << error;
  AcceptEverything closing;
  closing.close = {"Form7"};
  platform::SetUi(&closing);
  CheckWalk(main, again);
  ui.Install();
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(again.MS(i), project.MS(i)) << "MS " << i;
  EXPECT_EQ(ReadAll(again.FilePath), written);
}

// The help text's layout with the right column's part below the pass-through node weaker
// than the part above, loads of every kind on that column, entered and computed: the table
// gives the fixed-end values of a member of two parts, and the results are exact.
TEST_F(Entry, CompoundColumnOfTwoSectionsEnteredAndComputed) {
  using namespace frametest;
  TestFrame f = HelpExample();
  f.name = "例二";
  f.column[3] = {0.4, 0.9};
  f.beamLoads[1] = {Uniform(1.2, 4.5)};
  f.beamLoads[4] = {Uniform(2.0, 4.5)};
  f.columnLoads[6] = {Uniform(0.25, 6.9), Triangle(0, 0.4, 6.9), Triangle(0.3, 0, 6.9),
                      Moment(0.8, 5.0), Point(1.0, 5.0), Point(0.6, 2.0), Point(-0.4, 3.6)};
  ScriptHelpLayout(ui, "例二", "0", "0.9")
      .ExpectForm("Form8", Confirm({{1, "1.2"}}))
      .ExpectForm("Form8", Confirm({}))
      .ExpectForm("Form8", Confirm({{1, "2"}}))
      .ExpectForm("Form8", Confirm({}))
      .AnswerMessage(platform::No, "立柱除了第一排外")
      .ExpectForm("Form7", Confirm({{1, "0.25"}, {2, "0.4"}, {3, "0.3"}, {4, "0.8"}, {5, "5"},
                                    {6, "1"}, {7, "5"}, {8, "0.6"}, {9, "2"}, {10, "-0.4"},
                                    {11, "3.6"}}))                       // node 6, compound
      .ExpectForm("Form7", Confirm({}))
      .ExpectForm("Form7", Confirm({{1, "0.3"}}))                       // node 4
      .ExpectForm("Form7", Confirm({}))
      .ExpectForm("Form7", Confirm({{1, "0.3"}}));                      // node 1
  f.columnLoads[1] = {Uniform(0.3, 3.6)};
  f.columnLoads[4] = {Uniform(0.3, 3.3)};
  InputWalk(main, project);
  ASSERT_TRUE(ui.ScriptDone());
  Project opened;
  ExpectEnteredAsBuilt(project, f, &opened);
}

// A frame with a loaded cantilever at each edge, loads on the beams and on both columns of
// row 1, entered and saved, then opened in a fresh run.
class CheckClosingTables : public Entry {
 protected:
  void SetUp() override {
    Entry::SetUp();
    ui.ExpectForm("Form1A", HeaderFill("壬", "2", "2", "2"))
        .AnswerInputs({"5", "3", "3"})
        .AnswerMessage(platform::Yes)
        .AnswerMessage(platform::Yes)
        .AnswerInputs({"0.3", "0.4", "0.25", "0.5"})
        .ExpectForm("Form8", Confirm({{1, "2"}}))
        .ExpectForm("Form8", Confirm({{10, "3"}, {11, "2"}}))
        .AnswerMessage(platform::No, "立柱除了第一排外")
        .ExpectForm("Form7", Confirm({{1, "0.5"}}))                        // node 4
        .ExpectForm("Form7", Confirm({{1, "1.5"}}))                        // node 3
        .ExpectForm("Form7", Confirm({}))                                  // node 2
        .ExpectForm("Form7", Confirm({{1, "1.5"}, {6, "2"}, {7, "1"}}))  // node 1
        .AnswerInputs({"1", "0.2", "0.35", "1.5"})
        .ExpectForm("Form6", Confirm({{1, "0.8"}, {5, "2"}, {6, "1"}}))
        .AnswerInputs({"4", "0.2", "0.35", "1.2"})
        .ExpectForm("Form9", Confirm({{1, "2"}, {2, "1"}, {3, "0.5"}, {5, "1"}, {6, "0.6"}}));
    InputWalk(main, project);
    ASSERT_TRUE(ui.ScriptDone());
    ASSERT_NE(project.MF(4, kRight), 0);
    ASSERT_NE(project.MFG(1), 0);
    ASSERT_TRUE(OpenProject(project.FilePath, opened, &error)) << error;
    stored = ReadAll(project.FilePath);
  }

  // A check walk of the opened project, every prompt and table confirmed as shown except
  // the tables in `close`; its file is written under `name`.
  Project Check(const QStringList& close, const QString& name) {
    Project p = opened;
    p.FilePath = folder.File(name).toStdString();
    AcceptEverything accept;
    accept.close = close;
    platform::SetUi(&accept);
    CheckWalk(main, p);
    ui.Install();
    EXPECT_EQ(accept.messages.back(), "柱和梁荷载资料已校对完,可进行运算。");
    return p;
  }

  static void ExpectSameLoads(const Project& a, const Project& b) {
    for (int k = 1; k <= a.Nodes(); ++k)
      for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(a.MF(k, d), b.MF(k, d)) << "MF " << k << "," << d;
        EXPECT_EQ(a.QF(k, d), b.QF(k, d)) << "QF " << k << "," << d;
        EXPECT_EQ(a.M0(k, d), b.M0(k, d)) << "M0 " << k << "," << d;
        EXPECT_EQ(a.KQ(k, d), b.KQ(k, d)) << "KQ " << k << "," << d;
      }
    for (int j = 1; j <= a.P; ++j) {
      EXPECT_EQ(a.MFG(j), b.MFG(j)) << "MFG " << j;
      EXPECT_EQ(a.QFG(j), b.QFG(j)) << "QFG " << j;
    }
    for (int i = 1; i <= a.N; ++i) EXPECT_EQ(a.MS(i), b.MS(i)) << "MS " << i;
  }

  static void ExpectSameResults(Project a, Project b) {
    Analysis x, y;
    ASSERT_TRUE(Analyse(a, x).ok);
    ASSERT_TRUE(Analyse(b, y).ok);
    for (int k = 1; k <= a.Nodes(); ++k)
      for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(a.M(k, d), b.M(k, d)) << "M " << k << "," << d;
        EXPECT_EQ(a.MM(k, d), b.MM(k, d)) << "MM " << k << "," << d;
        EXPECT_EQ(a.Q(k, d), b.Q(k, d)) << "Q " << k << "," << d;
        EXPECT_EQ(a.NA(k, d), b.NA(k, d)) << "NA " << k << "," << d;
      }
    for (int j = 1; j <= a.P; ++j) {
      EXPECT_EQ(a.MG(j), b.MG(j)) << "MG " << j;
      EXPECT_EQ(a.QG(j), b.QG(j)) << "QG " << j;
      EXPECT_EQ(a.VG(j), b.VG(j)) << "VG " << j;
    }
  }

  Project opened;
  QByteArray stored;
  std::string error;
};

// A table closed by its close box in the check walk leaves its member's loads as they are
// stored in its boxes: the right cantilever's, whose end the walk clears before the beam
// tables, and the ground column's, whose foundation values the column above it clears.
TEST_F(CheckClosingTables, ATableClosedWithoutOkKeepsItsMembersStoredLoads) {
  const Project confirmed = Check({}, "confirmed.Txt");
  ExpectSameLoads(confirmed, opened);
  EXPECT_EQ(ReadAll(confirmed.FilePath), stored);
  const struct {
    const char* what;
    QStringList close;
  } cases[] = {
      {"right cantilever", {"Form9"}},
      {"left cantilever", {"Form6"}},
      {"both cantilevers", {"Form6", "Form9"}},
      {"ground column after the column above it", {"第1节点下柱荷载表"}},
      {"beams", {"Form8"}},
      {"every table", {"Form6", "Form7", "Form8", "Form9"}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Project closed = Check(c.close, QStringLiteral("closed%1.Txt").arg(++n));
    ExpectSameLoads(closed, confirmed);
    EXPECT_EQ(closed.RCQ(4), 2);  // the boxes themselves stay
    EXPECT_EQ(closed.LCP(1), 2);
    EXPECT_TRUE(ReadAll(closed.FilePath) == stored) << "the file differs";
    ExpectSameResults(closed, confirmed);
  }
  ExpectSameResults(confirmed, opened);
}

}  // namespace
}  // namespace frame
