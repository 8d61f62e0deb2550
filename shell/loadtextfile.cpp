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
  std::optional<std::string> text = common::ReadGbkFile(found);
  if (!text) return;
  // Lines end in CR LF on disk and in LF in the box: the CR of each is dropped in one pass
  // over the bytes, before the text is widened.
  std::size_t kept = 0;
  for (std::size_t i = 0, n = text->size(); i < n; ++i) {
    const char c = (*text)[i];
    if (c == '\r' && i + 1 < n && (*text)[i + 1] == '\n') continue;
    (*text)[kept++] = c;
  }
  text->resize(kept);
  box->setPlainText(QString::fromStdString(*text));
}

QString PageFile(const QString& fileName) {
  return platform::InProgramFolder(fileName);
}

}  // namespace shell
