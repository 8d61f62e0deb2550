// The report viewer: one browse and one print command per page, printer set-up, exit.
#include "shell/viewer.h"

#include <QAction>
#include <QLayout>
#include <QPlainTextEdit>

#include "platform/fonts.h"
#include "platform/twips.h"
#include "shell/loadtextfile.h"
#include "shell/printsetup.h"

namespace shell {

namespace {

std::vector<platform::Control> ViewerControls() {
  // The viewer has only the page box, Text1. Its designed 7500 × 5000 twips are replaced by
  // PlaceBox once the window is sized.
  return {{"Text1", platform::Kind::MultiLineText, "", 0, 0, 7500, 5000, "", 0, false, {}, {},
           true}};
}

}  // namespace

ReportViewer::ReportViewer(const ViewerProfile& profile, std::function<void()> showMain,
                           QWidget* parent)
    : platform::Form(profile.objectName, profile.caption, profile.width, profile.height,
                     ViewerControls(), parent),
      profile_(profile),
      showMain_(std::move(showMain)) {
  setAttribute(Qt::WA_DeleteOnClose);
  // box_ may be null. PlaceBox and Print check it before use.
  box_ = Get<QPlainTextEdit>("Text1");
  if (box_ != nullptr) {
    box_->setReadOnly(true);
    box_->setLineWrapMode(QPlainTextEdit::NoWrap);
    box_->setFont(platform::ReportFont(12));
  }
  // Each lambda captures the page index and not the page itself, and profile_ is the viewer's own
  // copy, so the menu stays valid while the window lives.
  for (int i = 0; i < static_cast<int>(profile_.pages.size()); ++i) {
    const ViewerPage& p = profile_.pages[i];
    connect(AddMenuItem(profile_.browseTop, p.caption, p.browse), &QAction::triggered, this,
            [this, i] { Browse(i); });
  }
  // The printer set-up item is added to the print menu before the per-page print items, so it
  // comes first there.
  connect(AddMenuItem(profile_.printTop, profile_.setupCaption, profile_.setupName),
          &QAction::triggered, this, [this] { Setup(); });
  for (int i = 0; i < static_cast<int>(profile_.pages.size()); ++i) {
    const ViewerPage& p = profile_.pages[i];
    connect(AddMenuItem(profile_.printTop, p.caption, p.print), &QAction::triggered, this,
            [this, i] { Print(i); });
  }
  connect(AddMenuItem(profile_.exitCaption, "", profile_.exitName), &QAction::triggered, this,
          [this] { Exit(); });

  // Load: the whole screen, the box across the window.
  platform::MoveTwips(this, 0, 0);
  // Moving to (0, 0) and sizing to the screen's twips makes the window cover the whole screen.
  const QSize screen = platform::ScreenTwips();
  platform::ResizeTwips(this, screen.width(), screen.height());
  PlaceBox();
  // The extend hook runs last, so it sees the finished window with its menus made and its box
  // placed.
  if (profile_.extend) profile_.extend(*this);
}

void ReportViewer::PlaceBox() {
  if (box_ == nullptr) return;
  // Activating the layout applies any pending geometry, so the body's size read below is the
  // current one and not the size from before the resize.
  if (layout() != nullptr) layout()->activate();  // the body follows the window's size now
  QWidget* body = Body() != nullptr ? Body() : this;
  const int w = body->width();
  // The box takes 90% of the body's height, so a 600-pixel body gives 540. A body with no height
  // yet gives 0, and then the box keeps its own height.
  const int h = static_cast<int>(0.9 * body->height());
  box_->move(0, 0);
  box_->resize(w, h > 0 ? h : box_->height());
}

// The window's size takes effect when it is first shown: place the box again then.
void ReportViewer::showEvent(QShowEvent* e) {
  platform::Form::showEvent(e);
  // The flag limits this to the first show, when the window's size has taken effect.
  if (!placedAtShow_) {
    placedAtShow_ = true;
    PlaceBox();
  }
}

void ReportViewer::Browse(int page) {
  if (page < 0 || page >= static_cast<int>(profile_.pages.size())) return;
  // The box is placed again before loading, so a window resized since the last browse still gets a
  // full-width box.
  PlaceBox();
  LoadTextFile(PageFile(profile_.pages[page].fileName), box_);
}

bool ReportViewer::Print(int page) {
  if (page < 0 || page >= static_cast<int>(profile_.pages.size())) return false;
  // Printing always browses first, so the printout is the page freshly loaded and the box shows
  // what was printed. A page index out of range returns false without any message.
  Browse(page);
  return PrintTextOrSay(box_ != nullptr ? box_->toPlainText() : QString(), profile_.printFont,
                        profile_.printSize);
}

void ReportViewer::Setup() { PrinterSetup(profile_.setup); }

void ReportViewer::Exit() {
  Unload();
  // The main window is brought forward only after this window is unloaded. An empty showMain_ is
  // simply skipped.
  if (showMain_) showMain_();
}

}  // namespace shell
