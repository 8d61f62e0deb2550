// The text-file loader shared by the report viewers and help windows.
#include "shell/loadtextfile.h"

#include <QPlainTextEdit>

#include "common/textfile.h"
#include "platform/program.h"

namespace shell {

namespace {

// The box keeps a text as paragraphs of kLinesPerParagraph lines, the lines within one
// parted by line separators: with a paragraph to every line, a page of 200 000 lines takes
// the box seconds to take in. The lines are shown and scrolled one by one all the same, and
// the box gives the text back with every line ending in "\n".
constexpr int kLinesPerParagraph = 64;

QString InParagraphs(QString text) {
  int line = 0;
  for (QChar& c : text)
    if (c == u'\n' && ++line % kLinesPerParagraph != 0) c = QChar::LineSeparator;
  return text;
}

}  // namespace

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
  box->setPlainText(InParagraphs(QString::fromStdString(*text)));
}

QString PageFile(const QString& fileName) {
  return platform::InProgramFolder(fileName);
}

}  // namespace shell
