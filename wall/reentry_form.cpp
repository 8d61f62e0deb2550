// The re-entry prompt of the wall input forms: message, then the prompt until the answer is a
// number that fits a single (or, for the name, one its file can keep); Cancel gives nothing.
#include "wall/reentry_form.h"

#include <cmath>
#include <limits>

#include "common/messages.h"
#include "common/numtext.h"
#include "platform/ui.h"

namespace wall {

ReentryStyle GravityReentry() { return {QStringLiteral("补输入框"), 4000, 4700}; }
ReentryStyle BalanceReentry() { return {QStringLiteral("校对或修改框"), 1000, 4300}; }

namespace {

// A value fits a single only when it is finite and its magnitude is at most the largest float, so
// NaN, the infinities and 1e39 fail while 3.4e38 passes.
bool FitsSingle(double v) {
  return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max();
}

}  // namespace

std::optional<Real> BoxValue(const QString& text) {
  double v = common::Val(text.toStdString());
  // A number too large for a single gives nullopt rather than an overflowed value, so the caller
  // can ask for it again.
  if (!FitsSingle(v)) return std::nullopt;
  return static_cast<Real>(v);
}

QString BoxText(Real v) {
  return QString::fromStdString(common::TextNum(v, common::Prec::Single));
}

std::optional<Real> AskMissingReal(const ReentryStyle& style, const QString& message,
                                   const QString& prompt, Real current) {
  platform::Ui& ui = platform::TheUi();
  ui.Message(message, platform::OkOnly, platform::NoIcon, QString());
  // The default answer is made once, so every repeated prompt offers the same text.
  const QString proposal = BoxText(current);
  for (;;) {
    std::optional<QString> answer = ui.Input(prompt, style.title, proposal, style.x, style.y);
    if (!answer) return std::nullopt;
    // Answers go through common::ParseNumber, not common::Val, so a prompt's answer is judged by
    // another reader than a box's text; only a parsed, fitting number leaves the loop with a
    // value.
    std::optional<double> v = common::ParseNumber(answer->toStdString());
    if (v && FitsSingle(*v)) return static_cast<Real>(*v);
    platform::ShowError(QString::fromUtf8(common::kNotANumber));
  }
}

// An empty name fits here; callers that refuse empty names check that separately.
bool NameFits(const QString& name) { return !name.contains('"'); }

std::optional<QString> AskMissingText(const ReentryStyle& style, const QString& message,
                                      const QString& prompt, const QString& current) {
  platform::Ui& ui = platform::TheUi();
  ui.Message(message, platform::OkOnly, platform::NoIcon, QString());
  for (;;) {
    std::optional<QString> answer = ui.Input(prompt, style.title, current, style.x, style.y);
    // Returning `answer` as it stands covers both exits: nullopt on Cancel, the typed text when it
    // fits.
    if (!answer || NameFits(*answer)) return answer;
    ui.Message(QString::fromUtf8(kNameQuote), platform::OkOnly, platform::NoIcon, QString());
  }
}

}  // namespace wall
