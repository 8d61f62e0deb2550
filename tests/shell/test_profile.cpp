// The shell test program's profile.
#include "tests/shell/test_profile.h"

#include <QImage>

namespace shell_test {

// Nine command names, in the same order as the command fields of the menus built in TestProfile.
const QStringList kCommands = {"mnuNew", "mnuOpen", "Input1", "Link",    "Print1",
                               "pic",    "mnuHelp", "pict",   "Quit"};

// Five entries: an empty line, the heading, one line of usage, another empty line and a line of
// nine spaces; TestProfile gives them to the help window as its text.
QStringList HelpLines() {
  return {"", "  测 试 程 序 说 明  ", "一：本程序只供外壳的测试。", "", QString(9, ' ')};
}

namespace {

// A 120 by 80 RGB32 image of one colour; the help and schematic windows get it through a lambda,
// so no image is built while the profile is filled in.
QImage Square(const QColor& colour) {
  QImage image(120, 80, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

}  // namespace

// Builds a new Profile on every call, so a test can take one part, such as .viewer, and change it
// without touching another test's copy.
shell::Profile TestProfile() {
  shell::Profile p;
  p.name = "shelltest";
  p.caption = "外壳测试";

  shell::TitleWindow t;
  t.caption = "标  题";
  t.width = 6000;
  t.height = 3000;
  t.controls = {{"Label1", platform::Kind::Label, "测 试 ", 600, 300, 4000, 600, "宋体", 24}};
  p.startup.title = t;
  p.startup.delay = 2;

  p.menus = {
      {"文件(&F)", "新建", "mnuNew", "mFile"},   {"文件(&F)", "打开", "mnuOpen", "mFile"},
      {"输入(&I)", "", "Input1"},               {"运算(&L)", "", "Link"},
      {"成果(&T)", "浏览成果", "Print1", "Text"}, {"成果(&T)", "成果图", "pic", "Text"},
      {"帮助(&H)", "说明", "mnuHelp", "Help"},   {"帮助(&H)", "示意图", "pict", "Help"},
      {"退出(&Q)", "", "Quit"},
  };
  p.toolbar = {
      {"New", "新建文件", "mnuNew"}, {"Open", "打开文件", "mnuOpen"}, {"Quit", "退出", "Quit"},
      {"Link", "运算", "Link"},      {"Print", "浏览成果", "Print1"}, {"mnuHelp", "帮助", "mnuHelp"},
  };
  // Four of the nine commands; only New, Open, Help, Schematic and Quit are not in this list.
  p.disabledAtLoad = {"Input1", "Link", "Print1", "pic"};
  p.text1Left = 15000;
  p.scaleWidth = 0.148;
  p.scaleHeight = 0.154;
  // Print1 uses the shell's shared kNotComputed text, while pic has its own message.
  p.guards = {{"Print1", shell::kNotComputed}, {"pic", "没有成果图。"}};

  p.viewer.caption = "测试浏览窗";
  // Each page pairs a menu item for browsing with one for printing, then a caption and a file
  // name; the viewer tests find these files whatever their letter case.
  p.viewer.pages = {{"Lone", "Pone", "第一页", "QX-1a.OUT"}, {"Ltwo", "Ptwo", "第二页", "QX-1b.OUT"}};

  p.help.fileName = "帮助.tx";
  // Differs from fileName only in the letter case of its extension.
  p.help.readName = "帮助.TX";
  p.help.text = HelpLines();
  p.help.images = {{"Image1", 7920, 0, 3960, 5340, [] { return Square(Qt::cyan); }}};

  shell::SchematicProfile s;
  s.caption = "示意图";
  s.images = {{"Image1", 240, 0, 6105, 3390, [] { return Square(Qt::yellow); }}};
  p.schematic = s;
  return p;
}

}  // namespace shell_test
