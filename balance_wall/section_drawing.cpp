// Replays the drawing steps of a wall section on a Canvas: scale, fonts, colours, line width
// and style, lines, lines by an offset, points, texts and the end of the printed page.
#include "balance_wall/section_drawing.h"

namespace wall {

void ReplayDrawing(const WallDrawing& drawing, platform::Canvas& c) {
  if (!drawing.ok) return;
  for (const DrawOp& op : drawing.ops) {
    switch (op.kind) {
      case DrawOp::Scale:
        c.SetScale(op.x, op.y, op.x2, op.y2);
        break;
      case DrawOp::FontName:
        c.FontName = QString::fromStdString(op.text);
        break;
      case DrawOp::FontSize:
        c.FontSize = op.number;
        break;
      case DrawOp::FontBold:
        c.FontBold = op.value != 0;
        break;
      case DrawOp::FontUnderline:
        c.FontUnderline = op.value != 0;
        break;
      case DrawOp::ForeColor:
        c.ForeColor = QColor((op.value >> 16) & 0xFF, (op.value >> 8) & 0xFF, op.value & 0xFF);
        break;
      case DrawOp::DrawWidth:
        c.DrawWidth = static_cast<int>(op.number);
        break;
      case DrawOp::DrawStyle:
        c.DrawStyle = op.value;
        break;
      case DrawOp::Line:
        c.Line(op.x, op.y, op.x2, op.y2);
        break;
      case DrawOp::LineBy:
        c.LineStep(op.x, op.y);
        break;
      case DrawOp::Point:
        c.PSet(op.x, op.y);
        break;
      case DrawOp::Text:
        c.CurrentX = op.x;
        c.CurrentY = op.y;
        c.Print(QString::fromStdString(op.text));
        break;
      case DrawOp::EndDoc:
        c.EndDoc();
        break;
    }
  }
}

}  // namespace wall
