// The drawing-step list of a sheet: the builder, a readable listing and the finiteness check.
#include "common/drawlist.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

#include "common/numtext.h"
#include "common/reportline.h"

namespace draw {

namespace {

// What the list measures a text by: the character cells across its widest line (a double-byte
// character two, blanks at a line's end none), its lines, and the blanks before its first
// printed character (the fewest of its lines; a line of blanks only has none printed).
struct TextShape {
  int cells = 0, lines = 1, lead = 0;
};

TextShape ShapeOf(std::string_view text) {
  TextShape shape;
  int width = 0, printed = 0, blanks = 0, fewest = -1;
  bool started = false;
  const auto endLine = [&] {
    shape.cells = std::max(shape.cells, printed);
    if (started && (fewest < 0 || blanks < fewest)) fewest = blanks;
    width = printed = blanks = 0;
    started = false;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      endLine();
      ++shape.lines;
      continue;
    }
    if (c == '\r') continue;  // a carriage return prints nothing and takes no cell
    width += common::DisplayWidthOfByte(static_cast<unsigned char>(c));
    if (c == ' ') {
      if (!started) ++blanks;
      continue;
    }
    started = true;
    printed = width;
  }
  endLine();
  shape.lead = std::max(fewest, 0);
  return shape;
}

// The box of a text from (x, y) to its far corner, on the surface of the scale given: from
// its first printed character (blanks before it print nothing) to its end.
TextBox BoxOf(double left, double top, double width, double height, double x, double y,
              double farX, double farY, const TextShape& shape) {
  const double ax = (x - left) / width, bx = (farX - left) / width;
  const double ay = (y - top) / height, by = (farY - top) / height;
  const int cells = std::max(shape.cells, 1);
  const double lead = std::abs(bx - ax) * shape.lead / cells;
  return {std::min(ax, bx) + lead, std::min(ay, by), std::max(ax, bx), std::max(ay, by),
          std::abs(by - ay) / std::max(shape.lines, 1), lead};
}

// A text placed: where it is printed, and, when it was measured, its box on the surface and
// the width of one of its character cells there.
struct Placement {
  TextPlace at;
  bool measured = false;
  TextBox box;
  double cell = 0;
};

// Where a text is printed on the room's sheet (PlaceText), and what the page keeps of it.
Placement Place(const TextRoom& room, double x, double y, const std::string& text);

}  // namespace

Step& List::Push(Step::Kind kind) {
  out_->emplace_back();
  out_->back().kind = kind;
  return out_->back();
}

void List::Scale(double left, double top, double width, double height) {
  Step& s = Push(Step::Scale);
  s.x = left; s.y = top; s.x2 = width; s.y2 = height;
  room_->scaled = true;
  room_->left = left; room_->top = top; room_->width = width; room_->height = height;
}

void List::Cell(double width, double height) {
  room_->cellWidth = width;
  room_->cellHeight = height;
}

void List::OnPage(const Page& page) { room_->page = page; }

void List::Cls() {
  Push(Step::Cls);
  room_->placed.Clear();
  cx_ = cy_ = 0;
}

void List::Color(int rgb) { Push(Step::ForeColor).color = rgb; }
void List::Width(double pixels) { Push(Step::DrawWidth).number = pixels; }
void List::Style(LineStyle style) { Push(Step::DrawStyle).value = static_cast<int>(style); }
void List::FontName(const std::string& name) { Push(Step::FontName).text = name; }
void List::FontSize(double points) {
  Push(Step::FontSize).number = points;
  room_->points = points;
}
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
  const Placement p = Place(*room_, x, y, text);
  Step& s = Push(Step::Text);
  s.x = p.at.x; s.y = p.at.y; s.x2 = p.at.farX; s.y2 = p.at.farY; s.text = text;
  cx_ = p.at.x; cy_ = p.at.y;
  if (p.measured)
    room_->placed.Add(p.box, room_->cellWidth / std::abs(room_->width),
                      room_->cellHeight / std::abs(room_->height));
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

void List::NewPage() {
  Push(Step::NewPage);
  room_->placed.Clear();
}

void List::EndDoc() {
  Push(Step::EndDoc);
  room_->placed.Clear();
  cx_ = cy_ = 0;
}

void List::Pause(const std::string& message) { Push(Step::Pause).text = message; }

