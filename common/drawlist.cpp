// The drawing-step list of a sheet: the builder, a readable listing and the finiteness check.
#include "common/drawlist.h"

#include <cmath>
#include <cstdio>

#include "common/numtext.h"

namespace draw {

Step& List::Push(Step::Kind kind) {
  out_->emplace_back();
  out_->back().kind = kind;
  return out_->back();
}

void List::Scale(double left, double top, double width, double height) {
  Step& s = Push(Step::Scale);
  s.x = left; s.y = top; s.x2 = width; s.y2 = height;
}

void List::Cls() {
  Push(Step::Cls);
  cx_ = cy_ = 0;
}

void List::Color(int rgb) { Push(Step::ForeColor).color = rgb; }
void List::Width(double pixels) { Push(Step::DrawWidth).number = pixels; }
void List::Style(LineStyle style) { Push(Step::DrawStyle).value = static_cast<int>(style); }
void List::FontName(const std::string& name) { Push(Step::FontName).text = name; }
void List::FontSize(double points) { Push(Step::FontSize).number = points; }
void List::Bold(bool on) { Push(Step::FontBold).value = on ? 1 : 0; }
void List::Underline(bool on) { Push(Step::FontUnderline).value = on ? 1 : 0; }

void List::Line(double x1, double y1, double x2, double y2, int color) {
  Step& s = Push(Step::Line);
  s.x = x1; s.y = y1; s.x2 = x2; s.y2 = y2; s.color = color;
  cx_ = x2; cy_ = y2;
}

void List::LineTo(double x, double y, int color) {
  Step& s = Push(Step::LineTo);
  s.x = x; s.y = y; s.color = color;
  cx_ = x; cy_ = y;
}

void List::LineBy(double dx, double dy, int color) {
  Step& s = Push(Step::LineBy);
  s.x = dx; s.y = dy; s.color = color;
  cx_ += dx; cy_ += dy;
}

void List::Point(double x, double y, int color) {
  Step& s = Push(Step::Point);
  s.x = x; s.y = y; s.color = color;
  cx_ = x; cy_ = y;
}

void List::Text(double x, double y, const std::string& text) {
  Step& s = Push(Step::Text);
  s.x = x; s.y = y; s.text = text;
  cx_ = x; cy_ = y;
}

void List::Print(const std::string& text, bool newLine) {
  Step& s = Push(Step::Print);
  s.text = text;
  s.value = newLine ? 1 : 0;
}

void List::Circle(double x, double y, double radius, int color) {
  Step& s = Push(Step::Circle);
  s.x = x; s.y = y; s.number = radius; s.color = color;
  cx_ = x; cy_ = y;  // as on the surfaces: the centre becomes the current point
}

void List::Box(double x1, double y1, double x2, double y2, int color, bool filled) {
  Step& s = Push(Step::Box);
  s.x = x1; s.y = y1; s.x2 = x2; s.y2 = y2; s.color = color; s.value = filled ? 1 : 0;
  cx_ = x2; cy_ = y2;
}

void List::NewPage() { Push(Step::NewPage); }

void List::EndDoc() {
  Push(Step::EndDoc);
  cx_ = cy_ = 0;
}

void List::Pause(const std::string& message) { Push(Step::Pause).text = message; }

namespace {

std::string Num(double v) {
  if (!std::isfinite(v)) return std::isnan(v) ? "NaN" : (v > 0 ? "Inf" : "-Inf");
  return common::ShortForm(v, common::Prec::Double, true);
}

std::string Colour(int rgb) {
  if (rgb == kForeColor) return "fore";
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(rgb) & 0xFFFFFFu);
  return buf;
}

const char* Name(Step::Kind k) {
  switch (k) {
    case Step::Scale: return "Scale";
    case Step::Cls: return "Cls";
    case Step::ForeColor: return "ForeColor";
    case Step::DrawWidth: return "DrawWidth";
    case Step::DrawStyle: return "DrawStyle";
    case Step::FontName: return "FontName";
    case Step::FontSize: return "FontSize";
    case Step::FontBold: return "FontBold";
    case Step::FontUnderline: return "FontUnderline";
    case Step::Line: return "Line";
    case Step::LineTo: return "LineTo";
    case Step::LineBy: return "LineBy";
    case Step::Point: return "Point";
    case Step::Text: return "Text";
    case Step::Print: return "Print";
    case Step::Circle: return "Circle";
    case Step::Box: return "Box";
    case Step::NewPage: return "NewPage";
    case Step::EndDoc: return "EndDoc";
    case Step::Pause: return "Pause";
  }
  return "?";
}

}  // namespace

