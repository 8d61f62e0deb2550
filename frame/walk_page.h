// What the input and check walks of the frame-type programs share: the page of explanation
// printed on the main window behind the load tables, the prompts that ask again until an
// answer can be stored, and the showing of a load table.
#pragma once
#include <QColor>
#include <QString>
#include <functional>

#include "frame/model.h"

namespace platform {
class Canvas;
class Form;
}  // namespace platform
namespace shell {
class MainWindow;
}

namespace frame {

// Thrown by a prompt the engineer cancels: the walk ends and keeps nothing.
struct WalkStop {};

inline const QColor kWalkBack(0, 0, 128);  // the page: dark blue
inline const QColor kWalkGreen(0, 255, 0);
inline const QColor kWalkWhite(255, 255, 255);
inline const QColor kWalkRed(255, 0, 0);
inline const QString kSignNote = QStringLiteral("注意1,荷载方向与图相反时,把q或P为负值");

// A number joined into a prompt: its plain decimal text ("3", "0.25").
QString Plain(double v);
// A number printed in a page line: a blank (its sign place) before it and one after it.
QString Printed(double v);
// The default of an input box: the current value, in a text that reads back to it exactly.
QString DefaultText(Real v);

// The page on the main window, in twips.
class WalkPage {
 public:
  explicit WalkPage(shell::MainWindow& main);

  platform::Canvas& Canvas() { return page_; }
  // The walk's page: dark blue, green text of 12 points, cleared.
  void Begin();
  // Cleared, green and not bold again (what a walk leaves behind).
  void End();
  void Cls() { Clear(); }
  // The next line starts at y, or below the window's corner picture when that is lower.
  void Top(double y);
  void Print(const QString& s);   // a line at the page's left edge
  // A line with a second part at column 25.
  void PrintTab(const QString& left, const QString& right);
  // The page shown with a load table: cleared, its first line, an empty line when asked,
  // and the sign note.
  void LoadPage(const QString& first, bool emptyLine = true);
  // Shows a load table modally at (left, top) twips, moved right when the page's lines reach
  // that far, so that they stay readable; true when it was closed by its OK.
  bool ShowTable(platform::Form& form, double left, double top);

 private:
  void Clear();
  void Put(const QString& s, bool newLine);
  double PageRightOnScreen() const;  // the right edge of the page's lines, screen twips
  shell::MainWindow& main_;
  platform::Canvas& page_;
  double pictureBottom_ = 0;  // the corner picture's lower edge on the page, twips
  double textRight_ = 0;      // the right edge of the page's lines, twips
};

// Where the walks print their pages and place their input boxes, twips.
inline constexpr double kPageLeft = 300;
inline constexpr double kGeometryTop = 600;
inline constexpr double kLoadTop = 2400;
inline constexpr double kPromptAt = 4200;

// The check walk needs a project entered or opened: before there is one, false after a
// message that says so.
bool ReadyToCheck(const Project& p);

// Why an answer that is a number still cannot be stored (empty: it can).
using Refusal = std::function<QString(double)>;

// A number into `target`, its current value the default. An answer that is not a number is
// refused with a message and asked again, as is one that `refuse` turns down or that no single
// can hold; Cancel throws WalkStop.
void AskReal(const QString& prompt, const QString& title, Real& target, const Refusal& refuse = {});
// A whole number (rounded half to even, within 16 bits) the same way.
void AskInt(const QString& prompt, const QString& title, Int& target);

}  // namespace frame