namespace {

// Where a text of `extent` starting at `start` stands within [low, high]: moved in just far
// enough when it leaves on one side; at `low` when it is longer than the room. A text that
// reaches an edge only by the rounding of its cells fits.
double Inside(double start, double extent, double low, double high) {
  const double slack = 1e-9 * (high - low);
  if (extent > high - low + slack) return low;
  if (start < low - slack) return low;
  if (start + extent > high + slack) return high - extent;
  return start;
}

// The texts placed that a text of `box` moved to `top` would share lines with, in the order
// they were placed: of those near enough to stand in its way at a start in one of `where`, or
// to give it a place there a blank `gap` beside them.
void TextsInWay(const TextIndex& placed, const TextBox& box, double top,
                const TextIndex::Starts& where, double gap, std::vector<TextBox>& inWay) {
  thread_local std::vector<int> near, all;
  const double across = box.right - box.left, down = box.bottom - box.top;
  const double margin = gap + 2 * kTouch;
  all.clear();
  for (const auto& [from, to] : where) {
    placed.Near(from - margin, top, to + across + margin, top + down, near);
    all.insert(all.end(), near.begin(), near.end());
  }
  if (where.size() > 1) {
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
  }
  inWay.clear();
  for (int i : all) {
    const TextBox& p = placed[i];
    if (Overlap(p, {p.left, top, p.right, top + down, box.line})) inWay.push_back(p);
  }
}

// The texts in a text's way, to tell whether it prints over one of them at a place: read one
// by one when they are few; else sorted by where they start, each with the farthest right any
// of them before it reaches, so that the few that may stand over a place are found without
// reading the others.
class WayAcross {
 public:
  explicit WayAcross(const std::vector<TextBox>& inWay) : inWay_(inWay) {
    if (inWay.size() <= kFew) return;
    byLeft_.assign(inWay.begin(), inWay.end());
    std::sort(byLeft_.begin(), byLeft_.end(),
              [](const TextBox& a, const TextBox& b) { return a.left < b.left; });
    reach_.resize(byLeft_.size());
    double most = -std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < byLeft_.size(); ++i) reach_[i] = most = std::max(most, byLeft_[i].right);
  }
  // Whether the moved text prints over one of them (Overlap).
  bool Over(const TextBox& moved) const {
    if (inWay_.size() <= kFew)
      return std::any_of(inWay_.begin(), inWay_.end(),
                         [&](const TextBox& p) { return Overlap(p, moved); });
    const double slack = 4 * kTouch;
    auto end = std::upper_bound(byLeft_.begin(), byLeft_.end(), moved.right + slack,
                                [](double x, const TextBox& p) { return x < p.left; });
    for (size_t i = static_cast<size_t>(end - byLeft_.begin()); i-- > 0;) {
      if (reach_[i] < moved.left - slack) break;
      if (Overlap(byLeft_[i], moved)) return true;
    }
    return false;
  }

 private:
  static constexpr size_t kFew = 16;
  const std::vector<TextBox>& inWay_;
  // Kept from one text to the next, so that sorting takes no memory of its own.
  static thread_local std::vector<TextBox> byLeft_;
  static thread_local std::vector<double> reach_;
};
thread_local std::vector<TextBox> WayAcross::byLeft_;
thread_local std::vector<double> WayAcross::reach_;

