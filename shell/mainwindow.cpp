// The main window Form1: menus and toolbar from the profile, dispatch, guards, child windows.
#include "shell/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QToolBar>
#include <algorithm>

#include "platform/twips.h"
#include "platform/ui.h"
#include "shell/command.h"
#include "shell/helpwindow.h"
#include "shell/toolpictures.h"
#include "shell/viewer.h"

namespace shell {

namespace {

std::function<void()>& QuitAction() {
  // The function-local static is built on first use. By default it ends the event loop with exit
  // code 0.
  static std::function<void()> quit = [] { QCoreApplication::exit(0); };
  return quit;
}

}  // namespace

void MainWindow::SetQuitAction(std::function<void()> fn) {
  // An empty function puts back the default exit, so the quit action is never empty.
  QuitAction() = fn ? std::move(fn) : [] { QCoreApplication::exit(0); };
}

MainWindow::MainWindow(const Profile& profile, QWidget* parent)
    : QMainWindow(parent), profile_(profile) {
  setObjectName("Form1");
  setWindowTitle(profile_.caption);
  // Without min/max buttons, the title bar keeps only its title, system menu and close button.
  if (!profile_.minMaxButtons)
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  pageBox_ = new platform::PictureBox(this);
  pageBox_->setObjectName("Page");
  pageBox_->SetBackColor(Qt::white);
  if (profile_.background) pageBox_->SetBackground(profile_.background(), profile_.backgroundCorner);
  setCentralWidget(pageBox_);
  // The surface and the canvas draw on the page box. The window owns both through unique_ptr,
  // which destroys the canvas before the surface.
  surface_ = std::make_unique<platform::WindowSurface>(pageBox_);
  page_ = std::make_unique<platform::Canvas>(surface_.get());

  // Text1 is built only when the profile gives its left position. It is read-only, takes no focus,
  // and PlaceHiddenBox keeps it out of sight.
  if (profile_.text1Left) {
    text1_ = new QPlainTextEdit(pageBox_);
    text1_->setObjectName("Text1");
    text1_->setReadOnly(true);
    text1_->setFocusPolicy(Qt::NoFocus);
  }

  BuildMenus();
  BuildToolbar();

  SetHandler(profile_.helpCommand, [this] { ShowHelp(); });
  if (profile_.schematic) SetHandler(profile_.schematicCommand, [this] { ShowSchematic(); });
  // The Quit handler looks up QuitAction each time it runs, so a SetQuitAction call made after
  // construction still takes effect.
  SetHandler("Quit", [] { QuitAction()(); });

  Load();
  // From here on, DialogParent can fall back to this window while none of the program's windows is
  // active.
  platform::SetMainWindow(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildMenus() {
  // Menus are keyed by their top caption. Rows with the same top share one menu, created at that
  // top's first row, which also supplies the topName.
  QHash<QString, QMenu*> tops;
  for (const MenuRow& row : profile_.menus) {
    QAction* action = nullptr;
    // A row with an empty item puts the action directly on the menu bar.
    if (row.item.isEmpty()) {
      action = menuBar()->addAction(row.top);
    } else {
      QMenu*& menu = tops[row.top];
      if (menu == nullptr) {
        menu = menuBar()->addMenu(row.top);
        if (!row.topName.isEmpty()) {
          menu->setObjectName(row.topName);
          menu->menuAction()->setObjectName(row.topName);
          // Registering the top's menu action under topName lets Enable switch off the whole menu.
          items_.insert(row.topName, menu->menuAction());
        }
      }
      action = menu->addAction(row.item);
    }
    action->setObjectName(row.name);
    // QHash::insert replaces an existing key, so when two rows share a name, Item returns the
    // later row's action.
    items_.insert(row.name, action);
    const QString name = row.name;
    // The handler is looked up in Run at click time, so it may be set after the menus are built.
    // An item with no handler does nothing.
    connect(action, &QAction::triggered, this, [this, name] { Run(name); });
  }
}

void MainWindow::BuildToolbar() {
  toolbar_ = addToolBar(QString());
  toolbar_->setObjectName("Toolbar1");
  toolbar_->setMovable(false);
  toolbar_->setFloatable(false);
  toolbar_->setIconSize(QSize(17, 17));
  toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  toolbar_->setContextMenuPolicy(Qt::PreventContextMenu);
  toolbar_->setMinimumHeight(platform::Px(profile_.toolbarHeight));
  for (const ToolRow& row : profile_.toolbar) {
    QAction* button = toolbar_->addAction(row.tip);
    button->setObjectName("Toolbar1_" + row.key);
    button->setToolTip(row.tip);
    button->setData(row.key);
    // A row without a picture uses its key as the picture's name.
    const QString picture = row.picture.isEmpty() ? row.key : row.picture;
    button->setIcon(QIcon(QPixmap::fromImage(ToolPicture(picture))));
    const QString key = row.key;
    connect(button, &QAction::triggered, this, [this, key] { Dispatch(key); });
  }
}

// Load: the whole screen, and the items that need a project switched off.
void MainWindow::Load() {
  platform::MoveTwips(this, 0, 0);
  const QSize screen = platform::ScreenTwips();
  platform::ResizeTwips(this, screen.width(), screen.height());
  // Only the items that exist are switched off; Enable skips unknown names.
  Enable(profile_.disabledAtLoad, false);
}

// The hidden box stays beyond the right edge whatever the window's size.
void MainWindow::PlaceHiddenBox() {
  if (text1_ == nullptr || !profile_.text1Left) return;
  const int w = pageBox_->width();
  // text1Left is taken relative to scaleWidth, and the max keeps a zero scaleWidth from dividing
  // by zero. For example, with text1Left 12000, scaleWidth 10000 and a box 800 px wide, left is
  // 960. A ratio of 0.5 would give 400, which the clamp raises to 801, just past the right edge.
  const double left = *profile_.text1Left / std::max(profile_.scaleWidth, 1e-9) * w;
  const int x = static_cast<int>(std::clamp(left, static_cast<double>(w + 1), 1.0e6));
  const int h = pageBox_->height();  // the client area already lies below the toolbar
  // The box is half the page box wide, at least 1 px.
  text1_->setGeometry(x, 0, std::max(w / 2, 1), h > 0 ? h : text1_->height());
}

void MainWindow::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  PlaceHiddenBox();
}

void MainWindow::SetHandler(const QString& itemName, std::function<void()> fn) {
  // An empty function removes the handler, so the item does nothing afterwards.
  if (fn) {
    handlers_.insert(itemName, std::move(fn));
  } else {
    handlers_.remove(itemName);
  }
}

bool MainWindow::HasHandler(const QString& itemName) const { return handlers_.contains(itemName); }

void MainWindow::Run(const QString& itemName) {
  const auto it = handlers_.constFind(itemName);
  if (it == handlers_.constEnd()) return;
  // Running a copy keeps the function alive even if SetHandler replaces the stored one during the
  // call.
  const std::function<void()> fn = it.value();  // a handler may replace itself
  // Anything the handler throws is caught and said by RunCommand, and its result is not used here.
  RunCommand(fn);
}

QAction* MainWindow::Item(const QString& name) const { return items_.value(name, nullptr); }

void MainWindow::Enable(const QStringList& names, bool on) {
  for (const QString& n : names) {
    if (QAction* a = Item(n)) a->setEnabled(on);
  }
}

void MainWindow::Dispatch(const QString& toolbarKey) {
  for (const ToolRow& row : profile_.toolbar) {
    // The first row with the key wins, and an unknown key does nothing.
    if (row.key == toolbarKey) {
      Run(row.handler);
      return;
    }
  }
}

QString MainWindow::GuardMessage(const QString& itemName) const {
  QString message = kNotComputed;
  for (const ResultsGuard& g : profile_.guards) {
    // There is no break, so the last guard for the item wins. With none, the message is
    // kNotComputed.
    if (g.item == itemName) message = g.message;
  }
  return message;
}

bool MainWindow::Guard(const QString& itemName, bool ok) const {
  if (ok) return true;
  platform::ShowError(GuardMessage(itemName));
  return false;
}

void MainWindow::SetGuarded(const QString& itemName, std::function<bool()> ready,
                            std::function<void()> show) {
  SetHandler(itemName, [this, itemName, ready = std::move(ready), show = std::move(show)] {
    // A missing ready function counts as not ready, and the error is shown. show runs only when
    // the guard passes.
    if (Guard(itemName, ready && ready()) && show) show();
  });
}

void MainWindow::ShowMain() {
  show();
  raise();
  activateWindow();
}

void MainWindow::ShowViewer() {
  // The viewer is built on first use and reused for as long as viewer_ is set.
  if (!viewer_) {
    viewer_ = new ReportViewer(profile_.viewer, [this] { ShowMain(); }, this);
  }
  viewer_->show();
  viewer_->raise();
  viewer_->activateWindow();
}

void MainWindow::ShowHelp() {
  if (!help_) help_ = new HelpWindow(profile_.help, [this] { ShowMain(); }, this);
  // The window is moved on every showing, so it always reappears at helpAt.
  platform::MoveTwips(help_, profile_.helpAt.x(), profile_.helpAt.y());
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void MainWindow::ShowSchematic() {
  // Without a schematic profile this does nothing.
  if (!profile_.schematic) return;
  if (!schematic_) {
    schematic_ = new SchematicWindow(*profile_.schematic, [this] { ShowMain(); }, this);
  }
  platform::MoveTwips(schematic_, profile_.schematicAt.x(), profile_.schematicAt.y());
  schematic_->show();
  schematic_->raise();
  schematic_->activateWindow();
}

}  // namespace shell
