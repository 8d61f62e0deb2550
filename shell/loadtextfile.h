// The text-file loader: puts the whole of a report or help file (GBK) into a text box.
#pragma once
#include <QString>

class QPlainTextEdit;

namespace shell {

// Puts the whole file into the box. The name is found in its folder without regard to
// letter case. A missing, unreadable or undecodable file leaves the box as it was, and
// nothing is reported.
void LoadTextFile(const QString& path, QPlainTextEdit* box);

// The program folder joined with a fixed file name, with no second separator when the
// folder already ends with one; the name is matched without regard to letter case.
QString PageFile(const QString& fileName);

}  // namespace shell