// The nearest start across (a fraction of the surface) at which a text of `box`, moved to
// `top`, prints over none of the texts placed and stays on the surface, moving at most
// `reach`: where it is, or a blank `gap` past a text's end, or a blank `gap` before a text's
// start (two numbers moved side by side must not read as one: node 1 and 2 as "12"). -1: none.
// `along`: the starts within its reach and on the surface, [from, to].
double NearestClear(const TextIndex& placed, const TextIndex::Stretch& along, const TextBox& box,
                    double top, double reach, double gap) {
  const double across = box.right - box.left, down = box.bottom - box.top;
  if (top < -kTouch || top + down > 1 + kTouch || along.from > along.to) return -1;
  // Where it may find room, as the texts lying wholly across its lines tell.
  thread_local TextIndex::Starts where;
  const double shared = kLineShared * box.line + kTouch;
  if (!placed.Room(along, top + shared, top + down - shared, where)) return -1;
  const auto onSurface = [&](double start) {
    return start - box.lead >= -kTouch && start + across <= 1 + kTouch;
  };
  const auto at = [&](double start) {
    return TextBox{start, top, start + across, top + down, box.line, box.lead};
  };
  // Its own place on its own line was tried before (ClearOfTexts).
  if (top != box.top && onSurface(box.left) && placed.ClearOfAll(at(box.left))) return box.left;
  // A start outside `where` is certainly not clear.
  const auto mayBeClear = [&](double start) {
    for (const auto& [from, to] : where)
      if (start >= from && start <= to) return true;
    return false;
  };
  thread_local std::vector<TextBox> inWay;
  TextsInWay(placed, box, top, where, gap, inWay);
  const WayAcross way(inWay);
  const auto clearAt = [&](double start) {
    return mayBeClear(start) && onSurface(start) && !way.Over(at(start));
  };
  double best = -1, shortest = reach + kTouch;
  for (const TextBox& p : inWay)
    for (double start : {p.right + gap, p.left - gap - across}) {
      const double move = std::abs(start - box.left);
      if (move <= shortest && clearAt(start)) best = start, shortest = move;
    }
  return best;
}

// How many steps up or down a text may go when its own line holds no room near it, and a
// step, in lines: printed Chinese type, underlined, fills its whole line, so a moved text
// keeps a quarter of a line from the one it makes way for.
constexpr int kLinesAway = 5;
constexpr double kLineStep = 1.25;

// Where a text of `box` prints over none of the texts placed: where it is when it overlaps
// none; else along its line, either way, to the nearest place clear of every text (the
// shorter move), when that is no farther than its own length and a blank cell; else the
// nearest line, a step down or up at a time, that has such a place; else where it is (there
// is no room near: a value moved farther would stand beside another member).
TextBox ClearOfTexts(const TextIndex& placed, const TextBox& box, double gap) {
  const double across = box.right - box.left, reach = across + gap;
  const double down = box.bottom - box.top;
  // Most texts print over nothing where their sheet puts them (as NearestClear tells it).
  const TextBox here{box.left, box.top, box.left + across, box.top + down, box.line, box.lead};
  if (placed.Empty() || (here.top >= -kTouch && here.bottom <= 1 + kTouch &&
                         here.left - here.lead >= -kTouch && here.right <= 1 + kTouch &&
                         placed.ClearOfAll(here)))
    return box;
  // The starts it may take along any line: within its reach and on the surface.
  const TextIndex::Stretch along =
      placed.StretchOf(std::max(box.left - reach - kTouch, box.lead - kTouch),
                       std::min(box.left + reach + kTouch, 1 + kTouch - across), across);
  // Its own line, then a step down, a step up, two down, ...
  constexpr int kLines = 2 * kLinesAway + 1;
  constexpr double kSteps[kLines] = {0, 1, -1, 2, -2, 3, -3, 4, -4, 5, -5};
  static_assert(kLinesAway == 5);
  double tops[kLines];
  const double step = kLineStep * box.line;
  for (int k = 0; k < kLines; ++k) tops[k] = box.top + kSteps[k] * step;
  const double shared = kLineShared * box.line + kTouch;
  for (int k = placed.FirstWithRoom(along, tops, kLines, down, shared); k < kLines; ++k) {
    const double top = tops[k];
    const double left = NearestClear(placed, along, box, top, reach, gap);
    if (left >= 0)
      return {left, top, left + across, top + box.bottom - box.top, box.line, box.lead};
  }
  return box;
}

