// A drawing sheet as plain data: the list of drawing steps (user scale, clear, colours, line
// width and style, fonts, lines, points, texts, circles, boxes, pages) that the window or the
// printer replays. Sheets are built from the project without any window, so they can be checked.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "common/text_index.h"

namespace draw {

// Which surface a sheet is built for: the drawing window or the printer page.
enum class Target { Window, Printer };

// Line styles as the old toolkit numbers them (DrawStyle).
enum class LineStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Invisible = 5 };

// Colours as 0xRRGGBB.
inline constexpr int kBlack = 0x000000;
inline constexpr int kRed = 0xFF0000;
inline constexpr int kGreen = 0x00FF00;
inline constexpr int kBlue = 0x0000FF;
inline constexpr int kMagenta = 0xFF00FF;
inline constexpr int kWhite = 0xFFFFFF;
// A line, point, circle or box drawn in the fore colour in force.
inline constexpr int kForeColor = -1;

struct Step {
  enum Kind {
    Scale,          // user scale: x = left, y = top, x2 = width, y2 = height
    Cls,            // clear the window to its background; the current point goes to (0, 0)
    ForeColor,      // color
    DrawWidth,      // number: line width in device pixels (printer dots)
    DrawStyle,      // value: LineStyle
    FontName,       // text (UTF-8)
    FontSize,       // number: points
    FontBold,       // value 0/1
    FontUnderline,  // value 0/1
    Line,           // from (x, y) to (x2, y2) in color; the end becomes the current point
    LineTo,         // from the current point to (x, y) in color; the end becomes current
    LineBy,         // from the current point by the offset (x, y) in color; the end becomes current
    Point,          // a point at (x, y) in color, as large as the line width; it becomes current
    Text,           // CurrentX = x, CurrentY = y, then the text printed there with a line break;
                    // (x2, y2): its far corner as the list measured it (x, y when it could not)
    Print,          // the text at the current text position; value 1: a line break after it,
                    // 0: the position stays on the line, just past the text
    Circle,         // centre (x, y), radius number (in x units), color
    Box,            // corners (x, y) and (x2, y2), color; value 1: filled
    NewPage,        // printer: start the next page
    EndDoc,         // printer: send the document
    Pause           // text: a message the engineer answers (OK) before the drawing goes on,
                    // as between the pages of a drawing of several pages
  };
  Kind kind = Line;
  double x = 0, y = 0, x2 = 0, y2 = 0;
  double number = 0;
  int value = 0;
  int color = kForeColor;
  std::string text;
};

// The printable part of a printed page, in points: the sheet's scale is drawn onto it, and
// its texts are printed there in their own size, a character cell half the font's size across
// and the font's size down. Width 0: the target has no page beyond the sheet's scale (the
// window).
struct Page {
  double width = 0, height = 0;
};
// The printer's paper, A4 portrait (595 × 842 points), with the margin it cannot print on.
inline constexpr double kA4Width = 595, kA4Height = 842, kPrinterMargin = 10;
inline constexpr Page kA4Portrait{kA4Width - 2 * kPrinterMargin, kA4Height - 2 * kPrinterMargin};

// What the list keeps to hold every text on its sheet: the area of the last scale, the
// sheet's character cell (0: none set, texts are then not measured), the font size in force,
// the printed page of the target and the texts already on the page (since the last clear or
// new page).
struct TextRoom {
  bool scaled = false;
  double left = 0, top = 0, width = 0, height = 0;
  double cellWidth = 0, cellHeight = 0;
  double points = 9;  // the surfaces start with 9-point type
  Page page;
  TextIndex placed;
};

// Where a text is printed so that it stays on the sheet: its extent is its character cells
// (a double-byte character two, blanks at its end none) by the sheet's cell, on a printed page
// never less than its own type takes there. A text that would start or end outside the area
// of the scale is moved inside just far enough along the axis where it leaves; one longer than
// the sheet starts at its left or top edge. A text that would print over one already placed
// moves along its line clear of every text in its way by one blank cell (so two numbers side
// by side never read as one), to the nearest place that is clear and on the sheet (the
// shorter way round) no farther than its own length and a blank cell, else the same a line and
// a quarter down or up, up to five lines each way; where there is no such place it stays (a
// value moved farther would be read against another member). A text that fits and overlaps
// nothing stays where it is. `far` is the text's far corner at the place returned. Without a
// scale or a cell the text stays put.
struct TextPlace {
  double x = 0, y = 0, farX = 0, farY = 0;
};
TextPlace PlaceText(const TextRoom& room, double x, double y, const std::string& text);

