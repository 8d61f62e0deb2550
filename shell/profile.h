// One program's values for the shared shell: captions, start-up, menus, toolbar, results
// guards, report viewer pages, help and schematic windows. Each program fills one in its folder.
#pragma once
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "common/messages.h"
#include "platform/form.h"

namespace shell {

class ReportViewer;

// A picture the program draws on demand (toolbar icons, backgrounds, sketches).
using Picture = std::function<QImage()>;

// What becomes of the title window once the main window is up.
enum class TitleAfter {
  Stays,              // left loaded behind the main window
  UnloadBeforeMain,   // unloaded after the wait, before Form1 is shown
  UnloadAfterMain     // unloaded right after Form1 is shown
};

// How the title window's Load sizes it.
enum class TitleSize {
  Screen,   // screen width × widthFactor, screen height × heightFactor
  Designed  // keeps its design size
};

// The title window shown while the program starts.
struct TitleWindow {
  QString objectName = "Form4";
  QString caption;
  double width = 0, height = 0;           // design size, twips
  QColor back = Qt::white;
  std::vector<platform::Control> controls;
  // Its Load: placed at (left, top) twips and sized as `size` says.
  double left = 100, top = 100;
  TitleSize size = TitleSize::Screen;
  double widthFactor = 1.0, heightFactor = 0.9;
  // What else the program's Load does to the window once it is placed (dress its labels).
  std::function<void(platform::Form&)> load;
};

struct Startup {
  std::optional<TitleWindow> title;  // none: Form1 is the start-up window
  float delay = 0;                   // seconds
  TitleAfter after = TitleAfter::Stays;
};

// A row of the main menu bar. An empty item caption makes the top menu itself a command
// named `name`; otherwise `name` is the item under the top menu.
struct MenuRow {
  QString top;
  QString item;
  QString name;
  QString topName = {};  // the top menu's own name ("mFile"), where it has one
};

// A toolbar button: its key, tool tip, the menu handler it runs and its picture (one of the
// shell's toolbar pictures, shell/toolpictures.h; empty: the picture named like the key).
struct ToolRow {
  QString key;
  QString tip;
  QString handler;
  QString picture = {};
};

// A results command that opens its window only when the program's test holds.
struct ResultsGuard {
  QString item;     // "Print1", "pic"
  QString message;  // shown under "出错窗口" otherwise
};

// One page of the report viewer.
struct ViewerPage {
  QString browse;    // menu item that shows the page ("Lone")
  QString print;     // menu item that shows and prints it ("Pone")
  QString caption;   // caption of both items ("第一页")
  QString fileName;  // the page file in the program folder ("QX-1a.OUT")
};

// The printer set-up command: the paper advice it shows first (none when empty), then the
// answers after the printer dialog.
struct PrinterSetupTexts {
  QString advice = {};
  QString done = "已设置,可指定打印页,进行打印.";
  QString failed = "设置有错.";
};

// The report viewer (Form10 in the frame program).
struct ViewerProfile {
  QString objectName = "Form10";
  QString caption;
  double width = 7620, height = 6105;  // design size, twips
  QString browseTop = "浏 览";
  QString printTop = "打 印";
  QString exitCaption = "退 出";
  QString exitName = "Exit";
  QString setupCaption = "设置打印机";
  QString setupName = "Comman1C";
  PrinterSetupTexts setup;
  std::vector<ViewerPage> pages;
  QString printFont = "宋体";
  double printSize = 12;  // 0: the printer keeps the size it has
  // A program with commands of its own on the viewer adds them here (called at Load).
  std::function<void(ReportViewer&)> extend;
};

// An image control and its picture, placed in twips.
struct ImagePlace {
  QString name;
  double left, top, width, height;
  Picture picture;
};


// The help window (Form3 in the frame program): writes the usage text to its file in the
// program folder every time it opens and shows the file in a read-only box.
struct HelpProfile {
  QString objectName = "Form3";
  QString caption = "Form3";
  double width = 11850, height = 6570;  // design size, twips
  QString font = "宋体";
  double fontSize = 10.5;
  QString fileName;      // the name written
  QString readName;      // the name read back (the same file whatever the letter case)
  QStringList text;      // the usage text, one entry per line
  bool locked = true;    // the box cannot be typed into
  double textWidthFactor = 1.3 / 1.95;  // of the window's inner width
  double textHeightFactor = 1;          // of the window's inner height
  double heightFactor = 1 / 1.1;        // window height × screen height
  // The pictures beside the text, at their design places.
  std::vector<ImagePlace> images = {{"Image1", 7920, 0, 3960, 5340, {}}};
  // Menus: print the text (or, where printsPictures is set, the pictures as the schematic
  // window's print does), close the window.
  bool printsPictures = false;
  QString printCaption = "打印";
  QString printName = "comm2";
  // A second print menu that prints the pictures, where the window has one (none: empty).
  QString picturesCaption = {};
  QString picturesName = {};
  QString exitCaption = "退 出";
  QString exitName = "Comm3";
  QString printFont = "宋体";
  double printSize = 0;  // 0: the printer keeps the size it has
};

// The schematic window (Form2 in the frame program): shows and prints a picture.
struct SchematicProfile {
  QString objectName = "Form2";
  QString caption;
  double width = 7470, height = 3240;   // design size, twips
  QColor back = Qt::white;
  std::vector<ImagePlace> images = {{"Image1", 240, 0, 6105, 3390, {}}};
  QString printCaption = "打印";
  double printLeft = 6240, printTop = 360;
  QString exitCaption = "退出";
  double exitLeft = 6240, exitTop = 1320;
  double buttonWidth = 735, buttonHeight = 375;
};

struct Profile {
  QString name;           // the program's name ("frame"), the default message title
  QString caption;        // Form1's caption
  // false: Form1's title bar has a close button only, no minimise or maximise button. It stays
  // an ordinary window with its taskbar entry: a tool window has none on a Linux desktop and is
  // easily lost behind the others.
  bool minMaxButtons = true;
  Startup startup;

