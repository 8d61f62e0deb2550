// The text layer of a PDF file that Qt's printer wrote, as a viewer's search or copy reads it.
#pragma once
#include <QString>

namespace testing_support {

// Every text object of the file, in the order printed, one a line: each glyph read back
// through the character map (ToUnicode) of its font. Empty when the file cannot be read.
QString PdfText(const QString& path);

}  // namespace testing_support
