// The scripted modal services: answers from the test's script, a log of every prompt.
#include "tests/support/scripted_ui.h"

#include <gtest/gtest.h>

#include <QDialog>

namespace testing_support {

using platform::Answer;

namespace {
// Gives the name of each of the seven answers for the log; any other value falls through to its
// decimal digits, so 42 is logged as "42".
QString AnswerName(int a) {
  switch (a) {
    case platform::Ok: return QStringLiteral("Ok");
    case platform::Cancel: return QStringLiteral("Cancel");
    case platform::Abort: return QStringLiteral("Abort");
    case platform::Retry: return QStringLiteral("Retry");
    case platform::Ignore: return QStringLiteral("Ignore");
    case platform::Yes: return QStringLiteral("Yes");
    case platform::No: return QStringLiteral("No");
  }
  return QString::number(a);
}
// The answer that closing the box gives: Cancel, or No, or Ok.
Answer CloseAnswer(int buttons) {
  // Message uses this answer when no scripted step is taken: YesNo gives No, OkOnly gives Ok, and
  // every other set of buttons gives Cancel.
  switch (buttons) {
    case platform::YesNo: return platform::No;
    case platform::OkOnly: return platform::Ok;
    default: return platform::Cancel;
  }
}
}  // namespace

// Only messages add buttons and icon, and only inputs add the default and position; every other
// kind gives kind, title and text. A printer entry with no title therefore reads "printer||1-1".
// The answer is never part of the string.
QString LogEntry::ToString() const {
  if (kind == QLatin1String("message"))
    return QStringLiteral("message|%1|%2|%3|%4").arg(title, text).arg(buttons).arg(icon);
  if (kind == QLatin1String("input"))
    return QStringLiteral("input|%1|%2|%3|%4|%5").arg(title, text, defaultText).arg(x).arg(y);
  return QStringLiteral("%1|%2|%3").arg(kind, title, text);
}

ScriptedUi::ScriptedUi() = default;

// Clears the installed Ui only when Install ran. Any steps still queued are reported as one
// failure that lists each kind with its expected text.
ScriptedUi::~ScriptedUi() {
  if (installed_) platform::SetUi(nullptr);
  if (!script_.empty()) {
    QStringList left;
    for (const auto& s : script_) left << s.kind + (s.expect.isEmpty() ? QString() : QStringLiteral(" ") + s.expect);
    ADD_FAILURE() << "The script still holds " << script_.size()
                  << " unused step(s): " << left.join(QStringLiteral(", ")).toStdString();
  }
}

// Sets installed_ so the destructor knows to clear the Ui again.
void ScriptedUi::Install() {
  platform::SetUi(this);
  installed_ = true;
}

// Returns *this so a test can chain steps, e.g. ui.AnswerInput("1").AnswerPrinter(true).
ScriptedUi& ScriptedUi::Push(const QString& kind, int answer, std::optional<QString> text,
                             const QString& expect) {
  Step s;
  s.kind = kind;
  s.answer = answer;
  s.text = std::move(text);
  s.expect = expect;
  script_.push_back(std::move(s));
  return *this;
}

ScriptedUi& ScriptedUi::AnswerMessage(Answer a, const QString& expect) {
  return Push(QStringLiteral("message"), a, std::nullopt, expect);
}

ScriptedUi& ScriptedUi::AnswerInput(const QString& text, const QString& expect) {
  // For input steps the answer field stays 0; Input returns the step's text.
  return Push(QStringLiteral("input"), 0, text, expect);
}

ScriptedUi& ScriptedUi::AnswerInputs(const QStringList& texts) {
  for (const auto& t : texts) AnswerInput(t);
  return *this;
}

ScriptedUi& ScriptedUi::CancelInput(const QString& expect) {
  // A step with no text, so Input returns nullopt and logs "Cancel".
  return Push(QStringLiteral("input"), 0, std::nullopt, expect);
}

ScriptedUi& ScriptedUi::AnswerFile(const QString& path) { return Push(QStringLiteral("file"), 0, path, {}); }

ScriptedUi& ScriptedUi::CancelFile() { return Push(QStringLiteral("file"), 0, std::nullopt, {}); }

// Stored as 1 or 0; PrinterSetup treats any nonzero answer as OK.
ScriptedUi& ScriptedUi::AnswerPrinter(bool ok) { return Push(QStringLiteral("printer"), ok ? 1 : 0, std::nullopt, {}); }

// A nullopt font stands for a cancelled dialog. The step has no expected text, so any current
// family matches.
ScriptedUi& ScriptedUi::AnswerFont(std::optional<QFont> font) {
  Step s;
  s.kind = QStringLiteral("font");
  s.font = std::move(font);
  script_.push_back(std::move(s));
  return *this;
}

// ShowModal matches this step by the exact objectName, not by containment as Take does.
ScriptedUi& ScriptedUi::ExpectForm(const QString& objectName, std::function<void(QDialog*)> fill) {
  Step s;
  s.kind = QStringLiteral("form");
  s.expect = objectName;
  s.fill = std::move(fill);
  script_.push_back(std::move(s));
  return *this;
}

// Replaces any earlier handler for the same name. It is never taken off, so it serves every later
// showing.
ScriptedUi& ScriptedUi::OnForm(const QString& objectName, std::function<void(QDialog*)> fill) {
  standing_[objectName] = std::move(fill);
  return *this;
}

QStringList ScriptedUi::LogLines() const {
  QStringList out;
  for (const auto& e : log_) out << e.ToString();
  return out;
}

QStringList ScriptedUi::Messages() const {
  QStringList out;
  for (const auto& e : log_)
    if (e.kind == QLatin1String("message")) out << e.text;
  return out;
}

QStringList ScriptedUi::Prompts() const {
  QStringList out;
  for (const auto& e : log_)
    if (e.kind == QLatin1String("input")) out << e.text;
  return out;
}

// The head is popped only when its kind matches. If the script is empty or the kind differs, the
// failure leaves the script untouched, so the caller falls back to its default answer. If the
// expected text is missing, the step is still consumed and its answer used, with only a failure
// recorded.
std::optional<ScriptedUi::Step> ScriptedUi::Take(const QString& kind, const QString& what) {
  if (script_.empty()) {
    ADD_FAILURE() << "Unexpected " << kind.toStdString() << " (the script has run out): "
                  << what.toStdString();
    return std::nullopt;
  }
  if (script_.front().kind != kind) {
    ADD_FAILURE() << "Unexpected " << kind.toStdString() << " \"" << what.toStdString()
                  << "\": the script expects a " << script_.front().kind.toStdString()
                  << (script_.front().expect.isEmpty() ? std::string()
                                                       : " (" + script_.front().expect.toStdString() + ")");
    return std::nullopt;
  }
  Step s = std::move(script_.front());
  script_.pop_front();
  if (!s.expect.isEmpty() && !what.contains(s.expect))
    ADD_FAILURE() << "The " << kind.toStdString() << " \"" << what.toStdString()
                  << "\" is not the expected one (\"" << s.expect.toStdString() << "\")";
  return s;
}

// The low three bits are the buttons. The icon comes from the icon argument, or from bits 0x70
// when that is 0. For example, buttons 0x14 with icon 0 gives buttons 4 and icon 0x10.
Answer ScriptedUi::Message(const QString& text, int buttons, int icon, const QString& title) {
  LogEntry e;
  e.kind = QStringLiteral("message");
  e.title = title;
  e.text = text;
  e.buttons = buttons & 7;
  e.icon = icon != 0 ? icon : (buttons & 0x70);
  Answer a = CloseAnswer(e.buttons);
  // The check runs before the auto-Ok rule, so a queued message step still answers an OK-only
  // message.
  const bool scripted = !script_.empty() && script_.front().kind == QLatin1String("message");
  if (e.buttons == platform::OkOnly && autoOk_ && !scripted) {
    a = platform::Ok;
  } else if (auto s = Take(e.kind, text)) {
    a = static_cast<Answer>(s->answer);
  }
  e.answer = AnswerName(a);
  log_.push_back(e);
  return a;
}

std::optional<QString> ScriptedUi::Input(const QString& prompt, const QString& title,
                                         const QString& defaultText, double xTwips, double yTwips) {
  LogEntry e;
  e.kind = QStringLiteral("input");
  e.title = title;
  e.text = prompt;
  e.defaultText = defaultText;
  e.x = xTwips;
  e.y = yTwips;
  std::optional<QString> answer;
  // A failed Take and a cancel step both give nullopt.
  if (auto s = Take(e.kind, prompt)) answer = s->text;
  e.answer = answer ? *answer : QStringLiteral("Cancel");
  log_.push_back(e);
  return answer;
}

std::optional<QString> ScriptedUi::File(const QString& kind, const QString& filter, const QString& title) {
  LogEntry e;
  e.kind = kind;
  e.title = title;
  e.text = filter;
  std::optional<QString> answer;
  // Open and save dialogs both take "file" steps; the log still records "open" or "save" as the
  // kind.
  if (auto s = Take(QStringLiteral("file"), kind + QStringLiteral(" ") + filter)) answer = s->text;
  e.answer = answer ? *answer : QStringLiteral("Cancel");
  log_.push_back(e);
  return answer;
}

std::optional<QString> ScriptedUi::OpenFile(const QString& filter, const QString& title) {
  return File(QStringLiteral("open"), filter, title);
}

std::optional<QString> ScriptedUi::SaveFile(const QString& filter, const QString& title) {
  return File(QStringLiteral("save"), filter, title);
}

bool ScriptedUi::PrinterSetup(int fromPage, int toPage) {
  LogEntry e;
  e.kind = QStringLiteral("printer");
  e.text = QStringLiteral("%1-%2").arg(fromPage).arg(toPage);
  bool ok = false;
  // With no step taken, the dialog counts as cancelled.
  if (auto s = Take(e.kind, e.text)) ok = s->answer != 0;
  e.answer = ok ? QStringLiteral("Ok") : QStringLiteral("Cancel");
  log_.push_back(e);
  return ok;
}

std::optional<QFont> ScriptedUi::ChooseFont(const QFont& current) {
  LogEntry e;
  e.kind = QStringLiteral("font");
  e.text = current.family();
  std::optional<QFont> f;
  if (auto s = Take(e.kind, e.text)) f = s->font;
  e.answer = f ? f->family() : QStringLiteral("Cancel");
  log_.push_back(e);
  return f;
}

// The entry is logged before the handler runs, so prompts raised by the handler come after it in
// the log. It is addressed later by index because those prompts can grow log_ and move its
// elements.
int ScriptedUi::ShowModal(QDialog* form) {
  LogEntry e;
  e.kind = QStringLiteral("form");
  e.text = form ? form->objectName() : QString();
  e.title = form ? form->windowTitle() : QString();
  log_.push_back(e);
  const size_t at = log_.size() - 1;
  // A null form is still logged, with an empty name and title.
  if (!form) {
    ADD_FAILURE() << "ShowModal without a form";
    return QDialog::Rejected;
  }
  std::function<void(QDialog*)> fill;
  // The head step is used only when it is a form step for exactly this name; a form step queued
  // for another form stays in place.
  if (!script_.empty() && script_.front().kind == QLatin1String("form") &&
      script_.front().expect == e.text) {
    fill = std::move(script_.front().fill);
    script_.pop_front();
  } else if (auto it = standing_.find(e.text); it != standing_.end()) {
    fill = it->second;
  } else {
    ADD_FAILURE() << "Unexpected form " << e.text.toStdString() << " \"" << e.title.toStdString()
                  << "\": no handler in the script";
    return QDialog::Rejected;
  }
  // Preset to Rejected, so a handler that never calls accept leaves the form rejected.
  form->setResult(QDialog::Rejected);
  if (fill) fill(form);
  // Filled in after the handler, from the result the form holds at that point.
  log_[at].answer = form->result() == QDialog::Accepted ? QStringLiteral("Accepted")
                                                           : QStringLiteral("Rejected");
  return form->result();
}

}  // namespace testing_support
