// The re-entry prompt of the wall input forms: a missing value is named in a message box and
// then asked for in a one-line prompt until the answer is usable.
#pragma once
#include <QString>
#include <optional>

#include "wall/wall_data.h"

namespace wall {

// Title and top-left corner (twips) of the prompt window of one program.
struct ReentryStyle {
  QString title;
  double x = -1, y = -1;
};

// Vintrel: "补输入框" at (4000, 4700); Ostrake: "校对或修改框" at (1000, 4300).
ReentryStyle GravityReentry();
ReentryStyle BalanceReentry();

// Said when a project name holds a double quote, which its file cannot keep.
inline constexpr char kNameQuote[] = "工程名称中不能有双引号，请重新输入";
// True when `name` can be kept in the project file.
bool NameFits(const QString& name);

// Shows `message` (OK button, no title), then asks with `prompt` and the current value as the
// default answer. An answer that is not one number that fits a single is said and asked
// again; the answer is returned as a single, nothing when the prompt is cancelled.
std::optional<Real> AskMissingReal(const ReentryStyle& style, const QString& message,
                                   const QString& prompt, Real current);

// The same for a text (the project name): any answer is taken as typed, an empty one too,
// except one holding a double quote (said, and asked again); nothing when cancelled.
std::optional<QString> AskMissingText(const ReentryStyle& style, const QString& message,
                                      const QString& prompt, const QString& current);

// A box's text read by the leading-number rule into a single; nullopt when the number does not
// fit a single (too large), so that it can be asked for like a missing one.
std::optional<Real> BoxValue(const QString& text);

// A stored number as a box shows it ("0.5", "12").
QString BoxText(Real v);

}  // namespace wall
