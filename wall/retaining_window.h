// What the main windows of the two wall programs share: the start of their profiles, the text
// box under the toolbar, the toolbar pictures, the help window, the file steps with their
// messages and the drawing window.
#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "shell/mainwindow.h"
#include "shell/profile.h"
#include "shell/sheetwindow.h"
#include "wall/wall_data.h"
#include "wall/wall_file.h"
#include "wall/wall_geometry.h"

class QMenu;
class QPlainTextEdit;

namespace wall {

// The help window of a wall program: its own usage text written to "Tt-1.Txt" in the program
// folder each time it opens, shown editable at the whole screen, printed in "宋体" 12 pt.
shell::HelpProfile WallHelpProfile(WallProgram program, const QString& objectName);

// The start of a wall program's profile, what both programs show alike: `name` and `caption`,
// a main window without minimise and maximise buttons, the file menu's 新建, 打开, 保存 and 另存为, the toolbar pictures, the results window's
// printing items ("打 印", its set-up, "宋体" 12 pt) and the help window `helpObject`, opened
// by the menu "Help" at the top-left corner. The program adds its own menus, toolbar, guards
// and results pages.
shell::Profile WallProfile(WallProgram program, const QString& name, const QString& caption,
                           const QString& helpObject);

// Help (menu "Help"): shows the help window; its box takes 0.9 of the window's height, and
// when the help file could not be written or read back (missing, or another program's older
// text) the window opens on the program's own text directly.
void ShowWallHelp(shell::MainWindow& main, WallProgram program);

// The main window's Text1: a white box with both scroll bars under the toolbar, filling the
// window (its height kept when the window is lower than the toolbar). Typing sets `changed`.
class MainTextBox : public QObject {
  Q_OBJECT
 public:
  explicit MainTextBox(shell::MainWindow* main);
  QPlainTextEdit* Box() const { return box_; }
  bool Changed() const { return changed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place();
  QWidget* area_;  // the main window's page box
  QPlainTextEdit* box_ = nullptr;
  bool changed_ = false;
};

// A top menu of the main window by its name ("Text"), nullptr when none.
QMenu* TopMenu(shell::MainWindow* main, const QString& name);

// A core outcome's message, said as an error (platform::ShowError) when it failed.
void SayOutcome(const WallOutcome& outcome);

// Writes the project file of the program to `path`; a failure is said under "出错窗口".
bool WriteProject(WallProgram program, const std::string& path, const WallData& data);

// Reads a project file into the block only when the whole file read cleanly; a failure is said
// (naming the line) and the block is left as it was.
bool ReadProject(WallProgram program, const std::string& path, WallData& data);

// Open: asks for a file with `filter` and reads it; on a clean read the block takes the file as
// its project (FileOK = 1, RunOK = 0) and true is returned. A cancelled dialog changes nothing.
bool OpenProject(WallProgram program, const QString& filter, WallData& data);

// Save under a name chosen with `filter`: the file written becomes the project's file. A
// cancelled dialog or a failed write (said) keeps the old name.
void SaveProjectAs(WallProgram program, const QString& filter, WallData& data);

// Builds the section drawing of the current wall data for a target.
using DrawingMaker = std::function<WallDrawing(draw::Target)>;

// The drawing menu "Pic": refused (guard "Pic") until a computation has run; otherwise the
// drawing window Form3 with `caption`, made once, is shown in front: "浏 览" draws the section
// on the window over what it shows, "打印成果图" prints it on one page, "设置打印属性" sets up
// the printer and "退 出" closes it and shows the main window again. Each drawing is refused
// with the guard's message once the data are no longer computed.
void ShowWallDrawing(shell::MainWindow* main, const WallData& data,
                     QPointer<shell::SheetWindow>& drawing, const QString& caption,
                     DrawingMaker maker);

}  // namespace wall