Placement Place(const TextRoom& room, double x, double y, const std::string& text) {
  Placement p;
  p.at = {x, y, x, y};
  TextPlace& at = p.at;
  const bool measured = room.scaled && room.cellWidth > 0 && room.cellHeight > 0 &&
                        room.width != 0 && room.height != 0;
  for (double v : {x, y, room.left, room.top, room.width, room.height, room.cellWidth,
                   room.cellHeight, room.points})
    if (!std::isfinite(v)) return p;
  if (!measured) return p;
  // On paper a character is as large as its type, whatever the sheet's cell.
  double across = room.cellWidth, down = room.cellHeight;
  if (room.page.width > 0 && room.page.height > 0) {
    across = std::max(across, 0.5 * room.points * std::abs(room.width) / room.page.width);
    down = std::max(down, room.points * std::abs(room.height) / room.page.height);
  }
  const TextShape shape = ShapeOf(text);
  const double width = shape.cells * across, height = shape.lines * down;
  // The scale's axes may run either way; a text runs to the right and down on the surface.
  const double sx = room.width > 0 ? 1 : -1, sy = room.height > 0 ? 1 : -1;
  const double left = std::min(room.left, room.left + room.width);
  const double top = std::min(room.top, room.top + room.height);
  const double lowX = sx > 0 ? x : x - width, lowY = sy > 0 ? y : y - height;
  const double movedX = Inside(lowX, width, left, left + std::abs(room.width));
  const double movedY = Inside(lowY, height, top, top + std::abs(room.height));
  if (movedX != lowX) at.x = sx > 0 ? movedX : movedX + width;
  if (movedY != lowY) at.y = sy > 0 ? movedY : movedY + height;
  at.farX = at.x + sx * width;
  at.farY = at.y + sy * height;
  if (shape.cells == 0) return p;
  p.cell = across / std::abs(room.width);
  const TextBox box =
      BoxOf(room.left, room.top, room.width, room.height, at.x, at.y, at.farX, at.farY, shape);
  const TextBox clear = ClearOfTexts(room.placed, box, p.cell);
  if (clear.left != box.left) {
    at.x += (clear.left - box.left) * room.width;
    at.farX = at.x + sx * width;
  }
  if (clear.top != box.top) {
    at.y += (clear.top - box.top) * room.height;
    at.farY = at.y + sy * height;
  }
  p.measured = at.farX != at.x || at.farY != at.y;
  if (p.measured)
    p.box = clear.left == box.left && clear.top == box.top
                ? box
                : BoxOf(room.left, room.top, room.width, room.height, at.x, at.y, at.farX,
                        at.farY, shape);
  return p;
}

}  // namespace

int TextCells(const std::string& text) { return ShapeOf(text).cells; }

int TextLines(const std::string& text) { return ShapeOf(text).lines; }

TextPlace PlaceText(const TextRoom& room, double x, double y, const std::string& text) {
  return Place(room, x, y, text).at;
}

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

std::vector<Step> TextsOffSheet(const std::vector<Step>& steps) {
  std::vector<Step> off;
  double left = 0, top = 0, right = 0, bottom = 0;
  for (const Step& s : steps) {
    if (s.kind == Step::Scale) {
      left = std::min(s.x, s.x + s.x2), right = std::max(s.x, s.x + s.x2);
      top = std::min(s.y, s.y + s.y2), bottom = std::max(s.y, s.y + s.y2);
    }
    if (s.kind != Step::Text || TextCells(s.text) == 0) continue;
    const double slack = 1e-6 * std::max(right - left, bottom - top);
    const bool measured = s.x2 != s.x && s.y2 != s.y;
    const bool inside = std::min(s.x, s.x2) >= left - slack &&
                        std::max(s.x, s.x2) <= right + slack &&
                        std::min(s.y, s.y2) >= top - slack && std::max(s.y, s.y2) <= bottom + slack;
    if (!measured || !inside) off.push_back(s);
  }
  return off;
}

std::vector<std::pair<Step, Step>> TextsOverlapping(const std::vector<Step>& steps) {
  std::vector<std::pair<Step, Step>> pairs;
  std::vector<const Step*> page;
  TextIndex placed;
  std::vector<int> near;
  double left = 0, top = 0, width = 1, height = 1;
  for (const Step& s : steps) {
    if (s.kind == Step::Scale && s.x2 != 0 && s.y2 != 0)
      left = s.x, top = s.y, width = s.x2, height = s.y2;
    if (s.kind == Step::Cls || s.kind == Step::NewPage || s.kind == Step::EndDoc) {
      page.clear();
      placed.Clear();
    }
    if (s.kind != Step::Text || s.x2 == s.x || s.y2 == s.y) continue;
    const TextShape shape = ShapeOf(s.text);
    if (shape.cells == 0) continue;
    const TextBox box = BoxOf(left, top, width, height, s.x, s.y, s.x2, s.y2, shape);
    placed.Near(box.left, box.top, box.right, box.bottom, near);
    for (int i : near)
      if (Overlap(placed[i], box)) pairs.emplace_back(*page[static_cast<size_t>(i)], s);
    placed.Add(box, (box.right - box.left + box.lead) / shape.cells, box.line);
    page.push_back(&s);
  }
  return pairs;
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
