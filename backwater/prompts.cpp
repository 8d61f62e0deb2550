// One-line prompts of the backwater programs (see prompts.h).
#include "backwater/prompts.h"

#include <cmath>
#include <limits>
#include <optional>

#include "backwater/model.h"
#include "platform/ui.h"

namespace backwater {

namespace {

// Asks until the answer is a number that `check` accepts; Cancel ends the walk.
double AskNumber(const QString& prompt, const QString& title, const QString& current,
                 const NumberCheck& check) {
  // After every refusal the prompt opens again with the same `current` as its default, not the
  // answer that was refused.
  for (;;) {
    const auto answer = platform::TheUi().Input(prompt, title, current, kPromptAt, kPromptAt);
    // A missing answer is Cancel.
    if (!answer) throw WalkCancelled{};
    if (answer->trimmed().isEmpty()) {
      platform::ShowError(QStringLiteral("未输入数字，请重新输入。"));
      continue;
    }
    const auto v = common::ParseNumber(answer->toStdString());
    if (!v) {
      platform::ShowError(QStringLiteral("「%1」不是数字，请重新输入。").arg(answer->trimmed()));
      continue;
    }
    // The test is negated so that a NaN, for which `<=` is false, is refused along with magnitudes
    // beyond the largest float.
    if (!(std::fabs(*v) <= std::numeric_limits<float>::max())) {
      platform::ShowError(QStringLiteral("%1 超出单精度实数的范围，请重新输入。").arg(answer->trimmed()));
      continue;
    }
    // An empty `check` accepts any number in range.
    const QString problem = check ? check(*v) : QString();
    if (!problem.isEmpty()) {
      platform::ShowError(problem + QStringLiteral("，请重新输入。"));
      continue;
    }
    return *v;
  }
}

}  // namespace

common::Real AskReal(const QString& prompt, const QString& title, common::Real current,
                     const NumberCheck& check) {
  return static_cast<common::Real>(
      AskNumber(prompt, title, QString::fromStdString(common::TextNum(current)), check));
}

int AskWhole(const QString& prompt, const QString& title, long current, const NumberCheck& check) {
  // Rounding happens inside the check, so a value that cannot round is said and asked again like
  // any other refusal. The caller's check sees the rounded whole: 2.5 becomes 2, 3.5 becomes 4.
  const double v = AskNumber(prompt, title, QString::number(current), [&check](double x) {
    const auto whole = common::RoundHalfEven16(x);
    if (!whole) return QStringLiteral("%1 超出整数范围").arg(x);
    return check ? check(*whole) : QString();
  });
  // `v` already passed the wrapped check, so rounding it again gives the same whole that check
  // accepted.
  return *common::RoundHalfEven16(v);
}

// Names get no number check; any text TextProblem accepts is returned, the empty text included.
std::string AskName(const QString& prompt, const QString& title, const std::string& current) {
  for (;;) {
    const auto answer =
        platform::TheUi().Input(prompt, title, QString::fromStdString(current), kPromptAt, kPromptAt);
    if (!answer) throw WalkCancelled{};
    const std::string text = answer->toStdString();
    const std::string problem = TextProblem(text);
    if (problem.empty()) return text;
    platform::ShowError(QString::fromStdString("地点名称" + problem) + QStringLiteral("，请重新输入。"));
  }
}

}  // namespace backwater
