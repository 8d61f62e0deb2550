// Section drawings of the retaining walls as plain data: the list of drawing steps (scale,
// fonts, colours, lines, points, texts) that the drawing window replays on its Canvas.
#pragma once
#include <string>
#include <vector>

namespace wall {

enum class DrawSurface { Window, Printer };  // "浏 览" and "打印成果图"

// Line styles as the old toolkit numbers them.
enum class LineStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3 };

inline constexpr int kBlack = 0x000000;
inline constexpr int kRed = 0xFF0000;  // RGB 255, 0, 0 as 0xRRGGBB

struct DrawOp {
  enum Kind {
    Scale,          // user scale: x = left, y = top, x2 = width, y2 = height
    FontName,       // text
    FontSize,       // number (points)
    FontBold,       // value 0/1
    FontUnderline,  // value 0/1
    ForeColor,      // value 0xRRGGBB
    DrawWidth,      // number (device pixels or dots)
    DrawStyle,      // value: LineStyle
    Line,           // from (x, y) to (x2, y2); the end becomes the current point
    LineBy,         // from the current point by the offset (x, y); the end becomes current
    Point,          // a point at (x, y), size of the draw width
    Text,           // text with its top-left corner at (x, y) (CurrentX/CurrentY, Print)
    EndDoc          // printer only: send the page
  };
  Kind kind = Line;
  double x = 0, y = 0, x2 = 0, y2 = 0;
  double number = 0;
  int value = 0;
  std::string text;  // UTF-8
};

struct PointXY {
  double x = 0, y = 0;
};

struct WallDrawing {
  bool ok = false;        // false: nothing can be drawn (message says why)
  std::string message;    // Chinese, for a box titled "出错窗口"
  std::vector<DrawOp> ops;          // in drawing order
  std::vector<PointXY> outline;     // the outline's corners in user coordinates, in drawing order
                                    // (first point repeated at the end when the outline closes)
};

// The text a dimension is written with: length in metres times 1000 in single precision,
// general number form with a sign place and a trailing blank (0.5 → " 500 ").
std::string DimensionText(float metres);

}  // namespace wall
