// The text-file loader shared by the report viewers and help windows.
#include "shell/loadtextfile.h"

#include <QPlainTextEdit>

#include "common/textfile.h"
#include "platform/program.h"

namespace shell {

void LoadTextFile(const QString& path, QPlainTextEdit* box) {
  if (box == nullptr || path.isEmpty()) return;
  const std::filesystem::path p(path.toStdString());
  const auto found = common::FindNoCase(p.parent_path(), p.filename().string());
  const std::optional<std::string> text = common::ReadGbkFile(found);
  if (!text) return;
  QString t = QString::fromStdString(*text);
  t.replace("\r\n", "\n");
  box->setPlainText(t);
}

QString PageFile(const QString& fileName) {
  return platform::InProgramFolder(fileName);
}

}  // namespace shell
