// The drawing window Form3 of the two wall programs: the section drawing on the window
// ("浏 览"), the printer set-up and the printed drawing ("打印成果图"), and the exit.
#pragma once
#include <functional>
#include <memory>

#include "platform/canvas.h"
#include "platform/form.h"
#include "balance_wall/wall_geometry.h"

namespace wall {

// Builds the drawing of the current wall data for a surface.
using DrawingMaker = std::function<WallDrawing(DrawSurface)>;

class DrawingWindow : public platform::Form {
  Q_OBJECT
 public:
  // Load: at the screen's top-left corner, half the screen wide and 0.9 of it high.
  DrawingWindow(const QString& caption, DrawingMaker maker, QWidget* parent = nullptr);
  ~DrawingWindow() override;

  void Browse();        // Comm1: draws on the window, over what it shows
  void PrintDrawing();  // Comm2: draws on the printer and ends the document
  void PrinterSetup();  // Comman1C
  void Exit();          // Comm3

  platform::PictureBox* Box() const { return box_; }
  platform::Canvas& Sheet() { return *canvas_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  // The drawing, or nullptr after telling the engineer why nothing can be drawn.
  bool Make(DrawSurface surface, WallDrawing* drawing);

  DrawingMaker maker_;
  platform::PictureBox* box_ = nullptr;
  std::unique_ptr<platform::WindowSurface> surface_;
  std::unique_ptr<platform::Canvas> canvas_;
};

}  // namespace wall