std::string Listing(const std::vector<Step>& steps) {
  std::string out;
  for (const Step& s : steps) {
    out += Name(s.kind);
    switch (s.kind) {
      case Step::Scale:
      case Step::Line:
        out += " " + Num(s.x) + " " + Num(s.y) + " " + Num(s.x2) + " " + Num(s.y2);
        if (s.kind == Step::Line) out += " " + Colour(s.color);
        break;
      case Step::Box:
        out += " " + Num(s.x) + " " + Num(s.y) + " " + Num(s.x2) + " " + Num(s.y2) + " " +
               Colour(s.color) + (s.value ? " filled" : "");
        break;
      case Step::ForeColor:
        out += " " + Colour(s.color);
        break;
      case Step::DrawWidth:
      case Step::FontSize:
        out += " " + Num(s.number);
        break;
      case Step::DrawStyle:
      case Step::FontBold:
      case Step::FontUnderline:
        out += " " + std::to_string(s.value);
        break;
      case Step::FontName:
        out += " " + s.text;
        break;
      case Step::LineTo:
      case Step::LineBy:
      case Step::Point:
        out += " " + Num(s.x) + " " + Num(s.y) + " " + Colour(s.color);
        break;
      case Step::Text:
        out += " " + Num(s.x) + " " + Num(s.y) + " \"" + s.text + "\"";
        break;
      case Step::Print:
        out += " \"" + s.text + "\"" + (s.value ? "" : " ;");
        break;
      case Step::Circle:
        out += " " + Num(s.x) + " " + Num(s.y) + " " + Num(s.number) + " " + Colour(s.color);
        break;
      case Step::Pause:
        out += " \"" + s.text + "\"";
        break;
      case Step::Cls:
      case Step::NewPage:
      case Step::EndDoc:
        break;
    }
    out += "\n";
  }
  return out;
}

bool AllFinite(const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    if (!std::isfinite(s.x) || !std::isfinite(s.y) || !std::isfinite(s.x2) ||
        !std::isfinite(s.y2) || !std::isfinite(s.number))
      return false;
  }
  return true;
}

std::vector<Step> StepsOf(const std::vector<Step>& steps, Step::Kind kind) {
  std::vector<Step> out;
  for (const Step& s : steps)
    if (s.kind == kind) out.push_back(s);
  return out;
}

namespace {

// Where a step leaves the current point, as List keeps it.
void MovePoint(const Step& s, double& cx, double& cy) {
  switch (s.kind) {
    case Step::Line:
    case Step::Box: cx = s.x2; cy = s.y2; break;
    case Step::LineBy: cx += s.x; cy += s.y; break;
    case Step::LineTo:
    case Step::Point:
    case Step::Text:
    case Step::Circle: cx = s.x; cy = s.y; break;
    case Step::Cls:
    case Step::EndDoc: cx = cy = 0; break;
    default: break;
  }
}

}  // namespace

std::vector<DrawnLine> LinesOf(const std::vector<Step>& steps) {
  std::vector<DrawnLine> out;
  DrawnLine pen;
  double cx = 0, cy = 0;
  for (const Step& s : steps) {
    if (s.kind == Step::ForeColor) pen.color = s.color;
    if (s.kind == Step::DrawWidth) pen.width = s.number;
    if (s.kind == Step::DrawStyle) pen.style = static_cast<LineStyle>(s.value);
    if (s.kind == Step::Line || s.kind == Step::LineTo || s.kind == Step::LineBy) {
      DrawnLine l = pen;
      l.x1 = s.kind == Step::Line ? s.x : cx;
      l.y1 = s.kind == Step::Line ? s.y : cy;
      l.x2 = s.kind == Step::Line ? s.x2 : s.kind == Step::LineTo ? s.x : cx + s.x;
      l.y2 = s.kind == Step::Line ? s.y2 : s.kind == Step::LineTo ? s.y : cy + s.y;
      if (s.color != kForeColor) l.color = s.color;
      out.push_back(l);
    }
    MovePoint(s, cx, cy);
  }
  return out;
}

}  // namespace draw
