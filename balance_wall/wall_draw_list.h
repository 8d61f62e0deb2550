// A small recorder that builds the list of drawing steps of a section drawing, keeping the
// current point of the "line from here by an offset" steps.
#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include "wall_geometry.h"

namespace wall {

class DrawList {
 public:
  explicit DrawList(WallDrawing* d) : d_(d) {}
  void Scale(double left, double top, double width, double height) {
    DrawOp o;
    o.kind = DrawOp::Scale;
    o.x = left; o.y = top; o.x2 = width; o.y2 = height;
    Push(o);
  }
  void FontName(const std::string& name) { DrawOp o; o.kind = DrawOp::FontName; o.text = name; Push(o); }
  void FontSize(double pt) { DrawOp o; o.kind = DrawOp::FontSize; o.number = pt; Push(o); }
  void Bold(bool on) { DrawOp o; o.kind = DrawOp::FontBold; o.value = on; Push(o); }
  void Underline(bool on) { DrawOp o; o.kind = DrawOp::FontUnderline; o.value = on; Push(o); }
  void Color(int rgb) { DrawOp o; o.kind = DrawOp::ForeColor; o.value = rgb; Push(o); }
  void Width(double w) { DrawOp o; o.kind = DrawOp::DrawWidth; o.number = w; Push(o); }
  void Style(LineStyle s) { DrawOp o; o.kind = DrawOp::DrawStyle; o.value = static_cast<int>(s); Push(o); }
  void Line(double x1, double y1, double x2, double y2) {
    DrawOp o;
    o.kind = DrawOp::Line;
    o.x = x1; o.y = y1; o.x2 = x2; o.y2 = y2;
    Push(o);
    cx_ = x2; cy_ = y2;
  }
  void LineBy(double dx, double dy) {
    DrawOp o;
    o.kind = DrawOp::LineBy;
    o.x = dx; o.y = dy;
    Push(o);
    cx_ += dx; cy_ += dy;
  }
  void Point(double x, double y) {
    DrawOp o;
    o.kind = DrawOp::Point;
    o.x = x; o.y = y;
    Push(o);
    cx_ = x; cy_ = y;
  }
  void Text(double x, double y, const std::string& text) {
    DrawOp o;
    o.kind = DrawOp::Text;
    o.x = x; o.y = y; o.text = text;
    Push(o);
  }
  void EndDoc() { DrawOp o; o.kind = DrawOp::EndDoc; Push(o); }
  std::pair<double, double> Current() const { return {cx_, cy_}; }

  // The outline: a first side from p1 to p2, then one side per offset; every corner is kept in
  // the drawing's outline.
  void Outline(float x1, float y1, float x2, float y2,
               std::initializer_list<std::pair<float, float>> offsets) {
    Line(x1, y1, x2, y2);
    float x = x2, y = y2;
    d_->outline.push_back({x1, y1});
    d_->outline.push_back({x, y});
    for (const auto& [dx, dy] : offsets) {
      LineBy(dx, dy);
      x += dx;
      y += dy;
      d_->outline.push_back({x, y});
    }
  }

  // A width entry: vertical extension lines at `ext` from y0 to y1, the dimension line from
  // `from` to `to` at yLine, and the value (length in metres) at (valueX, valueY).
  void WidthEntry(float metres, std::initializer_list<float> ext, float y0, float y1, float from,
                  float to, float yLine, float valueX, float valueY) {
    for (float x : ext) Line(x, y0, x, y1);
    Line(from, yLine, to, yLine);
    Text(valueX, valueY, DimensionText(metres));
  }

  // A height entry at x: horizontal extension lines at `ext` from x0 to x1, the dimension line
  // as two pieces running from the ends of the height towards its middle, then the value.
  void HeightEntry(float metres, float x, std::initializer_list<float> ext, float x0, float x1,
                   float up1, float up2, float lo1, float lo2, float valueX, float valueY) {
    for (float y : ext) Line(x0, y, x1, y);
    Line(x, up1, x, up2);
    Line(x, lo1, x, lo2);
    Text(valueX, valueY, DimensionText(metres));
  }

 private:
  void Push(const DrawOp& o) { d_->ops.push_back(o); }
  WallDrawing* d_;
  double cx_ = 0, cy_ = 0;
};

}  // namespace wall
