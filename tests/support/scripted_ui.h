// A scripted stand-in for the modal services: answers prompts from a queue written by the
// test and keeps a log of every prompt and message, in order, for the test to check.
#pragma once
#include <QFont>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/ui.h"

class QDialog;

namespace testing_support {

// One prompt as the program showed it.
struct LogEntry {
  QString kind;         // "message", "input", "open", "save", "printer", "font", "form"
  QString title;        // as given (empty stays empty)
  QString text;         // message text, input prompt, file filter, form objectName
  QString defaultText;  // input: the default answer
  int buttons = 0;      // message
  int icon = 0;         // message
  double x = -1, y = -1;  // input: position in twips
  QString answer;       // what the script answered ("Cancel" when cancelled)
  QString ToString() const;  // "message|出错窗口|文件未运行，或其它错误。|0|16" etc.
};

class ScriptedUi : public platform::Ui {
 public:
  ScriptedUi();
  ~ScriptedUi() override;  // a script left with unused steps fails the test

  // Installs itself as TheUi() for its lifetime (restores the previous one after).
  void Install();

  // The script, answered in order. `expect`, when given, must be contained in the prompt
  // (message text or input prompt); a mismatch fails the test.
  ScriptedUi& AnswerMessage(platform::Answer a, const QString& expect = {});
  ScriptedUi& AnswerInput(const QString& text, const QString& expect = {});
  ScriptedUi& AnswerInputs(const QStringList& texts);  // several inputs in a row
  ScriptedUi& CancelInput(const QString& expect = {});
  ScriptedUi& AnswerFile(const QString& path);  // open or save dialog
  ScriptedUi& CancelFile();
  ScriptedUi& AnswerPrinter(bool ok);
  ScriptedUi& AnswerFont(std::optional<QFont> font);
  // A one-off handler for the next showing of that form (in script order).
  ScriptedUi& ExpectForm(const QString& objectName, std::function<void(QDialog*)> fill);
  // A standing handler used for every showing of that form not taken by ExpectForm.
  ScriptedUi& OnForm(const QString& objectName, std::function<void(QDialog*)> fill);

  // A message with only an OK button and no scripted answer at the head of the script is
  // answered Ok by itself (default on) and still logged.
  void SetAutoOk(bool on) { autoOk_ = on; }

  const std::vector<LogEntry>& log() const { return log_; }
  QStringList LogLines() const;           // ToString() of each entry
  QStringList Messages() const;           // the texts of the messages, in order
  QStringList Prompts() const;            // the prompts of the input boxes, in order
  bool ScriptDone() const { return script_.empty(); }
  void ClearLog() { log_.clear(); }

  platform::Answer Message(const QString& text, int buttons = platform::OkOnly,
                           int icon = platform::NoIcon, const QString& title = {}) override;
  std::optional<QString> Input(const QString& prompt, const QString& title,
                               const QString& defaultText, double xTwips = -1,
                               double yTwips = -1) override;
  std::optional<QString> OpenFile(const QString& filter, const QString& title = {}) override;
  std::optional<QString> SaveFile(const QString& filter, const QString& title = {}) override;
  bool PrinterSetup(int fromPage = 1, int toPage = 1) override;
  std::optional<QFont> ChooseFont(const QFont& current) override;
  int ShowModal(QDialog* form) override;

 private:
  struct Step {
    QString kind;  // "message", "input", "file", "printer", "font", "form"
    int answer = 0;
    std::optional<QString> text;
    QString expect;
    std::optional<QFont> font;
    std::function<void(QDialog*)> fill;
  };
  ScriptedUi& Push(const QString& kind, int answer, std::optional<QString> text, const QString& expect);
  std::optional<Step> Take(const QString& kind, const QString& what);
  std::optional<QString> File(const QString& kind, const QString& filter, const QString& title);

  std::deque<Step> script_;
  std::map<QString, std::function<void(QDialog*)>> standing_;
  std::vector<LogEntry> log_;
  bool autoOk_ = true;
  bool installed_ = false;
};

}  // namespace testing_support
