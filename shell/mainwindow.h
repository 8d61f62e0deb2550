// The main window Form1, the hub of every program: menu bar and toolbar built from the
// program's profile, dispatch of toolbar keys to menu handlers, results guards, Quit.
#pragma once
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "platform/canvas.h"
#include "shell/helpwindow.h"
#include "shell/profile.h"
#include "shell/viewer.h"

class QAction;
class QPlainTextEdit;
class QToolBar;

namespace shell {

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Builds the window from the profile and runs its Load: placed at the screen's top-left
  // corner, sized to the screen, the profile's items disabled. Not yet shown. It is the
  // program's main window from then on (platform::SetMainWindow).
  explicit MainWindow(const Profile& profile, QWidget* parent = nullptr);
  ~MainWindow() override;

  const Profile& profile() const { return profile_; }

  // The Click of a menu item or top-menu command, by its name ("mnuNew", "Input1", "Link").
  // A later registration replaces the earlier one. An item without a handler does nothing.
  void SetHandler(const QString& itemName, std::function<void()> fn);
  bool HasHandler(const QString& itemName) const;
  // Runs the handler of that item as a click on it would (nothing when there is none),
  // behind the command barrier: what the handler throws is said under "出错窗口".
  void Run(const QString& itemName);

  // A menu item, top-menu command or named top menu ("mFile") by name (objectName = name),
  // nullptr if none.
  QAction* Item(const QString& name) const;
  // Enables or disables the named items.
  void Enable(const QStringList& names, bool on);

  // The ButtonClick of Toolbar1: the key is compared exactly, letter case included, with the
  // profile's keys in their order; the first match runs its handler whatever the menu's
  // state. A key that matches none does nothing.
  void Dispatch(const QString& toolbarKey);
  QToolBar* Toolbar() const { return toolbar_; }

  // The results guard of an item: when ok, true; otherwise the item's message (from the
  // profile) under "出错窗口" with the warning icon and OK, and false.
  bool Guard(const QString& itemName, bool ok) const;
  // The message that guard shows (the profile's, else kNotComputed).
  QString GuardMessage(const QString& itemName) const;
  // Registers a guarded results command: `ready` is asked at each click; `show` runs only
  // when it holds.
  void SetGuarded(const QString& itemName, std::function<bool()> ready, std::function<void()> show);

  // Child windows, shown modeless; created on first use, brought forward when loaded.
  void ShowViewer();
  void ShowHelp();
  void ShowSchematic();
  ReportViewer* Viewer() const { return viewer_; }
  HelpWindow* Help() const { return help_; }
  SchematicWindow* Schematic() const { return schematic_; }

  // Shows Form1 again and brings it forward (what the exits of child windows do).
  void ShowMain();

  // The client area below the toolbar, where walks print lines of text. Redrawn by itself.
  platform::Canvas& Page() { return *page_; }
  platform::PictureBox* PageBox() const { return pageBox_; }

  // What Quit does: ends the process at once. Tests replace it.
  static void SetQuitAction(std::function<void()> fn);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void BuildMenus();
  void BuildToolbar();
  void Load();
  void PlaceHiddenBox();

  Profile profile_;
  QHash<QString, QAction*> items_;
  QHash<QString, std::function<void()>> handlers_;
  QToolBar* toolbar_ = nullptr;
  QPlainTextEdit* text1_ = nullptr;
  platform::PictureBox* pageBox_ = nullptr;
  std::unique_ptr<platform::WindowSurface> surface_;
  std::unique_ptr<platform::Canvas> page_;
  QPointer<ReportViewer> viewer_;
  QPointer<HelpWindow> help_;
  QPointer<SchematicWindow> schematic_;
};

}  // namespace shell
