// The section data dialogs of the backwater programs: the header Form1A and the four table
// dialogs Form1B (level counts), Form1C (place names and reaches), Form1D (the levels of one
// section) and Form1E (the areas below level 0). Each fills its boxes from the project when it
// opens, and its OK stores them back, names every empty or unusable box in a message and sets
// Retry so that the walk shows it again; Cancel unloads it and changes nothing.
#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "backwater/model.h"
#include "backwater/prompts.h"
#include "platform/form.h"

namespace backwater {

// What one box holds, how its text is stored and how it is named in messages.
struct BoxField {
  enum Kind { Text, Real, Count };
  Kind kind = Real;
  QString what;          // names the box: "第 3 河段的长度"
  QString trailing;      // after the empty-box message (two of the header's end with a blank)
  std::string* text = nullptr;  // Text
  backwater::Real* real = nullptr;  // Real, or a Count kept as a real (level counts)
  Int* integer = nullptr;           // Count kept as an integer
  // A count's range: a message when the whole number does not fit, empty when it does.
  std::function<QString(long)> range = {};
  // The words after the box's name when it is empty.
  QString missing = QStringLiteral("未输入，现用 0 代替，请改正！");
  // What the data check before a computation would refuse in the number (a count: in its
  // whole number), in that check's words; empty when it can stand.
  NumberCheck refuse = {};

  static BoxField OfText(const QString& what, std::string* text);
  static BoxField OfReal(const QString& what, backwater::Real* real, const QString& trailing = {});
  static BoxField OfCount(const QString& what, Int* integer, std::function<QString(long)> range);
  static BoxField OfCount(const QString& what, backwater::Real* real, std::function<QString(long)> range);
};

// Stores the box's text into the field. An empty box stores 0 (or the empty text) and says
// so; a text that is no number, a number beyond the single range, a count out of range or a
// name holding what the project file cannot hold is said and not stored. False when said.
bool StoreBox(const BoxField& field, const QString& boxText);

// The stored value as a box shows it.
QString BoxText(const BoxField& field);

// Where the bridge program's dialogs differ: the words of an empty-box message, and whether a
// dialog shown again after an empty box shows what its last OK stored (else only the check
// walk fills the boxes).
struct DialogStyle {
  QString missing = QStringLiteral("未输入，现用 0 代替，请改正！");
  bool fillOnRetry = true;
  // Headings of the right half of the reach table (its number column) and of the level table
  // (the second line over the elevations) where they differ from the left half's ("": the same).
  QString reachNumberHeadRight, levelHeadRight;
  // The least top level number of a section above the mouth (its computation interpolates
  // through that many levels and one more), and whether every level above level 0 needs a width.
  int minTop = 1;
  bool levelWidthNeeded = false;
  // The table dialogs' headings: size in points and bold.
  double headingSize = 12;
  bool headingBold = false;
};

// What the data check before a computation refuses, said where the value is typed, in that
// check's words (empty when the value can stand). `m`, `z`, `w` are the typed values.
QString LevelCountRefusal(const Project& p, int i, double m, const DialogStyle& style);
QString ReachLengthRefusal(int k, double v);
QString MainRoughnessRefusal(int k, double v);
QString SideRoughnessRefusal(int k, double v);  // asked only when the channel is split
QString ElevationRefusal(const Project& p, int i, int j, double z);
QString MainWidthRefusal(const Project& p, int i, int j, double w, const DialogStyle& style);
QString SideWidthRefusal(const Project& p, int i, int j, double w, const DialogStyle& style);
QString AreaRefusal(int i, double v);

// Form1A "输入或校对窗口": project name, N, MN, A, C1, Z0, L0.
class HeaderDialog : public platform::Form {
  Q_OBJECT
 public:
  explicit HeaderDialog(Project& p, const DialogStyle& style = {}, QWidget* parent = nullptr);
  void Ok();

 private:
  std::vector<BoxField> Fields();
  Project& p_;
  DialogStyle style_;
};

// One column of a table dialog.
struct TableColumn {
  QString box;          // control name prefix: "Text0" makes "Text0(k)"
  QString head1, head2;  // the two heading lines of each half
  double width;         // box width, twips
  bool side = false;    // side channel: unlocked, filled, stored and checked only when split
  int firstRow = 0;     // the reach columns of Form1C start at row 1
  std::function<BoxField(int k)> field;
};

// The layout and contents of a table dialog.
struct TableSpec {
  QString name, caption, heading;
  QString headingName = "Label5";  // the heading label's control name
  double headingSize = 12;         // its type: size in points and bold
  bool headingBold = false;
  double numberWidth = 520;        // the row-number column, twips
  int first = 0;              // the number of the first row (the spans of a structure start at 1)
  QString numberHead;         // heading over the row numbers
  QString numberHeadRight;    // the same in the right half, where it differs ("": as the left)
  std::vector<QString> head2Right;  // per column: the right half's second heading line ("": as the left)
  double width, height;       // twips
  int rows;                   // rows in use: first .. rows - 1
  int perHalf;                // rows in each half (20 or 15)
  double top, pitch;          // first row and row pitch, twips
  double halfWidth;           // width of a half, twips
  bool buttonsBelow;          // buttons under the table (else at the right)
  QString note;               // Label4 under the table ("" for none)
  bool lockAll = false;       // Form1B in check mode
  bool fill = false;          // fill the rows from the project
  bool split = false;
  QString missing;            // the words of every empty-box message ("": each field's own)
  std::vector<TableColumn> columns;
};

class TableDialog : public platform::Form {
  Q_OBJECT
 public:
  TableDialog(const TableSpec& spec, Int& retry, QWidget* parent = nullptr);
  void Ok();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool InUse(const TableColumn& c, int k) const;
  BoxField Field(const TableColumn& c, int k) const;
  TableSpec spec_;
  Int& retry_;
};

// The four table dialogs over the project's data (the walk sets Mode, Retry and, for Form1D,
// the section), standing on `parent`.
std::unique_ptr<TableDialog> MakeLevelCounts(Project& p, const DialogStyle& style = {},
                                             QWidget* parent = nullptr);  // Form1B
std::unique_ptr<TableDialog> MakeReaches(Project& p, const DialogStyle& style = {},
                                         QWidget* parent = nullptr);  // Form1C
std::unique_ptr<TableDialog> MakeLevels(Project& p, int section, const DialogStyle& style = {},
                                        QWidget* parent = nullptr);  // Form1D
std::unique_ptr<TableDialog> MakeAreas(Project& p, const DialogStyle& style = {},
                                       QWidget* parent = nullptr);  // Form1E

// Rows the table dialogs hold: sections 0..39 and levels 0..29.
constexpr int kDialogSections = 40;
constexpr int kDialogLevels = 30;

}  // namespace backwater
