// The wall programs' drawing window: menus "浏 览", "打 印" (printer set-up, printed drawing)
// and "退 出"; both drawings replay the same steps on the window's sheet or the printer.
#include "balance_wall/drawing_window.h"

#include <QAction>

#include "platform/printing.h"
#include "platform/twips.h"
#include "platform/ui.h"
#include "balance_wall/section_drawing.h"
#include "shell/printsetup.h"
#include "balance_wall/wall_data.h"

namespace wall {

// The canvas draws through surface_, which wraps box_. canvas_ is declared after surface_, so it
// is destroyed first and never outlives the surface it uses.
DrawingWindow::DrawingWindow(const QString& caption, DrawingMaker maker, QWidget* parent)
    : platform::Form("Form3", caption, 9000, 6000, {}, parent), maker_(std::move(maker)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  box_ = new platform::PictureBox(Body());
  box_->setObjectName("Picture1");
  box_->SetBackColor(Qt::white);
  surface_ = std::make_unique<platform::WindowSurface>(box_);
  canvas_ = std::make_unique<platform::Canvas>(surface_.get());

  connect(AddMenuItem(QStringLiteral("浏 览"), QString(), "Comm1"), &QAction::triggered, this,
          &DrawingWindow::Browse);
  connect(AddMenuItem(QStringLiteral("打 印"), QStringLiteral("设置打印属性"), "Comman1C"),
          &QAction::triggered, this, &DrawingWindow::PrinterSetup);
  connect(AddMenuItem(QStringLiteral("打 印"), QStringLiteral("打印成果图"), "Comm2"),
          &QAction::triggered, this, &DrawingWindow::PrintDrawing);
  connect(AddMenuItem(QStringLiteral("退 出"), QString(), "Comm3"), &QAction::triggered, this,
          &DrawingWindow::Exit);

  // Load: top-left corner, half the screen wide, 0.9 of the screen high.
  const QSize screen = platform::ScreenTwips();
  platform::MoveTwips(this, 0, 0);
  platform::ResizeTwips(this, screen.width() / 2.0, screen.height() * 0.9);
}

DrawingWindow::~DrawingWindow() = default;

void DrawingWindow::resizeEvent(QResizeEvent* e) {
  platform::Form::resizeEvent(e);
  // box_ is kept the size of the body; the null check covers a resize that arrives before box_ is
  // created.
  if (box_) box_->setGeometry(Body()->rect());
}

// The drawing is filled in whether or not it is ok. On failure, its message is shown in an
// exclamation box with the error title and false is returned, so callers draw nothing.
bool DrawingWindow::Make(DrawSurface surface, WallDrawing* drawing) {
  *drawing = maker_(surface);
  if (drawing->ok) return true;
  platform::TheUi().Message(QString::fromStdString(drawing->message), platform::OkOnly,
                            platform::Exclamation, QString::fromUtf8(kErrorTitle));
  return false;
}

void DrawingWindow::Browse() {
  WallDrawing drawing;
  if (!Make(DrawSurface::Window, &drawing)) return;
  // The box is fitted to the body before the replay, so the drawing's scale maps onto the current
  // size.
  box_->setGeometry(Body()->rect());
  ReplayDrawing(drawing, *canvas_);
}

void DrawingWindow::PrintDrawing() {
  WallDrawing drawing;
  if (!Make(DrawSurface::Printer, &drawing)) return;
  // The printer surface and its canvas live only for this call; the page is sent only if the
  // drawing contains an EndDoc step.
  platform::PrinterSurface printer(&platform::ThePrinter());
  platform::Canvas sheet(&printer);
  ReplayDrawing(drawing, sheet);
}

void DrawingWindow::PrinterSetup() { shell::PrinterSetup(); }

void DrawingWindow::Exit() { Unload(true); }

}  // namespace wall
