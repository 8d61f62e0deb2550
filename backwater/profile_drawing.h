// The water-surface profile drawing " 河道水面线图 ": pages of 21.7 × 29 units, the stationing
// down the page and the level across it, built as drawing lists for the window or the printer.
// The bridge program adds its structure notes and steps through ProfileExtras.
#pragma once
#include <string>
#include <vector>

#include "backwater/results.h"
#include "common/drawlist.h"

namespace backwater {

// What differs between the window and the printer, as data.
struct ProfileTarget {
  draw::Target target;
  double columnDivisor;     // CW = PW / columnDivisor
  double rowDivisor;        // RH = PH / rowDivisor
  double titleTop;          // y of the title
  bool boldAfterTitle;      // the printer keeps bold type to the end
  const char* headers[3];   // section number, station, level
  double headerRow;         // header row at YT + headerRow·RH
  double thickWidth;        // width of the thick lines
  const char* label;        // the water-surface label
  bool pageNumbers;         // "页 号： " on each sheet
  const char* betweenPages; // message after a page that is not the last
  const char* afterLast;    // message after the last page ("" for none)
  draw::Page page;          // the printed page the texts stay on (none on the window)
};
const ProfileTarget& TargetOf(draw::Target target);

// The page geometry in force, for whoever adds to a page.
struct ProfilePage {
  static constexpr double XL = 3.35, YT = 3, PW = 2 * XL + 15, PH = 2 * YT + 23;
  static constexpr double kCapacity = 24;  // length steps below the header band
  const Results* r = nullptr;
  double CW = 0, RH = 0;        // column and row units of the target
  double LSTEP = 0, ZSTEP = 0;  // metres of river and of level per unit
  double ZT0 = 0;               // level at the axis origin
  int first = 0, last = 0;      // sections on the page
  double Y(int i) const;        // the row of section i (a reach longer than a page ends at its foot)
  double X(double z) const;     // the place of level z
  double TextTop(int i) const;  // top of the texts of row i
};

// The bridge program's additions to every page.
class ProfileExtras {
 public:
  virtual ~ProfileExtras() = default;
  // After the row line of section i, before its number.
  virtual void RowNotes(draw::List& out, const ProfilePage& page, int i) const;
  // The water-surface line from section j to j + 1 (thick, in the line's place of the order).
  virtual void Segment(draw::List& out, const ProfilePage& page, int j) const;
};

// The scales chosen once per drawing.
struct ProfileScales {
  double ZTOP = 0, LSUM = 0, ZSTEP = 0, LSTEP = 0, ZT0 = 0;
};
ProfileScales ChooseScales(const Results& r);

// The whole drawing: each page starts by clearing the window; between pages the engineer
// answers a message (on the printer after the next sheet has been started); the printer's
// document ends after the last page with "打印完毕" and regular 12-point type.
draw::Sheet BuildProfile(const Results& r, draw::Target target,
                         const ProfileExtras* extras = nullptr);

// The pages of a drawing, each from the step that clears the window for it.
std::vector<std::vector<draw::Step>> PagesOf(const draw::Sheet& sheet);

}  // namespace backwater