// The character cells a text takes across (the widest of its lines) and its lines.
int TextCells(const std::string& text);
int TextLines(const std::string& text);

// One sheet: the steps to replay, or why it cannot be drawn at all (a message for a box titled
// "出错窗口"; nothing is cleared, drawn or printed then).
struct Sheet {
  Target target = Target::Window;
  bool ok = true;
  std::string message;
  std::vector<Step> steps;
  TextRoom room;  // kept by the lists that build the steps
};

// Builds a step list, keeping the current point the way the surfaces will (lines, line-to and
// line-by end there, points set it, Cls and EndDoc reset it to (0, 0)), and keeping every text
// on the sheet and clear of the texts before it (PlaceText) once the sheet has told it its
// character cell and its page. A printed text moves the surface's current point by the font's
// measure, which no list can know: a sheet sets its position before each text and never draws
// a line-to or line-by straight after one.
class List {
 public:
  explicit List(std::vector<Step>* out) : out_(out), room_(&own_) {}
  explicit List(Sheet* sheet) : out_(&sheet->steps), room_(&sheet->room) {}
  List(const List&) = delete;
  List& operator=(const List&) = delete;

  // The sheet's character cell, by which its texts are measured, and the printed page of the
  // target (none on the window). They hold until set again; steps carry neither.
  void Cell(double width, double height);
  void OnPage(const Page& page);

  void Scale(double left, double top, double width, double height);
  void Cls();
  void Color(int rgb);
  void Width(double pixels);
  void Style(LineStyle style);
  void FontName(const std::string& name);
  void FontSize(double points);
  void Bold(bool on);
  void Underline(bool on);
  void Line(double x1, double y1, double x2, double y2, int color = kForeColor);
  void LineTo(double x, double y, int color = kForeColor);
  void LineBy(double dx, double dy, int color = kForeColor);
  void Point(double x, double y, int color = kForeColor);
  void Text(double x, double y, const std::string& text);
  void Print(const std::string& text, bool newLine = true);
  void Circle(double x, double y, double radius, int color = kForeColor);
  void Box(double x1, double y1, double x2, double y2, int color = kForeColor, bool filled = false);
  void NewPage();
  void EndDoc();
  void Pause(const std::string& message);

  std::pair<double, double> Current() const { return {cx_, cy_}; }
  std::vector<Step>& Steps() { return *out_; }
  const TextRoom& Room() const { return *room_; }

 private:
  Step& Push(Step::Kind kind);
  std::vector<Step>* out_;
  TextRoom own_;
  TextRoom* room_;
  double cx_ = 0, cy_ = 0;
};

// A plain-text listing, one line per step ("Line 1 2 3 4 #FF0000"), numbers in their shortest
// round-trip form: stable enough to keep as a golden file and readable in a test failure.
std::string Listing(const std::vector<Step>& steps);

// True when every coordinate, size and width of every step is a finite number.
bool AllFinite(const std::vector<Step>& steps);

// The texts of a list (with printed characters) that are not known to lie inside the area of
// the scale in force: measured off it, or not measured at all (for tests and checks).
std::vector<Step> TextsOffSheet(const std::vector<Step>& steps);

// The pairs of measured texts of a list that print over each other on one page (Overlap of
// their boxes under the scale in force; a clear or a new page starts afresh). For tests and
// checks.
std::vector<std::pair<Step, Step>> TextsOverlapping(const std::vector<Step>& steps);

// The steps of one kind, in order (for tests and checks).
std::vector<Step> StepsOf(const std::vector<Step>& steps, Step::Kind kind);

// A line as the surface draws it: both ends in user coordinates and the pen in force.
struct DrawnLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int color = kBlack;  // the step's colour, or the fore colour in force when it has none
  double width = 1;
  LineStyle style = LineStyle::Solid;
};

// The lines of a list in order (Line, LineTo and LineBy, the last two resolved from the
// current point as List keeps it), each with its colour, width and style as the surface would
// draw it from its start state (black, 1 pixel, solid). For tests and checks.
std::vector<DrawnLine> LinesOf(const std::vector<Step>& steps);

}  // namespace draw
