// The result-drawing window every program's sheets share: its menus come from a table of rows,
// each row drawing one sheet on the window or the printer, setting up the printer or exiting.
#pragma once
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "common/drawlist.h"
#include "platform/canvas.h"
#include "platform/form.h"
#include "shell/profile.h"

namespace shell {

class MainWindow;

// Builds one sheet from the program's data as it stands at the click, for a target.
using SheetBuilder = std::function<draw::Sheet(draw::Target)>;

// What a menu item of the sheet window runs.
enum class SheetAction {
  Sheet,         // builds the row's sheet and draws it on its target
  PrinterSetup,  // the printer set-up, with the window's paper advice first when it has one
  Exit           // unloads the window and shows the main window again
};

// One menu item. Rows under one top caption form one menu, in table order; a row with no item
// caption is a command on the menu bar itself.
struct SheetRow {
  QString top;      // the top menu's caption ("浏 览")
  QString topName;  // the top menu's control name ("Comm3"); empty when it has none
  QString item;     // the item's caption ("浏览荷载草图"); empty: the top menu runs the row
  QString name;     // the control name of the item (or of the top menu when item is empty)
  SheetAction action = SheetAction::Sheet;
  SheetBuilder build;                           // Sheet: the sheet's builder
  draw::Target target = draw::Target::Window;  // Sheet: where it is drawn
  bool clearFirst = false;  // Sheet: the window is cleared first (also before a printed sheet);
                            // otherwise a window sheet draws over what the window shows and a
                            // printed one leaves the window as it is
};

// Rows by what they run.
SheetRow SheetItem(const QString& top, const QString& topName, const QString& item,
                   const QString& name, SheetBuilder build, draw::Target target,
                   bool clearFirst = false);
SheetRow SetupItem(const QString& top, const QString& topName, const QString& item,
                   const QString& name);
SheetRow ExitItem(const QString& top, const QString& topName, const QString& item,
                  const QString& name);

// One program's sheet window.
struct SheetWindowProfile {
  QString objectName = "Form13";
  QString caption;
  double width = 9030, height = 6675;  // design size, twips (Load replaces it)
  // Load: at the screen's top-left corner, screen width × widthFactor wide and screen
  // height × heightFactor high.
  double widthFactor = 1.0, heightFactor = 1 / 1.1;
  std::vector<SheetRow> rows;
  // The program's results flag, asked again at every sheet command (the window is modeless:
  // the data may have changed under it); when it does not hold the command is refused with
  // `notReady` under "出错窗口". No predicate: always ready.
  std::function<bool()> ready;
  QString notReady = kNotComputed;
  QString paperAdvice;  // shown before the printer dialog (OK, no title) when not empty
  PrinterSetupTexts setup;
};

class SheetWindow : public platform::Form {
  Q_OBJECT
 public:
  // Builds the menus from the rows and runs Load. `showMain` runs when the window is unloaded
  // (its exit item or its close button). Deletes itself when closed.
  SheetWindow(SheetWindowProfile profile, std::function<void()> showMain = {},
              QWidget* parent = nullptr);
  ~SheetWindow() override;

  // Runs row i as its menu item does, behind the command barrier (shell/command.h).
  void Run(int row);

  // The window's drawing area: it keeps its picture while covered, until a sheet clears it.
  platform::PictureBox* Box() const { return DrawingArea(); }
  platform::Canvas& WindowCanvas() { return *canvas_; }
  const SheetWindowProfile& profile() const { return profile_; }

 private:
  void AddRow(int i);
  void DrawSheet(const SheetRow& row);
  bool Print(const std::vector<draw::Step>& steps);
  bool Ready() const;
  void PrinterSetup() const;

  SheetWindowProfile profile_;
  std::function<void()> showMain_;
  std::unique_ptr<platform::WindowSurface> surface_;
  std::unique_ptr<platform::Canvas> canvas_;
};

// Shows a program's sheet window in front of its main window: made from `make()` on first use
// (kept in `window` while it lives), its exit bringing the main window forward again. The
// program's own results guard decides beforehand whether the window may open at all.
SheetWindow* ShowSheetWindow(MainWindow& main, QPointer<SheetWindow>& window,
                             const std::function<SheetWindowProfile()>& make);

}  // namespace shell