  // Form1
  std::vector<MenuRow> menus;
  std::vector<ToolRow> toolbar;  // dispatch order
  double toolbarHeight = 435;    // twips
  Picture background;            // drawn in a corner of the client area below the toolbar
  Qt::Alignment backgroundCorner = Qt::AlignLeft | Qt::AlignTop;
  QStringList disabledAtLoad;    // in this order
  std::optional<double> text1Left;  // the hidden box's Left in Form1's scale; none: no box
  double scaleWidth = 1, scaleHeight = 1;  // Form1's user scale at its design size
  std::vector<ResultsGuard> guards;

  // Child windows and where Form1 places them (twips).
  ViewerProfile viewer;
  HelpProfile help;
  QString helpCommand = "mnuHelp";
  QPointF helpAt{0, 300};
  std::optional<SchematicProfile> schematic;
  QString schematicCommand = "pict";
  QPointF schematicAt{2500, 500};
};

// The File menu's 新建, 打开, 保存 and 另存为 (mnuNew, mnuOpen, mnuSave, mnuSaveAs) under
// "文件(&F)" (mFile), as the programs have them; each adds its own menus after them.
inline std::vector<MenuRow> FileMenuRows() {
  const QString file = "文件(&F)";
  return {{file, "新建", "mnuNew", "mFile"},
          {file, "打开", "mnuOpen", "mFile"},
          {file, "保存", "mnuSave", "mFile"},
          {file, "另存为", "mnuSaveAs", "mFile"}};
}

// The toolbar's first four buttons where a program has them: New, Open, Save and Quit.
inline std::vector<ToolRow> FileToolRows() {
  return {{"New", "新建文件", "mnuNew"},
          {"Open", "打开文件", "mnuOpen"},
          {"Save", "保存文件", "mnuSave"},
          {"Quit", "退出", "Quit"}};
}

// The shared messages the shell uses.
using common::kNotComputed;
using common::kNotOpened;

}  // namespace shell
